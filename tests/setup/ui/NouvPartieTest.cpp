// The new-game window over its rules: what it shows for each entry of the list, the panel of
// another game, and its buttons.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "model/GameData.h"
#include "services/Messages.h"
#include "setup/ui/NouvPartie.h"
#include "tests/setup/NouvellePartieFixture.h"
#include "tests/support/qt/GardeModale.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Answers the new game's file question from the fichier member instead of a dialog. The member is
// read when the question is asked, so a test sets it before opening the window; an empty optional
// stands for a cancelled dialog.
class NouvPartieFenetre : public test::NouvellePartieFixture {
 protected:
  void SetUp() override {
    NouvellePartieFixture::SetUp();
    DefinirDemandeFichierNouvellePartie([this](const std::string&, const std::string&) { return fichier; });
  }
  void TearDown() override {
    // The installed function holds a pointer to this fixture, so it has to go before the fixture
    // does. An empty function gives the real file dialog back.
    DefinirDemandeFichierNouvellePartie({});
    NouvellePartieFixture::TearDown();
  }

  // A saved game of three firms in the games folder.
  void PartieEnregistree(const std::string& nom) {
    // The parameters are reset before saving, so the file holds nothing from earlier settings but
    // the three firms, and again afterwards, so those three firms do not stay in the globals the
    // test goes on with.
    InitialiserParametresPartie();
    NombreEntreprises = 3;
    EcrireJeu(DossierParties() + nom);
    InitialiserParametresPartie();
  }

  std::optional<std::string> fichier;
};

TEST_F(NouvPartieFenetre, ACancelledFileDialogShowsNoWindowAndMakesNoGame) {
  fichier.reset();
  EXPECT_FALSE(AfficherNouvellePartie(nullptr));
  EXPECT_EQ(NouvellePartieCreee, 0);
}

// The window is made whole only once its file is chosen: it then shows what it shows when made
// at once, and its Annuler still makes nothing.
TEST_F(NouvPartieFenetre, AChosenFileShowsTheWholeWindowAndItsCancelMakesNoGame) {
  fichier = DossierParties() + "Nouvelle.STN";
  bool vue = false;
  {
    // AfficherNouvellePartie does not return until its window closes, so the checks are registered
    // first and run while it is open. They end by clicking Annuler, which lets the call return.
    test::GardeModale garde;
    garde.Attendre([&](QWidget* f) {
      auto* fenetre = qobject_cast<TFNouvPartie*>(f);
      ASSERT_NE(fenetre, nullptr);
      // Set after the type check, so the test fails if no window came up or if it was of another
      // type.
      vue = true;
      EXPECT_EQ(fenetre->EditNomFichier->text().toStdString(), DossierParties() + "Nouvelle");
      EXPECT_EQ(fenetre->CBScenario->count(), static_cast<int>(fenetre->Controleur().Entrees().size()));
      EXPECT_GT(fenetre->CBScenario->count(), 0);
      EXPECT_EQ(fenetre->DirectoryListBox->toolTip().toStdString(), DossierParties());
      EXPECT_EQ(fenetre->BoutonAnnuler->text().toStdString(), Msg("NouvellePartie_Annuler"));
      EXPECT_FALSE(fenetre->Image->pixmap().isNull());
      QTest::mouseClick(fenetre->BoutonAnnuler, Qt::LeftButton);
    });
    EXPECT_FALSE(AfficherNouvellePartie(nullptr));
  }
  EXPECT_TRUE(vue);
  EXPECT_EQ(NouvellePartieCreee, 0);
  // The name was chosen and the window filled, but neither the globals nor the disk may show a
  // game after Annuler.
  EXPECT_EQ(NombreEntreprises, 0);
  EXPECT_FALSE(std::filesystem::exists(CheminUtf8(DossierParties() + "Nouvelle.STN")));
}

TEST_F(NouvPartieFenetre, TakesAnotherGameOnceAFileIsChosenInItsFolder) {
  PartieEnregistree("Ancienne.STN");
  fichier = DossierParties() + "Nouvelle.STN";
  TFNouvPartie fenetre(nullptr);
  // The date is passed in, so the result does not depend on the day of the run. Executer prepares
  // the window and returns, and show() does not block, so the test can act on the widgets
  // directly.
  ASSERT_EQ(fenetre.Executer({2026, 3, 5}), NouvellePartie::Preparation::Prete);
  fenetre.show();

  EXPECT_EQ(fenetre.EditNomFichier->text().toStdString(), DossierParties() + "Nouvelle");
  ASSERT_EQ(fenetre.CBScenario->count(), 1);
  // With no scenario on disk the list holds a single entry, whose file is "-": the choice of
  // another game, which opens the loading panel.
  EXPECT_EQ(fenetre.Controleur().Entrees().at(0).fichier, "-");
  EXPECT_TRUE(fenetre.PanelCharger->isVisible());
  EXPECT_EQ(fenetre.description->height(), 45);
  // OK waits for a saved game to be picked, and becomes available with the row selected below.
  EXPECT_FALSE(fenetre.BoutonOK->isEnabled());
  EXPECT_FALSE(fenetre.LabelAttentionWeb->isVisible());
  EXPECT_FALSE(fenetre.ComboBoxWeb->isVisible()) << "no web creation was given";

  ASSERT_EQ(fenetre.FileListBox->count(), 1);
  fenetre.FileListBox->setCurrentRow(0);
  EXPECT_TRUE(fenetre.BoutonOK->isEnabled());

  // The saved game has three firms, so the five found after OK can come only from this box.
  fenetre.BoxNbEntreprise->setCurrentText(QStringLiteral("5"));
  fenetre.BoxNbAnneesHisto->setCurrentText(QStringLiteral("0"));
  QTest::mouseClick(fenetre.BoutonOK, Qt::LeftButton);
  EXPECT_EQ(fenetre.result(), QDialog::Accepted);
  EXPECT_EQ(NombreEntreprises, 5);
  EXPECT_EQ(NouvellePartieCreee, 1);
  EXPECT_TRUE(std::filesystem::exists(DossierParties() + "Nouvelle.STN"));
}

// "Classe8" typed in the file dialog is the game "Classe8.STN", as a desktop save dialog adds its
// extension: the game is written under that name and reads back from it.
TEST_F(NouvPartieFenetre, AFileNameTypedWithoutItsExtensionGetsIt) {
  PartieEnregistree("Ancienne.STN");
  fichier = DossierParties() + "Classe8";
  TFNouvPartie fenetre(nullptr);
  ASSERT_EQ(fenetre.Executer({2026, 3, 5}), NouvellePartie::Preparation::Prete);
  fenetre.show();
  EXPECT_EQ(fenetre.EditNomFichier->text().toStdString(), DossierParties() + "Classe8");
  fenetre.FileListBox->setCurrentRow(0);
  fenetre.BoxNbEntreprise->setCurrentText(QStringLiteral("4"));
  QTest::mouseClick(fenetre.BoutonOK, Qt::LeftButton);
  ASSERT_EQ(fenetre.result(), QDialog::Accepted);
  // The name kept in memory has no extension, while the file on disk has it. Code that opens the
  // file must not take this name as a complete path.
  EXPECT_EQ(NomFichierPartie, DossierParties() + "Classe8");
  EXPECT_FALSE(std::filesystem::exists(DossierParties() + "Classe8"));
  ASSERT_TRUE(std::filesystem::exists(DossierParties() + "Classe8.STN"));
  // Clears the four firms left by the creation, so the count checked below has to come from the
  // file.
  InitialiserParametresPartie();
  ASSERT_NE(Persistence::Instance().ChargerPartie(DossierParties() + "Classe8.STN"), 0);
  EXPECT_EQ(NombreEntreprises, 4);
}

TEST_F(NouvPartieFenetre, EntersSubFoldersOfTheFolderList) {
  // The folder has to exist before the game is saved into it, and both before the window lists
  // them.
  std::filesystem::create_directories(DossierParties() + "Classe A");
  PartieEnregistree("Classe A/Dedans.STN");
  fichier = DossierParties() + "Nouvelle.STN";
  TFNouvPartie fenetre(nullptr);
  ASSERT_EQ(fenetre.Executer({2026, 3, 5}), NouvellePartie::Preparation::Prete);
  // The saved game lies one level down, and the file list shows the open folder alone.
  EXPECT_EQ(fenetre.FileListBox->count(), 0);
  // The search is recursive because the folder is not necessarily a top-level item of the tree.
  const QList<QTreeWidgetItem*> trouves =
      fenetre.DirectoryListBox->findItems(QStringLiteral("Classe A"), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(trouves.size(), 1);
  // Sends the signal of an activated item directly, which avoids depending on where the item is
  // drawn or on the desktop's click settings.
  emit fenetre.DirectoryListBox->itemActivated(trouves[0], 0);
  // The shown folder ends with a slash, so a file name can be appended to it as it is.
  EXPECT_EQ(fenetre.DossierAffiche(), DossierParties() + "Classe A/");
  ASSERT_EQ(fenetre.FileListBox->count(), 1);
  EXPECT_EQ(fenetre.FileListBox->item(0)->text(), QStringLiteral("Dedans.STN"));
}

TEST_F(NouvPartieFenetre, ShowsAScenarioAndCancelsWithEscape) {
  InitialiserParametresPartie();
  NombreEntreprises = 4;
  // The heading is set before the write so that it goes into the scenario file, and cleared after
  // it, so the description shown later must have been read from that file.
  Persistence::Instance().RestaurerEntete({{"Ligne un", "Ligne deux"}, true});
  EcrireJeu(DossierScenarios() + "Tous#Quatre_firmes.STNScenario");
  Persistence::Instance().RestaurerEntete({});
  fichier = DossierParties() + "Nouvelle.STN";

  TFNouvPartie fenetre(nullptr);
  ASSERT_EQ(fenetre.Executer({2026, 3, 5}), NouvellePartie::Preparation::Prete);
  fenetre.show();
  // The scenario comes first, beside the entry for another game. Its title is made from the file
  // name: "Tous#Quatre_firmes.STNScenario" loses what precedes the # and its extension, and the
  // underscore becomes a space.
  ASSERT_EQ(fenetre.CBScenario->count(), 2);
  EXPECT_EQ(fenetre.CBScenario->itemText(0), QStringLiteral("Quatre firmes"));
  // No list of the window, shown or hidden, gives a screen reader the scenario's file for its name.
  for (const QComboBox* liste : fenetre.findChildren<QComboBox*>())
    for (int k = 0; k < liste->count(); ++k)
      EXPECT_FALSE(liste->itemText(k).contains(QStringLiteral(".STNScenario")))
          << liste->objectName().toStdString();
  // Each list is named by what it chooses, as its label reads; its value comes after.
  const std::pair<QWidget*, QLabel*> listes[] = {
      {fenetre.BoxNbEntreprise, fenetre.LabelNombreEntreprise},
      {fenetre.ComboBoxWeb, fenetre.LabelWeb},
      {fenetre.CBScenario, fenetre.LabelScenario},
      {fenetre.BoxNbAnneesHisto, fenetre.LabelNombreAnneeHistorique}};
  for (const auto& [liste, etiquette] : listes) {
    SCOPED_TRACE(liste->objectName().toStdString());
    EXPECT_FALSE(liste->accessibleName().isEmpty());
    EXPECT_EQ(liste->accessibleName(), etiquette->text());
    // Equal text could be a mere copy, so the relation itself is checked: it must lead to that one
    // label widget.
    const auto etiquettes = QAccessible::queryAccessibleInterface(liste)->relations(QAccessible::Label);
    ASSERT_EQ(etiquettes.size(), 1);
    EXPECT_EQ(etiquettes[0].first->object(), etiquette);
  }
  EXPECT_EQ(fenetre.description->toPlainText(), QStringLiteral("Ligne un\nLigne deux"));
  // A scenario needs no loading panel and its description gets 160 pixels, against 45 when the
  // panel is open.
  EXPECT_EQ(fenetre.description->height(), 160);
  EXPECT_FALSE(fenetre.PanelCharger->isVisible());
  EXPECT_FALSE(fenetre.BoxNbEntreprise->isVisible());
  EXPECT_TRUE(fenetre.BoutonOK->isEnabled());

  QTest::keyClick(&fenetre, Qt::Key_Escape);
  EXPECT_EQ(fenetre.result(), QDialog::Rejected);
  EXPECT_EQ(NombreEntreprises, 0);
  EXPECT_FALSE(std::filesystem::exists(DossierParties() + "Nouvelle.STN"));
}

// The new game's file dialog the title screen builds ahead from its idle time serves the next new
// game asked from that screen, once, with the name the new game proposes; one asked from another
// window builds its own, and the one built ahead goes.
TEST_F(NouvPartieFenetre, TheFileDialogBuiltAheadServesOneNewGameFromItsOwnWindow) {
  // Brings the real file dialog back, since this test is about that dialog and not about the
  // answer it gives.
  DefinirDemandeFichierNouvellePartie({});
  QDialog titre;
  titre.setModal(true);
  titre.show();
  for (const bool depuisTitre : {true, false}) {
    SCOPED_TRACE(depuisTitre ? "from the window it was built for" : "from another window");
    // The preparation is cut into slices: each call does one piece of work and returns true while
    // some is left, so the loop runs it to the end.
    const Tranche preparation = PreparerDialogueNouvellePartie(&titre);
    while (preparation()) {
    }
    ASSERT_TRUE(DialogueNouvellePartiePrepare());
    // A QPointer turns null when its object is destroyed, which is how the end of the loop sees
    // that the dialog is gone.
    const QPointer<QFileDialog> avance = titre.findChild<QFileDialog*>();
    ASSERT_FALSE(avance.isNull());
    EXPECT_FALSE(avance->isVisible()) << "drawn off screen only";
    bool sonDialogue = false;
    QString choisi;
    {
      test::GardeModale garde;
      garde.Attendre([&](QWidget* f) {
        // Results are stored here and compared after Executer returns. The dialog that opens must
        // be the prepared one on the first pass and a different one on the second.
        sonDialogue = f == avance.data();
        choisi = static_cast<QFileDialog*>(f)->selectedFiles().value(0);
        static_cast<QDialog*>(f)->reject();
      });
      // The parent decides: the window the dialog was prepared for takes it, while no parent
      // counts as another window.
      TFNouvPartie fenetre(depuisTitre ? &titre : nullptr);
      EXPECT_EQ(fenetre.Executer({2026, 3, 5}), NouvellePartie::Preparation::Annulee);
    }
    EXPECT_EQ(sonDialogue, depuisTitre);
    // absolutePath() gives no final slash, and the games folder has one.
    EXPECT_EQ(QFileInfo(choisi).absolutePath().toStdString() + "/", DossierParties());
    EXPECT_FALSE(QFileInfo(choisi).fileName().isEmpty()) << "the proposed name is selected";
    EXPECT_TRUE(avance.isNull()) << "one new game, then gone";
    EXPECT_FALSE(DialogueNouvellePartiePrepare());
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
