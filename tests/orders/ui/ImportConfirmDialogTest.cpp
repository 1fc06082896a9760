// The confirmation dialog of the team order import: its fixed texts and layout, the answer of each
// button and of the close box, and the import driven through it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "orders/ui/ImportConfirmDialog.h"
#include "services/Messages.h"
#include "services/Typographie.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PairesOrdres.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Checks the import question from three sides: the widgets of a dialog built directly, the answer
// that a click or a close leaves in it, and an import that acts on the answers. The function that
// opens the dialog blocks until it is answered, so those tests queue a lambda first and let it act
// from inside the dialog's event loop. The last test answers through a responder instead of
// clicks, and its fixture removes that responder afterwards.
TEST(ImportConfirmDialog, TextsLayoutFocusAndAWindowThatGrowsWithItsQuestion) {
  test::ServicesDeTest services{"00"};
  TFImportConfirmDialog dialogue(nullptr);
  dialogue.DefinirMessage(
      "Importer les ordres de l'entreprise H\u00e9lios, pour l'ann\u00e9e 2022 ?\n\nAttention");
  EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Importer"));
  EXPECT_EQ(dialogue.size(), QSize(656, 122));
  // Equal minimum and maximum sizes keep the user from resizing the window; only a new question
  // changes its size.
  EXPECT_EQ(dialogue.minimumSize(), dialogue.maximumSize());
  EXPECT_TRUE(dialogue.isModal());
  EXPECT_EQ(dialogue.Msg->pos(), QPoint(10, 14));
  EXPECT_TRUE(dialogue.Msg->wordWrap());
  // Plain text shows a "<" or "&" in a firm's name as typed instead of reading it as markup.
  EXPECT_EQ(dialogue.Msg->textFormat(), Qt::PlainText);
  EXPECT_EQ(dialogue.Msg->text().count('\n'), 2);
  EXPECT_TRUE(
      dialogue.Msg->text().startsWith(QString::fromUtf8("Importer les ordres de l'entreprise Hélios")));

  struct Bouton {
    QPushButton* bouton;
    const char* texte;
    int gauche;
  };
  // The buttons are 75 wide and start 88 apart, which leaves gaps of 13. The last one ends at 573
  // + 75 = 648, 8 short of the window's 656.
  for (const Bouton& b :
       {Bouton{dialogue.BoutonYes, "Oui", 309}, Bouton{dialogue.BoutonSkip, "Passer", 397},
        Bouton{dialogue.boutonCancel, "Annuler", 485}, Bouton{dialogue.BoutonYesAll, "Oui à tout", 573}}) {
    SCOPED_TRACE(b.texte);
    EXPECT_EQ(b.bouton->text(), QString::fromUtf8(b.texte));
    EXPECT_EQ(b.bouton->geometry(), QRect(b.gauche, 88, 75, 25));
  }
  EXPECT_EQ(dialogue.focusWidget(), dialogue.BoutonYes);
  EXPECT_TRUE(dialogue.BoutonYes->isDefault());

  // Three long paragraphs: the question keeps the width, the buttons go under its last line and the
  // window grows to hold them.
  const std::string paragraphe(30, 'x');
  std::string question;
  for (int k = 0; k < 3; ++k) {
    if (k > 0) question += "\n\n";
    // Each paragraph is eight words of 30 letters, so it can wrap only at the spaces between them.
    for (int mot = 0; mot < 8; ++mot) question += paragraphe + " ";
  }
  dialogue.DefinirMessage(question);
  EXPECT_EQ(dialogue.width(), 656);
  EXPECT_EQ(dialogue.minimumSize(), dialogue.maximumSize());
  EXPECT_LE(dialogue.Msg->x() + dialogue.Msg->width(), dialogue.width());
  EXPECT_GE(dialogue.Msg->height(), dialogue.Msg->heightForWidth(dialogue.Msg->width()));
  // bottom() is the last row inside the label, so a strictly greater y puts the buttons wholly
  // below the text.
  EXPECT_GT(dialogue.BoutonYes->y(), dialogue.Msg->geometry().bottom());
  EXPECT_GT(dialogue.BoutonYes->y(), 88);
  EXPECT_EQ(dialogue.BoutonYesAll->y(), dialogue.BoutonYes->y());
  // The 122 - 88 = 34 pixels from the top of the buttons to the window's bottom edge stay as in
  // the short layout: buttons at 200 would give a height of 234.
  EXPECT_EQ(dialogue.height(), dialogue.BoutonYes->y() + 122 - 88);

  // In English the buttons speak English, and every caption fits its button.
  services.catalogue.ChangerLangue("01");
  TFImportConfirmDialog anglais(nullptr);
  EXPECT_EQ(anglais.windowTitle(), QStringLiteral("Import"));
  EXPECT_EQ(anglais.BoutonYesAll->text(), QStringLiteral("Yes to all"));
  // Six pixels are kept for the button's frame, so a 75 pixel button leaves 69 for its caption.
  for (QPushButton* b : {dialogue.BoutonYesAll, anglais.BoutonYesAll})
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 6) << b->text().toStdString();
}

TEST(ImportConfirmDialog, EachButtonGivesItsAnswerAndClosingIsCancel) {
  struct Cas {
    // A pointer to member names the button before any dialog exists, so each case can open a fresh
    // one and no earlier answer carries over.
    QPushButton* TFImportConfirmDialog::*bouton;
    ReponseImport reponse;
  };
  for (const Cas& c : {Cas{&TFImportConfirmDialog::BoutonYes, ReponseImport::Oui},
                       Cas{&TFImportConfirmDialog::BoutonSkip, ReponseImport::Passer},
                       Cas{&TFImportConfirmDialog::boutonCancel, ReponseImport::Annuler},
                       Cas{&TFImportConfirmDialog::BoutonYesAll, ReponseImport::OuiPourTous}}) {
    TFImportConfirmDialog dialogue(nullptr);
    dialogue.show();
    (dialogue.*c.bouton)->click();
    EXPECT_EQ(dialogue.Reponse(), c.reponse);
    EXPECT_FALSE(dialogue.isVisible());
  }
  TFImportConfirmDialog dialogue(nullptr);
  dialogue.show();
  // No button was clicked in this dialog, so Annuler has to come from the closing itself.
  dialogue.close();
  EXPECT_EQ(dialogue.Reponse(), ReponseImport::Annuler);
}

TEST(ImportConfirmDialog, EntryFunctionShowsTheDialogModallyAndReturnsItsAnswer) {
  // The queued lambda fills this by reference while the call below blocks, so it is still alive
  // when written.
  QString question;
  // Runs inside the dialog's own event loop, once it is shown.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        EXPECT_NE(qobject_cast<TFImportConfirmDialog*>(QApplication::activeModalWidget()), nullptr);
        // The call gives out no pointer to its dialog, so the visible one is looked up among the
        // top-level windows.
        for (QWidget* fenetre : QApplication::topLevelWidgets())
          if (auto* dialogue = qobject_cast<TFImportConfirmDialog*>(fenetre);
              dialogue && dialogue->isVisible()) {
            question = dialogue->Msg->text();
            // The click also ends the dialog's event loop; without it the call below would not
            // return.
            dialogue->BoutonYesAll->click();
          }
      },
      Qt::QueuedConnection);
  EXPECT_EQ(DemanderConfirmationImport(nullptr, "Une question ?"), ReponseImport::OuiPourTous);
  EXPECT_EQ(question, QStringLiteral("Une question ?"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A question about a block that replaces what was typed: Return, the default button, skips the
// block and keeps what was typed.
TEST(ImportConfirmDialog, AReplacementKeepsWhatWasTypedByDefault) {
  ReponseImport reponse = ReponseImport::Oui;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        for (QWidget* fenetre : QApplication::topLevelWidgets())
          if (auto* dialogue = qobject_cast<TFImportConfirmDialog*>(fenetre);
              dialogue && dialogue->isVisible()) {
            EXPECT_TRUE(dialogue->BoutonSkip->isDefault());
            EXPECT_FALSE(dialogue->BoutonYes->isDefault());
            // The key goes to the dialog, not to a button: QDialog answers Return by clicking its
            // default button.
            QTest::keyClick(dialogue, Qt::Key_Return);
          }
      },
      Qt::QueuedConnection);
  // The third argument moves the default from BoutonYes, which has it in a plain question, to
  // BoutonSkip.
  reponse = DemanderConfirmationImport(nullptr, "Remplacer ?", true);
  EXPECT_EQ(reponse, ReponseImport::Passer);
}

class ImportParLaFenetre : public test::GameFixture {
 protected:
  void TearDown() override {
    // The responder refers to a vector local to the test body, which has ended by now; left in
    // place, a later question would write to a dead object.
    DefinirRepondeurImport({});
    Persistence::Liberer();
    GameFixture::TearDown();
  }
};

TEST_F(ImportParLaFenetre, AnswersReachTheImportAndFailuresShowUnderTheProgramsTitle) {
  NombreEntreprises = 2;
  NombreAnnees = 3;
  AnneeCourante = 1;
  std::vector<std::string> questions;
  DefinirRepondeurImport([&](const std::string& q) {
    questions.push_back(q);
    // The question is stored before the count is read, so the size is 1 for the first question:
    // that block is skipped and the next one accepted.
    return questions.size() == 1 ? ReponseImport::Passer : ReponseImport::Oui;
  });
  test::FauxDialogues boites;
  // The program's French texts, as the model asks for them.
  test::ServicesDeTest services{std::string("00")};
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
  ConfirmationImportFenetre confirmation(nullptr);
  std::string bloc = "A\r\nB\r\n1\r\nC\r\n2\r\n";
  for (const std::string& ligne : test::PairesOrdres({{"Quantite de produit A", "9"}}))
    bloc += ligne + "\r\n";
  bloc += "[fin variable fo eleve]\r\n[fin variable fo]\r\n";
  // The same block comes twice. With one skipped and one accepted the import returns 1, which
  // shows that Passer drops its own block and not the rest of the file.
  std::istringstream flux("equipe\r\n" + bloc + bloc + "[fin fichier]\r\n");
  EXPECT_EQ(Persistence::Instance().ImporterFichier(flux, "equipe.itn", confirmation, 0), 1);
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(QPA[1][2], 9.0f);
  EXPECT_TRUE(boites.demandes.empty());
  // Without its end line the file imports nothing, and the box says why.
  std::istringstream sansFin("equipe\r\n" + bloc);
  EXPECT_EQ(Persistence::Instance().ImporterFichier(sansFin, "equipe.itn", confirmation, 0), 0);
  // Still two questions: the absent end line is found before the user is asked anything.
  EXPECT_EQ(questions.size(), 2u);
  // An ASSERT, because the checks after it index the first box.
  ASSERT_EQ(boites.demandes.size(), 1u);
  EXPECT_EQ(boites.demandes[0].titre, TitreEdition);
  EXPECT_NE(boites.demandes[0].texte.find(TypographieFrancaise("equipe.itn a \u00e9chou\u00e9 :")),
            std::string::npos)
      << boites.demandes[0].texte;
  EXPECT_NE(boites.demandes[0].texte.find(Msg("Persistence_ImportSansFin")), std::string::npos)
      << boites.demandes[0].texte;
  // The question names the calendar year of index 2, the same index under which the imported 9 is
  // stored in QPA.
  EXPECT_NE(questions[0].find(
                TypographieFrancaise(", pour l'ann\u00e9e " + std::to_string(AnneeCalendaire(2)) + " ?")),
            std::string::npos)
      << questions[0];
  DefinirSourceTextes({});
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
