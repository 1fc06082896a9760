/*
 * Drives the language dialog with real Qt widgets and a catalogue whose table of names is altered
 * for the purpose. Showing the dialog fills the list from that table and marks the language in
 * use; accepting a line stores its code in the registry file and loads the language, which then
 * changes texts, dates, colons, the help file and Qt's own strings. The tests check those effects,
 * and that cancelling or having no line leaves everything alone. Dialogs and program exit are
 * intercepted, so the failure path can run inside the test process.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/DateCourte.h"
#include "platform/Dossiers.h"
#include "services/DossierTravail.h"
#include "services/FichierAide.h"
#include "services/Messages.h"
#include "services/TnRegistry.h"
#include "services/ui/Langue.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The program's language files, behind a reference table that also holds slots not to be listed.
class LanguageDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests expect rows 0 and 1 to carry these codes, so a missing language file stops the
    // test here with a clear cause.
    ASSERT_TRUE(catalogue.LangueConnue("00") && catalogue.LangueConnue("01"));
    catalogue.nomsLangues[1] = "  English";  // listed with its blanks
    catalogue.nomsLangues[2] = "0";
    catalogue.nomsLangues[3] = " \t ";
    catalogue.nomsLangues[40] = "Deutsch";  // beyond the entries read: listed all the same
    catalogue.codesLangues[40] = "02";
    DefinirDossierProgramme("/opt/tarnelio");
    DefinirFichierAide("");
    CreerDossierTravail();
  }
  // These settings belong to free functions, not to the fixture, and would otherwise carry over
  // into the next test.
  void TearDown() override {
    DefinirLangueDates("");
    DefinirDossierProgramme("");
    DefinirFichierAide("");
  }

  std::string Registre() const {
    QFile fichier(QString::fromStdString(DossierDocuments() + NOM_FICHIER_REGISTRE));
    // A missing file gives a marker of its own, so it can be told from an empty one.
    if (!fichier.open(QIODevice::ReadOnly)) return "(none)";
    return fichier.readAll().toStdString();
  }

  test::ServicesDeTest services{""};
  TNMessages& catalogue = services.catalogue;
  test::DocumentsTemporaires documents;
  test::FauxDialogues dialogues;
};

TEST_F(LanguageDialog, ListsEveryNamedSlotButZeroAndBlankNamesWithoutSelection) {
  // Slot 2 is named 0 and slot 3 holds blanks, so both are left out, while slot 40 shows that the
  // search does not stop at the first gap.
  EXPECT_EQ(LanguesListees(catalogue.nomsLangues), (std::vector<int>{0, 1, 40}));
  TFLangue dialogue(nullptr);
  EXPECT_EQ(dialogue.windowTitle().toStdString(), "Langue d'Installation / Installation language");
  EXPECT_EQ(dialogue.font().family(), "Liberation Sans");  // standing for MS Sans Serif
  EXPECT_EQ(dialogue.font().pointSize(), 8);
  EXPECT_FALSE(dialogue.Texte->toPlainText().isEmpty());
  // The explanation is French before any language is chosen: so are the buttons beside it.
  EXPECT_EQ(dialogue.BitBtn2->text().toStdString(), "&Annuler");
  EXPECT_EQ(dialogue.BitBtn1->text().toStdString(), "&OK");
  dialogue.show();
  ASSERT_EQ(dialogue.Liste->count(), 3);
  EXPECT_EQ(dialogue.Liste->item(0)->text().toStdString(), "Français");
  EXPECT_EQ(dialogue.Liste->item(1)->text().toStdString(), "  English");
  EXPECT_EQ(dialogue.Liste->item(2)->text().toStdString(), "Deutsch");
  // Rows and slots part ways once slots are skipped: row 2 stands for slot 40. A choice must go
  // through this table, or row 2 would pick the slot named 0.
  EXPECT_EQ(dialogue.indicesLangues[2], 40);
  EXPECT_TRUE(dialogue.Liste->selectedItems().isEmpty());
}

TEST_F(LanguageDialog, TheLanguageInUseStartsSelected) {
  const struct {
    const char* langue;
    int ligne;
  } cas[] = {{"00", 0}, {"01", 1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.langue);
    catalogue.ChangerLangue(c.langue);
    TFLangue dialogue(nullptr);
    dialogue.show();
    // Also guards the call to front() below, which needs a selected item.
    ASSERT_EQ(dialogue.Liste->selectedItems().size(), 1);
    EXPECT_EQ(dialogue.Liste->row(dialogue.Liste->selectedItems().front()), c.ligne);
  }
}

TEST_F(LanguageDialog, FromTheMenuItSpeaksTheLanguageInUse) {
  const struct {
    const char* langue;
    const char* titre;
    const char* explication;
    const char* annuler;
  } cas[] = {
      {"00", "Langue de l'interface",
       "Choisissez la langue des menus, des fen\u00eatres et des documents imprim\u00e9s.", "&Annuler"},
      {"01", "Interface language", "Choose the language of the menus, windows and printed documents.",
       "&Cancel"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.langue);
    catalogue.ChangerLangue(c.langue);
    TFLangue dialogue(nullptr);
    // Called after construction, it replaces the bilingual title and the French texts with those
    // of the loaded language.
    dialogue.TextesLangueEnCours();
    EXPECT_EQ(dialogue.windowTitle().toStdString(), c.titre);
    EXPECT_EQ(dialogue.Texte->toPlainText().toStdString(), c.explication);
    EXPECT_EQ(dialogue.BitBtn2->text().toStdString(), c.annuler);
    EXPECT_EQ(dialogue.BitBtn1->text().toStdString(), "&OK");
  }
}

// The dialog opens with the keyboard in the list: the arrows choose a language and Enter takes it.
TEST_F(LanguageDialog, TheKeyboardStartsInTheListAndEnterTakesItsChoice) {
  catalogue.ChangerLangue("00");
  TFLangue dialogue(nullptr);
  dialogue.TextesLangueEnCours();
  dialogue.show();
  dialogue.activateWindow();
  // Focus belongs to the active window; without this wait focusWidget() could be null and the key
  // clicks would have no target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
  EXPECT_EQ(QApplication::focusWidget(), dialogue.Liste);
  // The selection starts on row 0, the language in use, so one step down reaches English, whose
  // code 01 must end up in the registry file.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogue.langueChoisie);
  EXPECT_EQ(catalogue.LangueCourante(), "01");
  EXPECT_EQ(Registre(), "Langue\r\n01\r\n");
}

// Before any language is loaded no line is chosen: OK is greyed until the list frames one, and then
// takes that line, as Enter does.
TEST_F(LanguageDialog, OkIsGreyedWithoutALineAndTakesTheLineTheListFrames) {
  TFLangue dialogue(nullptr);
  // Called directly, it prepares the list and the buttons without putting a window on screen.
  dialogue.FormShow();
  EXPECT_FALSE(dialogue.BitBtn1->isEnabled());
  // The handler is called directly because click() does nothing on a disabled button; the handler
  // must itself refuse when there is no line.
  dialogue.BitBtn1Click();
  EXPECT_FALSE(dialogue.langueChoisie);
  EXPECT_EQ(Registre(), "(none)");
  EXPECT_EQ(catalogue.LangueCourante(), "");

  dialogue.Liste->setCurrentRow(1, QItemSelectionModel::NoUpdate);  // framed, not chosen
  ASSERT_TRUE(dialogue.Liste->selectedItems().isEmpty());
  // The button follows the current row, not the selection, which is still empty here.
  EXPECT_TRUE(dialogue.BitBtn1->isEnabled());
  dialogue.BitBtn1->click();
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  EXPECT_TRUE(dialogue.langueChoisie);
  EXPECT_EQ(catalogue.LangueCourante(), "01");
  EXPECT_EQ(Registre(), "Langue\r\n01\r\n");
}

TEST_F(LanguageDialog, CancelChangesNothing) {
  TFLangue dialogue(nullptr);
  dialogue.FormShow();
  // A line is chosen first, so cancelling has a real choice to discard.
  dialogue.Liste->setCurrentRow(1);
  dialogue.BitBtn2->click();
  EXPECT_EQ(dialogue.result(), QDialog::Rejected);
  EXPECT_FALSE(dialogue.langueChoisie);
  EXPECT_EQ(Registre(), "(none)");
}

TEST_F(LanguageDialog, AChoiceIsStoredLoadedAndSelectsItsHelpFile) {
  struct Cas {
    int ligne;
    const char* code;
    const char* aide;
    const char* titreCatalogue;
    const char* date;  // 13 December 2026 as the page headers and the pages' texts print it
    const char* deuxPoints;
    const char* libelle;
    const char* dossierQt;    // the type Qt's file dialogs give a folder
    const char* remplacerQt;  // Qt's question before a file is replaced
  };
  // English comes first and French second, so the second pass must undo the first: a registry
  // line, translation or help path left from English would fail there.
  const Cas cas[] = {
      {1, "01", "/opt/tarnelio/Aide/TARNELIO01.hlp", "Currency settings", "13/12/2026", ": ",
       "Unit:", "Folder", "%1 already exists.\nDo you want to replace it?"},
      {0, "00", "/opt/tarnelio/Aide/TARNELIO.hlp", "Paramétrage des monnaies", "13/12/2026",
       "\u00a0: ", "Unit\u00a0:", "Dossier", "%1 existe d\u00e9j\u00e0.\nVoulez-vous le remplacer\u202f?"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    TFLangue dialogue(nullptr);
    dialogue.FormShow();
    dialogue.Liste->setCurrentRow(c.ligne);
    dialogue.BitBtn1->click();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogue.langueChoisie);
    EXPECT_EQ(Registre(), std::string("Langue\r\n") + c.code + "\r\n");
    EXPECT_EQ(catalogue.LangueCourante(), c.code);
    EXPECT_EQ(Msg("ParametreMonnaie_Titre"), c.titreCatalogue);
    // French uses the help file without a number, while other codes are added to its name, as in
    // TARNELIO01.hlp.
    EXPECT_EQ(FichierAide(), c.aide);
    // Dates and colons follow the interface, not the system's settings.
    EXPECT_EQ(DateCourte(2026, 12, 13), c.date);
    // The empty label leaves just the punctuation: French puts a no-break space before the colon,
    // English does not.
    EXPECT_EQ(LibelleDeuxPoints("") + " ", c.deuxPoints);
    EXPECT_EQ(LibelleDeuxPoints("Unit"), c.libelle);
    // translate() returns the source text when no translation is found, so the English pass
    // expects the same words back and the French pass needs a loaded translation.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder").toStdString(), c.dossierQt);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                  .toStdString(),
              c.remplacerQt);
  }
  // The path is built from the code passed in, whichever language is in use: French is loaded at
  // this point.
  EXPECT_EQ(CheminFichierAide("12"), "/opt/tarnelio/Aide/TARNELIO12.hlp");
}

// Nothing to offer is a failure: the program ends with a non-zero status.
TEST_F(LanguageDialog, NoLanguageToOfferEndsTheProgramAsAFailure) {
  for (auto& nom : catalogue.nomsLangues) nom = "0";
  // While this object lives, a request to end the program arrives as an exception, so it has to
  // exist before FormShow runs.
  test::SortieInterceptee sortie;
  TFLangue dialogue(nullptr);
  try {
    dialogue.FormShow();
    ADD_FAILURE() << "the program should have ended";
  } catch (const test::SortieDemandee& s) {
    EXPECT_EQ(s.statut, 1);
  }
  // The message must have been shown before the exit, and just once.
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(dialogues.demandes[0].texte, "Aucun langage de disponible");
  EXPECT_EQ(dialogues.demandes[0].titre, "Erreur fatale.");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
