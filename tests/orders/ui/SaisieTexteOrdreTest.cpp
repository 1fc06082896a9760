// A text typed or pasted into the order form's text boxes is what the saved game keeps, composed,
// or the box refuses it at once with a bell and a tooltip naming it: nothing changes at the save.
// A box's maximum length cuts only what the rule keeps, and says what it cut; a price box holds one
// decimal separator, and what would bring a second is refused, never joined.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>
#include <memory>
#include <sstream>
#include <string>

#include "files/Persistence.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "model/GameTypes.h"
#include "orders/FeuilleOrdre.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/Ordre.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "services/ui/Bip.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/GardeModale.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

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
      QToolTip::hideText();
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

// How a test's text reaches a box: typed key by key, pasted where the caret stands, or pasted after a
// click of the mouse has put the caret.
enum class Voie { Frappe, Collage, ClicPuisCollage };

// The tooltip a box of the text rule shows: the refused characters, then what its length cut.
std::string AvisTexte(const char* refuses, int longueurMax, const char* coupe) {
  std::string avis;
  if (*refuses != 0) avis = Composer(Msg("SaisieTexte_CaractereRefuse"), {refuses});
  if (*coupe != 0) {
    if (!avis.empty()) avis += '\n';
    avis += Composer(Msg("SaisieTexte_TexteCoupe"), {longueurMax, coupe});
  }
  return avis;
}

// The name box takes 28 characters; it holds 25 here.
constexpr int kLongueurNom = 28;
constexpr const char* kNomPlein = "Forges et Ateliers Marcel";

struct CasLongueur {
  const char* nom;
  int curseur;  // where the caret stands in kNomPlein, -1 at its end; a click puts it at the start
  const char* saisi;
  Voie voie;
  const char* garde;
  const char* refuses;  // the characters the tooltip names
  const char* coupe;    // what it says the length cut
};

// clang-format off
const CasLongueur kCasLongueur[] = {
    {"a paste with a bidi mark fills the three free places", -1, "ab\u202Ecd", Voie::Collage,
     "Forges et Ateliers Marcelabc", "U+202E", "d"},
    {"a paste that fits once its refused character is left out", -1, "a\u202Eb", Voie::Collage,
     "Forges et Ateliers Marcelab", "U+202E", ""},
    {"a paste that fits exactly", -1, "abc", Voie::Collage, "Forges et Ateliers Marcelabc", "", ""},
    {"a paste too long for the free places", -1, "abcdef", Voie::Collage, "Forges et Ateliers Marcelabc", "", "def"},
    {"a paste into the middle keeps the text after the caret", 6, "xy\u0007zw", Voie::Collage,
     "Forgesxyz et Ateliers Marcel", "U+0007", "w"},
    {"a line break pasted counts as its blank", -1, "a\nbc", Voie::Collage, "Forges et Ateliers Marcela b", "", "c"},
    {"keys typed past the end", -1, "abcd", Voie::Frappe, "Forges et Ateliers Marcelabc", "", "d"},
    {"a refused key typed into the last free place", -1, "ab\u202Ec", Voie::Frappe, "Forges et Ateliers Marcelabc",
     "U+202E", ""},
    {"a click at the start, then a paste", 0, "\u202Eabcd", Voie::ClicPuisCollage, "abcForges et Ateliers Marcel",
     "U+202E", "d"},
};
// clang-format on

TEST_F(SaisieTexteOrdre, APasteIsFilteredBeforeTheBoxsLengthCutsItAndTheCutIsSaid) {
  auto* champ = qobject_cast<QLineEdit*>(fenetre->Controle("ENomEntreprise"));
  ASSERT_NE(champ, nullptr);
  for (const CasLongueur& c : kCasLongueur) {
    SCOPED_TRACE(c.nom);
    champ->setFocus();
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, kNomPlein);
    ASSERT_EQ(champ->text().toStdString(), kNomPlein);
    if (c.voie == Voie::ClicPuisCollage)
      QTest::mouseClick(champ, Qt::LeftButton, Qt::NoModifier, QPoint(1, champ->height() / 2));
    else if (c.curseur >= 0)
      champ->setCursorPosition(c.curseur);
    QToolTip::hideText();
    bips = 0;
    Entrer(champ, QString::fromUtf8(c.saisi), c.voie != Voie::Frappe);
    EXPECT_EQ(champ->text().toStdString(), c.garde);
    EXPECT_EQ(fenetre->Feuille().Texte("ENomEntreprise"), c.garde);
    const std::string avis = AvisTexte(c.refuses, kLongueurNom, c.coupe);
    if (avis.empty()) {
      EXPECT_EQ(bips, 0);
    } else {
      EXPECT_EQ(bips, 1) << "one bell for one paste or one key";
      EXPECT_EQ(QToolTip::text().toStdString(), avis);
    }
  }
}

// A name read from a file may be longer than a typed one: shown whole, it cannot be lengthened.
TEST_F(SaisieTexteOrdre, ALongerNameShownWholeTakesNoMoreCharacters) {
  const std::string nomLong(40, 'n');
  NomEntreprise[0] = nomLong;
  fenetre = std::make_unique<TFFOrdre>(nullptr, services.monnaies);
  fenetre->show();
  auto* champ = qobject_cast<QLineEdit*>(fenetre->Controle("ENomEntreprise"));
  ASSERT_EQ(champ->text().toStdString(), nomLong);
  champ->setFocus();
  champ->end(false);
  bips = 0;
  Entrer(champ, QStringLiteral("x"), true);
  EXPECT_EQ(champ->text().toStdString(), nomLong);
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(QToolTip::text().toStdString(), AvisTexte("", 40, "x"));
}

// The comment keeps what the game file holds: a paste past it is filtered, then cut, and both said.
TEST_F(SaisieTexteOrdre, TheCommentCutsAPasteAfterFilteringIt) {
  auto* memo = qobject_cast<QPlainTextEdit*>(fenetre->Controle("Memo"));
  ASSERT_NE(memo, nullptr);
  const QString plein(static_cast<int>(CAPACITE_TEXTE_LIBRE) - 2, QLatin1Char('m'));
  memo->setPlainText(plein);
  memo->moveCursor(QTextCursor::End);
  bips = 0;
  Entrer(memo, QString::fromUtf8("ab\u202Ecd"), true);
  EXPECT_EQ(memo->toPlainText(), plein + QStringLiteral("ab"));
  EXPECT_EQ(fenetre->Feuille().Texte("Memo"), (plein + QStringLiteral("ab")).toStdString());
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(QToolTip::text().toStdString(),
            AvisTexte("U+202E", static_cast<int>(CAPACITE_TEXTE_LIBRE), "cd"));
}

struct CasPrix {
  const char* nom;
  const char* avant;  // typed first
  const char* saisi;
  Voie voie;
  const char* garde;
  int bips;
  const char* deuxSeparateurs;  // the text the tooltip names as holding two separators
};

// clang-format off
const CasPrix kCasPrix[] = {
    {"a second separator typed, and the digits after it", "", "1.500,5", Voie::Frappe, "1.500", 2, nullptr},
    {"two separators pasted into an empty box", "", "1.500,5", Voie::Collage, "", 1, "1.500,5"},
    {"a paste that brings a second separator", "1.5", "00,5", Voie::Collage, "1.5", 1, "1.500,5"},
    {"a lone separator pasted after one", "12.5", ",", Voie::Collage, "12.5", 1, "12.5,"},
    {"one separator pasted", "", "1500,5", Voie::Collage, "1500,5", 0, nullptr},
    {"a click at the end, then a paste with a second separator", "1.5", ",25", Voie::ClicPuisCollage, "1.5", 1,
     "1.5,25"},
};
// clang-format on

TEST_F(SaisieTexteOrdre, APriceBoxRefusesASecondSeparatorAndNeverJoinsTheDigitsAfterIt) {
  auto* prix = qobject_cast<QLineEdit*>(fenetre->Controle("EditPVA"));
  ASSERT_NE(prix, nullptr);
  for (const CasPrix& c : kCasPrix) {
    SCOPED_TRACE(c.nom);
    prix->setFocus();
    prix->clear();
    QTest::keyClicks(prix, c.avant);
    ASSERT_EQ(prix->text().toStdString(), c.avant);
    // The box is right-aligned: a click at its right edge puts the caret after the text.
    if (c.voie == Voie::ClicPuisCollage)
      QTest::mouseClick(prix, Qt::LeftButton, Qt::NoModifier, QPoint(prix->width() - 3, prix->height() / 2));
    QToolTip::hideText();
    bips = 0;
    Entrer(prix, QString::fromUtf8(c.saisi), c.voie != Voie::Frappe);
    EXPECT_EQ(prix->text().toStdString(), c.garde);
    if (*c.avant != 0 || *c.garde != 0) {
      EXPECT_EQ(fenetre->Feuille().Texte("EditPVA"), c.garde);
    }
    EXPECT_EQ(bips, c.bips);
    if (c.deuxSeparateurs != nullptr) {
      EXPECT_EQ(QToolTip::text().toStdString(),
                Composer(Msg("ChampEntier_DeuxSeparateurs"), {c.deuxSeparateurs}));
    } else if (c.bips > 0) {
      EXPECT_EQ(QToolTip::text().toStdString(), Msg("ChampEntier_SecondSeparateur"));
    }
  }
}

// Only the digits typed right after the refused separator are held back: a correction or a move of
// the caret ends it.
TEST_F(SaisieTexteOrdre, TheDigitsAreTakenAgainOnceTheCaretMovesOrTheTextChanges) {
  auto* prix = qobject_cast<QLineEdit*>(fenetre->Controle("EditPVA"));
  prix->setFocus();
  prix->clear();
  QTest::keyClicks(prix, "1.5,");
  QTest::keyClick(prix, Qt::Key_Backspace);
  QTest::keyClicks(prix, "2");
  EXPECT_EQ(prix->text(), QStringLiteral("1.2"));
  QTest::keyClicks(prix, ",");
  QTest::keyClick(prix, Qt::Key_Left);
  QTest::keyClicks(prix, "3");
  EXPECT_EQ(prix->text(), QStringLiteral("1.32"));
  QTest::keyClicks(prix, ",");
  prix->selectAll();
  QTest::keyClicks(prix, "4");
  EXPECT_EQ(prix->text(), QStringLiteral("4"));
  EXPECT_EQ(fenetre->Feuille().Texte("EditPVA"), "4");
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

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
