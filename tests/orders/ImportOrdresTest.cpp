// The order form's import of team order files: the sheet shown is stored first, every file is
// imported in turn, and the sheet counts as changed as soon as one block came in.

#include "orders/ImportOrdres.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/ConfirmationImport.h"
#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "orders/LigneSousTraitance.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

class Oui final : public ConfirmationImport {
 public:
  ReponseImport Confirmer(const std::string&) override { return ReponseImport::Oui; }
  void SignalerEchec(const std::string& texte) override { echecs.push_back(texte); }
  std::vector<std::string> echecs;
};

class Import : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    NombreAnnees = 5;
    AnneeCourante = 2;
    AnneeInitiale = 2020;
    dossier = std::filesystem::temp_directory_path() / ("tn-import-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override {
    std::filesystem::remove_all(dossier);
    GameFixture::TearDown();
  }

  // A team file with one block for `entreprise` (from 0), current year, that gives the quantity of A.
  std::string Fichier(const std::string& nom, int entreprise, int quantite) {
    const std::vector<std::string> lignes = {"Ordres",
                                             "[-- ordres --]",
                                             "entreprise",
                                             std::to_string(entreprise),
                                             "annee",
                                             std::to_string(AnneeCourante),
                                             "Quantite de produit A",
                                             std::to_string(quantite),
                                             "[fin variable fo eleve]",
                                             "[fin variable fo]",
                                             "[fin fichier]"};
    const std::string chemin = (dossier / nom).string();
    std::ofstream f(chemin, std::ios::binary);
    for (const std::string& l : lignes) f << l << "\r\n";
    return chemin;
  }

  test::ServicesDeTest services{std::string("00")};
  std::filesystem::path dossier;
  Oui oui;
};

TEST_F(Import, AFileForAnotherFirmSetsTheFlagAndKeepsTheTypingOfTheSheetShown) {
  FeuilleOrdre feuille(services.monnaies);
  SousTraitanceOrdre lignes(services.monnaies);
  feuille.FormShow();
  feuille.OrdresModifies = false;
  feuille.Saisir("EditPVA", "77");
  const int blocs = ImporterOrdres(feuille, lignes, {Fichier("b.itn", 1, 40)}, oui);
  EXPECT_TRUE(oui.echecs.empty());
  EXPECT_EQ(blocs, 1);
  EXPECT_TRUE(feuille.OrdresModifies);
  EXPECT_EQ(QPA[1][AnneeCourante], 40.0f);
  EXPECT_EQ(feuille.Texte("EditPVA"), "77");
}

TEST_F(Import, TwoFilesAreImportedInTheirOrder) {
  FeuilleOrdre feuille(services.monnaies);
  SousTraitanceOrdre lignes(services.monnaies);
  feuille.FormShow();
  const int blocs =
      ImporterOrdres(feuille, lignes, {Fichier("un.itn", 0, 10), Fichier("deux.itn", 0, 20)}, oui);
  EXPECT_EQ(blocs, 2);
  EXPECT_EQ(QPA[0][AnneeCourante], 20.0f);
  EXPECT_EQ(feuille.Texte("EditQPA"), "20");
}

TEST_F(Import, AFileThatCannotBeReadChangesNothingAndLeavesTheFlag) {
  FeuilleOrdre feuille(services.monnaies);
  SousTraitanceOrdre lignes(services.monnaies);
  feuille.FormShow();
  feuille.OrdresModifies = false;
  EXPECT_EQ(ImporterOrdres(feuille, lignes, {(dossier / "absent.itn").string()}, oui), 0);
  EXPECT_FALSE(feuille.OrdresModifies);
}

}  // namespace
}  // namespace tn
