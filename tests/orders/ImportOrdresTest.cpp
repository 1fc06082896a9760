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
#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "orders/LigneSousTraitance.h"
#include "services/DossierTravail.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PairesOrdres.h"
#include "tests/support/qt/FakePlatform.h"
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
    std::vector<std::string> lignes = {"Ordres",     "[-- ordres --]",
                                       "entreprise", std::to_string(entreprise),
                                       "annee",      std::to_string(AnneeCourante)};
    const std::vector<std::string> paires =
        test::PairesOrdres({{"Quantite de produit A", std::to_string(quantite)}});
    lignes.insert(lignes.end(), paires.begin(), paires.end());
    lignes.insert(lignes.end(), {"[fin variable fo eleve]", "[fin variable fo]", "[fin fichier]"});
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

// A file the system will not open is named to the animator with the system's cause, once, in the
// import's message and in the log, and the next file of the same choice is imported all the same.
// A link loop refuses every user; a file without read rights only a user other than root, for whom
// its row is checked.
TEST_F(Import, AFileTheSystemWillNotOpenIsNamedWithItsCause) {
  test::DocumentsTemporaires documents;
  CreerDossierTravail();
  services.OuvrirJournal();
  DefinirSourceTextes([](const std::string& cle) { return Msg(cle); });
  Persistence::Instance().services.Erreur = [](const std::string& texte) { LogErreur(texte); };
  namespace fs = std::filesystem;
  fs::create_symlink("boucle-b.itn", dossier / "boucle-a.itn");
  fs::create_symlink("boucle-a.itn", dossier / "boucle-b.itn");
  const std::string protege = Fichier("protege.itn", 1, 30);
  fs::permissions(protege, fs::perms::none);
  const bool protegeRefuse = ::access(protege.c_str(), R_OK) != 0;
  struct Cas {
    std::string fichier;
    const char* cause;
    bool verifie;
  };
  const Cas cas[] = {{(dossier / "absent.itn").string(), "Lecture_Absent", true},
                     {(dossier / "boucle-a.itn").string(), "Lecture_BoucleLiens", true},
                     {protege, "Lecture_Interdite", protegeRefuse}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    if (!c.verifie) continue;
    FeuilleOrdre feuille(services.monnaies);
    SousTraitanceOrdre lignes(services.monnaies);
    feuille.FormShow();
    feuille.OrdresModifies = false;
    oui.echecs.clear();
    QPA[2][AnneeCourante] = 0.0f;
    EXPECT_EQ(ImporterOrdres(feuille, lignes, {c.fichier, Fichier("suivant.itn", 2, 55)}, oui), 1);
    EXPECT_EQ(QPA[2][AnneeCourante], 55.0f) << "the next file is imported";
    const std::string message = Composer(Msg("Persistence_ImportNonOuvert"), {c.fichier, Msg(c.cause)});
    EXPECT_EQ(oui.echecs, std::vector<std::string>{message});
    EXPECT_NE(message.find(c.fichier), std::string::npos);
    EXPECT_EQ(test::ServicesDeTest::LignesDuJournal(c.fichier), 1);
    services.OuvrirJournal();  // the next case counts its own line
  }
  fs::permissions(protege, fs::perms::owner_all);
  Persistence::Instance().services.Erreur = {};
  DefinirSourceTextes({});
}

}  // namespace
}  // namespace tn
