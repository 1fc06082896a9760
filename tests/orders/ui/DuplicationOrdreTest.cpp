// The order form's duplication command through its dialog: the boxes of the other firms, Cancel,
// and the copy to the ticked firms; and its import of team order files, whose contracts must
// outlive the end of entry.

#include "orders/ui/DuplicationOrdre.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "orders/ui/AlerteSaisie.h"
#include "orders/ui/ImportConfirmDialog.h"
#include "orders/ui/Ordre.h"
#include "orders/ui/RangeeSousTraitance.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PairesOrdres.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class FenetreDuplication : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 4;
    NombreAnnees = 4;
    AnneeCourante = 1;
    webIdPartie = -1;
    NomEntreprise[0] = "Alpha";
    NomEntreprise[2] = "Gamma";
  }
  void TearDown() override {
    DefinirChoixDuplication({});
    GameFixture::TearDown();
  }
  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
};

TEST_F(FenetreDuplication, TheBoxesOfTheOtherFirmsFollowOneAnother) {
  TFDuplicationOrdre dialogue(nullptr);
  dialogue.SetEntrepriseCourante(1);
  dialogue.FormShow();
  EXPECT_FALSE(dialogue.CasesEntreprise[1]->isVisibleTo(&dialogue));
  EXPECT_EQ(dialogue.CasesEntreprise[0]->y(), 10);
  EXPECT_EQ(dialogue.CasesEntreprise[2]->y(), 35);
  EXPECT_EQ(dialogue.CasesEntreprise[3]->y(), 60);
  EXPECT_EQ(dialogue.CasesEntreprise[0]->text().toStdString(), "1 - Alpha");
  EXPECT_EQ(dialogue.CasesEntreprise[2]->text().toStdString(), "3 - Gamma");
  EXPECT_EQ(dialogue.PanelEntreprise->height(), 110);
  EXPECT_TRUE(dialogue.PanelEntreprise->isEnabled());
}

// A box shows the name as typed: an "&" in it is no keyboard shortcut.
TEST_F(FenetreDuplication, AnAmpersandInAFirmsNameShowsAsTyped) {
  NomEntreprise[2] = "Foxtrot & Sons";
  TFDuplicationOrdre dialogue(nullptr);
  dialogue.SetEntrepriseCourante(1);
  dialogue.FormShow();
  const QString texte = dialogue.CasesEntreprise[2]->text();
  EXPECT_TRUE(QKeySequence::mnemonic(texte).isEmpty());
  EXPECT_EQ(QString(texte).replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString(),
            "3 - Foxtrot & Sons");
}

TEST_F(FenetreDuplication, CancelChangesNothingAndTickedFirmsReceiveTheSheet) {
  TFFOrdre ordre(nullptr, services.monnaies);
  ordre.show();
  auto* prix = qobject_cast<QLineEdit*>(ordre.Controle("EditPVA"));
  ASSERT_NE(prix, nullptr);
  ordre.Feuille().Saisir("EditPVA", "55");
  ordre.Feuille().OrdresModifies = false;

  DefinirChoixDuplication([](TFDuplicationOrdre&) { return std::vector<bool>{}; });
  ordre.DupliquerOdresMenuClick(ordre);
  EXPECT_FALSE(ordre.OrdresModifies());
  EXPECT_EQ(PVA[2][1], 0.0f);

  DefinirChoixDuplication([](TFDuplicationOrdre&) { return std::vector<bool>{false, false, true, false}; });
  ordre.DupliquerOdresMenuClick(ordre);
  EXPECT_TRUE(ordre.OrdresModifies());
  EXPECT_EQ(PVA[2][1], PVA[0][1]);
  EXPECT_NE(PVA[2][1], 0.0f);
  EXPECT_EQ(PVA[3][1], 0.0f);
}

class ImportDansLeFormulaire : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    NombreAnnees = 4;
    AnneeCourante = 2;
    AnneeInitiale = 2020;
    webIdPartie = -1;
    ModuleSousTraitance = 1;
    autoriseSousTraitance = 1;
    DefinirRepondeurImport([this](const std::string&) {
      ++questions;
      return ReponseImport::Oui;
    });
    DefinirRepondeurAlerteSaisie([](const std::string&, const std::string&) {
      return ReponseAlerte{Reponse::Oui, false};
    });
    dossier = std::filesystem::temp_directory_path() / ("tn-import-ordre-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override {
    DefinirChoixFichiersImport({});
    DefinirRepondeurImport({});
    DefinirRepondeurAlerteSaisie({});
    std::filesystem::remove_all(dossier);
    GameFixture::TearDown();
  }

  // A team file with one block for firm 2 (index 1) in the current year: it buys 15 units of A
  // from firm 1 at 6 each, and 7.5 units of C from the animator at 2.25 each.
  std::string FichierAvecContrats() {
    std::vector<std::string> l = {"Ordres de l'\u00e9quipe",    "[-- ordres --]", "entreprise", "1", "annee",
                                  std::to_string(AnneeCourante)};
    const std::vector<std::string> paires = test::PairesOrdres({{"Quantite de produit A", "30"}});
    l.insert(l.end(), paires.begin(), paires.end());
    l.push_back("[fin variable fo eleve]");
    for (int k = 1; k <= 3; ++k) {
      const std::string n = std::to_string(k);
      l.insert(l.end(),
               {"Description Charge Exceptionnelle " + n, "", "Description Produit Exceptionnel " + n, "",
                "Montant charge exceptionnelle " + n, "0", "Montant produit exceptionnel " + n, "0"});
    }
    // Four sellers: the three firms and the animator, products A, B, C for each.
    l.insert(l.end(), {"Comentaire ponctuel",
                       "",
                       "nombre de sous-traitants",
                       "4",
                       "Achat SS Traitance ABC",
                       "15",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "7.5",
                       "Prix SS Traitance ABC",
                       "6",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "2.25"});
    l.insert(l.end(), {"[fin variable fo]", "[fin fichier]"});
    const std::string chemin = (dossier / "equipe2.itn").string();
    std::ofstream f(chemin, std::ios::binary);
    for (const std::string& ligne : l) f << ligne << "\r\n";
    return chemin;
  }

  // A contract typed on `rangee`, not yet written into the tables: firm 3 buys B from the animator.
  static void TaperContrat(RangeeSousTraitance* rangee) {
    rangee->CBAcheteur->activated(2);
    rangee->CBVendeur->activated(3);
    QTest::keyClicks(rangee->EditQuantite, "40");
    QTest::keyClicks(rangee->EditPrix, "25");
  }

  // The form's import of the file of FichierAvecContrats.
  void Importer(TFFOrdre& ordre) {
    const std::string fichier = FichierAvecContrats();
    DefinirChoixFichiersImport([fichier] { return std::vector<std::string>{fichier}; });
    ordre.BoutonImporterClick(ordre);
  }

  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
  std::filesystem::path dossier;
  int questions = 0;
};

TEST_F(ImportDansLeFormulaire, ImportedContractsAndThoseTypedBeforeSurviveTheEndOfEntry) {
  TFFOrdre ordre(nullptr, services.monnaies);
  ordre.show();

  QTest::mouseClick(qobject_cast<QPushButton*>(ordre.Controle("BoutonPlusSousTraitanceB")), Qt::LeftButton);
  ASSERT_EQ(ordre.Rangees(1).size(), 2u);
  TaperContrat(ordre.Rangees(1)[1]);

  Importer(ordre);
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_TRUE(ordre.OrdresModifies());
  EXPECT_EQ(QPA[1][2], 30.0f);

  // The tab shows the imported contracts again, beside the one typed.
  ASSERT_EQ(ordre.Rangees(0).size(), 2u);
  EXPECT_EQ(ordre.Rangees(0)[0]->EditQuantite->text(), "15");
  ASSERT_EQ(ordre.Rangees(2).size(), 2u);
  ASSERT_EQ(ordre.Rangees(1).size(), 2u);
  EXPECT_EQ(ordre.Rangees(1)[0]->EditQuantite->text(), "40");

  QTest::mouseClick(qobject_cast<QPushButton*>(ordre.Controle("BoutonFin")), Qt::LeftButton);
  EXPECT_EQ(ordre.result(), QDialog::Accepted);
  EXPECT_EQ(AchatSsTraitA[1][0][2], 15.0f);
  EXPECT_EQ(PrixSsTraitA[1][0][2], 6.0f);
  // A fraction from the file is kept as the file gave it, not as the whole number the field shows.
  EXPECT_EQ(AchatSsTraitC[1][3][2], 7.5f);
  EXPECT_EQ(PrixSsTraitC[1][3][2], 2.25f);
  EXPECT_EQ(AchatSsTraitB[2][3][2], 40.0f);
  EXPECT_EQ(PrixSsTraitB[2][3][2], 25.0f);
}

// An import cancelled at its question brings nothing in and stores nothing: the contract typed on the
// tab and the quantity typed on the sheet stay as typed, still to be stored, and the end of entry
// then stores them.
TEST_F(ImportDansLeFormulaire, ACancelledImportLeavesWhatWasTypedToBeStored) {
  DefinirRepondeurImport([this](const std::string&) {
    ++questions;
    return ReponseImport::Annuler;
  });
  TFFOrdre ordre(nullptr, services.monnaies);
  ordre.show();
  auto* quantite = qobject_cast<QLineEdit*>(ordre.Controle("EditQPA"));
  quantite->clear();
  QTest::keyClicks(quantite, "42");
  RangeeSousTraitance* tapee = ordre.Rangees(1)[0];
  TaperContrat(tapee);

  Importer(ordre);
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(ordre.OrdresModifies());
  EXPECT_EQ(QPA[0][2], 0.0f);
  EXPECT_EQ(QPA[1][2], 0.0f);
  EXPECT_EQ(AchatSsTraitB[2][3][2], 0.0f);
  ASSERT_EQ(ordre.Rangees(1).size(), 1u);
  EXPECT_EQ(ordre.Rangees(1)[0], tapee) << "the lines are not built again";
  EXPECT_EQ(tapee->EditQuantite->text(), "40");
  EXPECT_EQ(quantite->text(), "42");

  QTest::mouseClick(qobject_cast<QPushButton*>(ordre.Controle("BoutonFin")), Qt::LeftButton);
  EXPECT_EQ(ordre.result(), QDialog::Accepted);
  EXPECT_EQ(QPA[0][2], 42.0f);
  EXPECT_EQ(AchatSsTraitB[2][3][2], 40.0f);
  EXPECT_EQ(PrixSsTraitB[2][3][2], 25.0f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
