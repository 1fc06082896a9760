// A text typed or pasted into the order form's text boxes is what the saved game keeps, composed,
// or the box refuses it at once with a bell and a tooltip naming it: nothing changes at the save.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <sstream>
#include <string>

#include "files/Persistence.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/Ordre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/ChampEntier.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/GardeModale.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

class SaisieTexteOrdre : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    // A game played one year, which a saved game's reader takes back whole.
    test::PoserParametresPartieVariee();
    test::PoserDecisionsPartieVariee(11, 1);
    AnneeCourante = 1;
    CalculerAnnee();
    webIdPartie = -1;
    DefinirRepondeurAlerteSaisie([](const std::string&, const std::string&) {
      return ReponseAlerte{Reponse::Oui, false};
    });
    DefinirBip([this] { ++bips; });
    fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
    fenetre->show();
  }
  void TearDown() override {
    QToolTip::hideText();
    fenetre.reset();
    DefinirBip({});
    DefinirRepondeurAlerteSaisie({});
    GameFixture::TearDown();
  }

  // Types `texte` into the box, or pastes it, as a user does.
  void Entrer(QWidget* champ, const QString& texte, bool coller) {
    champ->setFocus();
    if (coller) {
      QApplication::clipboard()->setText(texte);
      QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    } else {
      // A key a layout or an input method gives for each character, whatever the character.
      for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &appui);
        QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(champ, &relache);
      }
    }
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  test::GardeModale garde;
  std::unique_ptr<TFFOrdre> fenetre;
  int bips = 0;
};

struct CasTexte {
  const char* nom;
  const char* saisi;  // UTF-8
  bool coller;
  const char* garde;    // what the box, the sheet and the reopened game hold
  const char* refuses;  // the characters the tooltip names, empty when none is refused
};

// clang-format off
const CasTexte kCasTextes[] = {
    {"accents typed apart from their letters", "Cafe\u0301 Ame\u0301lie", false, "Caf\u00e9 Am\u00e9lie", ""},
    {"accents pasted apart from their letters", "De\u0301cision C\u0327a", true, "D\u00e9cision \u00c7a", ""},
    {"line breaks and a tab pasted", "Alpha\tBeta\nGamma\r\nDelta\u2028Fin", true, "Alpha Beta Gamma  Delta Fin", ""},
    {"bidirectional controls and the byte-order mark pasted", "\u202AEntreprise bidi\u202E\uFEFF", true,
     "Entreprise bidi", "U+202A, U+202E, U+FEFF"},
    {"a right-to-left override typed", "ab\u202Ec", false, "abc", "U+202E"},
    {"a soft hyphen and a control character pasted", "Hyper\u00ADmarch\u00e9\x7F", true, "Hypermarch\u00e9",
     "U+00AD, U+007F"},
    {"characters outside the code page pasted", "Caf\u00e9 \u4e2d\U0001F600 \u20ac", true, "Caf\u00e9  \u20ac",
     "\u4e2d (U+4E2D), \U0001F600 (U+1F600)"},
};
// clang-format on

TEST_F(SaisieTexteOrdre, ATextTypedOrPastedIsKeptComposedOrRefusedWhereTypedNeverChangedAtTheSave) {
  for (const char* nom : {"ENomEntreprise", "EditCE1"}) {
    for (const CasTexte& c : kCasTextes) {
      SCOPED_TRACE(std::string(nom) + ": " + c.nom);
      auto* champ = qobject_cast<QLineEdit*>(fenetre->Controle(nom));
      ASSERT_NE(champ, nullptr);
      QToolTip::hideText();
      champ->selectAll();
      champ->setFocus();
      QTest::keyClick(champ, Qt::Key_Delete);
      bips = 0;
      Entrer(champ, QString::fromUtf8(c.saisi), c.coller);
      EXPECT_EQ(champ->text().toStdString(), c.garde);
      EXPECT_EQ(fenetre->Feuille().Texte(nom), c.garde);
      if (*c.refuses == 0) {
        EXPECT_EQ(bips, 0);
      } else {
        EXPECT_GE(bips, 1);
        EXPECT_EQ(QToolTip::text().toStdString(), Composer(Msg("SaisieTexte_CaractereRefuse"), {c.refuses}));
      }
    }
  }
}

TEST_F(SaisieTexteOrdre, ANameAndADescriptionPastedAreReopenedAsTheBoxShowedThem) {
  for (const CasTexte& c : kCasTextes) {
    SCOPED_TRACE(c.nom);
    auto* nom = qobject_cast<QLineEdit*>(fenetre->Controle("ENomEntreprise"));
    auto* description = qobject_cast<QLineEdit*>(fenetre->Controle("EditCE1"));
    for (QLineEdit* champ : {nom, description}) {
      champ->selectAll();
      champ->setFocus();
      QTest::keyClick(champ, Qt::Key_Delete);
      Entrer(champ, QString::fromUtf8(c.saisi), c.coller);
    }
    fenetre->Feuille().EnregistrerOrdres();
    ASSERT_EQ(NomEntreprise[0], c.garde);
    std::ostringstream sauve;
    Persistence::Instance().EcrirePartie(sauve);
    EXPECT_EQ(sauve.str().find("Caf?"), std::string::npos);
    NomEntreprise[0].clear();
    std::string refus;
    Persistence::Instance().services.Message = [&refus](const std::string& texte, const std::string&) {
      refus = texte;
    };
    std::istringstream relu(sauve.str());
    ASSERT_EQ(Persistence::Instance().ChargerPartie(relu), 1) << refus;
    EXPECT_EQ(NomEntreprise[0], c.garde);
    EXPECT_EQ(NomEntreprise[0].find('?'), std::string::npos);
  }
}

// The comment box takes a paste by the same rule: a line break is a blank, an accent composes, an
// override is refused.
TEST_F(SaisieTexteOrdre, TheCommentTakesAPasteByTheSameRule) {
  auto* memo = qobject_cast<QPlainTextEdit*>(fenetre->Controle("Memo"));
  ASSERT_NE(memo, nullptr);
  memo->setFocus();
  QTest::keyClicks(memo, "ab");
  Entrer(memo, QString::fromUtf8("e\u0301\tx\ny\u202Ez"), true);
  EXPECT_EQ(memo->toPlainText().toStdString(), "ab\u00e9 x yz");
  EXPECT_EQ(fenetre->Feuille().Texte("Memo"), "ab\u00e9 x yz");
  EXPECT_EQ(bips, 1);
}

}  // namespace
}  // namespace tn
