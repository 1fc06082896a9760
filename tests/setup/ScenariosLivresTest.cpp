// The scenarios shipped beside the program: each is listed, describes itself, has its documents'
// folder, and makes a new game whose years compute.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "platform/Dossiers.h"
#include "setup/NouvellePartie.h"
#include "tests/setup/NouvellePartieFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

class ScenariosLivres : public test::NouvellePartieFixture {
 protected:
  void SetUp() override {
    NouvellePartieFixture::SetUp();
    // The program's own data, as the build puts them beside the program (the scenarios' documents
    // are written there from their sources).
    DefinirDossierProgramme(TN_PROGRAM_DIR);
    NomFichierPartie = DossierParties() + "essai";
  }
};

TEST_F(ScenariosLivres, EachMakesANewGameGoingOnFromItsSecondYear) {
  const std::vector<EntreeScenario> entrees = ListerScenarios(DossierScenarios());
  ASSERT_GE(entrees.size(), 1u) << "the scenario list is never empty";
  for (const EntreeScenario& entree : entrees) {
    SCOPED_TRACE(entree.fichier);
    EXPECT_FALSE(entree.nom.empty());
    const std::string chemin = DossierScenarios() + entree.fichier;
    int annees = 0, courante = 0, initiale = 0, webId = -1;
    SerieAnnuelleEntier sauvegardees{};
    Persistence& p = Persistence::Instance();
    ASSERT_TRUE(p.LireEntetePartie(chemin, annees, courante, initiale, sauvegardees, webId, false));
    EXPECT_FALSE(TexteDescription(p.description).empty());
    EXPECT_FALSE(p.scenarioAvecToutesLesEntreprises);
    EXPECT_EQ(webId, -1);

    ChoixNouvellePartie choix;
    choix.nombreEntreprises = 6;
    choix.scenario = chemin;
    ASSERT_TRUE(CreerNouvellePartie(choix, {&dialogues, {}, {}}));
    EXPECT_TRUE(dialogues.demandes.empty());
    EXPECT_EQ(NombreEntreprises, 6);
    EXPECT_EQ(AnneeCourante, 2);
    EXPECT_EQ(AnneeSauvegardee[1], 1);
    // Its documents, opened from the main window's menu, lie in the folder named in the file.
    ASSERT_FALSE(scenario.empty());
    EXPECT_TRUE(fs::is_directory(DossierScenarios() + scenario));
    EXPECT_FALSE(fs::is_empty(DossierScenarios() + scenario));
    // Every firm starts level, with something sold and its cash positive after year 1.
    for (int e = 0; e < 6; ++e) {
      EXPECT_GT(VentesReellesA[e][1], 0.f);
      EXPECT_GT(TresorerieAu3112[e][1], 0.f);
      EXPECT_EQ(RESULTAT[e][1], RESULTAT[0][1]);
    }
  }
}

// The English sample's game names its exceptional charges, income and resources in English, as
// they print in English reports; its description sends the facilitator to the scenario overview
// under the name the menu gives it.
TEST_F(ScenariosLivres, TheEnglishSampleDescribesItsExceptionalItemsInEnglish) {
  const std::string chemin =
      std::string(TN_SOURCE_DIR) + "/data/install/scenario/Tarnelio#First_steps.STNScenario";
  int annees = 0, courante = 0, initiale = 0, webId = -1;
  SerieAnnuelleEntier sauvegardees{};
  Persistence& p = Persistence::Instance();
  ASSERT_TRUE(p.LireEntetePartie(chemin, annees, courante, initiale, sauvegardees, webId, false));
  EXPECT_NE(TexteDescription(p.description).find("scenario overview"), std::string::npos);
  ChoixNouvellePartie choix;
  choix.nombreEntreprises = 10;
  choix.scenario = chemin;
  ASSERT_TRUE(CreerNouvellePartie(choix, {&dialogues, {}, {}}));
  for (int e = 0; e < 10; ++e)
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
      for (int k = 0; k < NB_EXCEPTIONNELS; ++k) {
        EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[e][a][k], "exceptional charge " + std::to_string(k + 1));
        EXPECT_EQ(PRODUITEXCEPTIONNELDESCRIPTION[e][a][k], "exceptional income " + std::to_string(k + 1));
      }
      EXPECT_EQ(RessourceExceptionnellePropreDescription[e][a], "Exceptional equity resource");
      EXPECT_EQ(RessourceExceptionnelleDetteDescription[e][a], "Exceptional debt");
    }
}

// The sample is shipped in both languages and listed once, in the interface's language; a
// scenario of the animator's own is listed in every language.
TEST_F(ScenariosLivres, EachLanguageListsTheSampleInItsOwnLanguageFirst) {
  // The shipped scenarios and one of the animator's, in a scenarios' folder of the test's own.
  DefinirDossierProgramme(programme.path().toStdString());
  for (const char* livre : {"Tarnelio#Premiers_pas.STNScenario", "Tarnelio#First_steps.STNScenario"})
    fs::copy_file(fs::path(TN_SOURCE_DIR) / "data" / "install" / "scenario" / livre,
                  DossierScenarios() + livre);
  fs::copy_file(
      fs::path(TN_SOURCE_DIR) / "data" / "install" / "scenario" / "Tarnelio#Premiers_pas.STNScenario",
      DossierScenarios() + "Classe#Aube.STNScenario");
  for (const auto& [langue, premier] : {std::pair{"00", "Premiers pas"}, std::pair{"01", "First steps"}}) {
    SCOPED_TRACE(langue);
    test::ServicesDeTest services{langue};
    NouvellePartie np(dialogues);
    const auto demande = [](const std::string&, const std::string&) {
      return std::optional<std::string>(DossierParties() + "essai.STN");
    };
    ASSERT_EQ(np.Executer(demande, {2026, 3, 5}), NouvellePartie::Preparation::Prete);
    std::vector<std::string> noms;
    for (const EntreeScenario& e : np.Entrees()) noms.push_back(e.nom);
    EXPECT_EQ(noms, (std::vector<std::string>{premier, "Aube",
                                              Msg("NouvellePartie_RepriseParametresPartieTitre")}));
    EXPECT_EQ(np.EntreeChoisie(), 0);
    // The other game's parameters stay last.
    EXPECT_EQ(np.Entrees().back().fichier, "-");
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
