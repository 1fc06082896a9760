#include "services/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "services/DossierTravail.h"
#include "services/GestionnaireMonnaie.h"
#include "services/TexteCompose.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class ServicesPartie : public ::testing::Test {
 protected:
  void SetUp() override {
    services.AjouterMonnaieDemarrage();
    services.monnaies.AjouteMonnaie("Euro", "€", 1);
  }
  void TearDown() override {
    Persistence::Liberer();
    Persistence::DefinirServicesParDefaut(std::nullopt);
  }

  test::FauxDialogues dialogues;
  test::ServicesDeTest services{"00"};
};

TEST_F(ServicesPartie, TheGameFilesReachTheServicesInUseEvenFromARebuiltObject) {
  Persistence::DefinirServicesParDefaut(ServicesDuProgramme());
  Persistence::Liberer();
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    const ServicesPersistence& liens = Persistence::Instance().services;
    EXPECT_EQ(liens.NombreMonnaies(), 2);
    liens.SetMonnaieCourante(1);
    EXPECT_EQ(services.monnaies.GetMonnaieCourante(), 1);
    liens.SetMonnaieCourante(0);
    liens.Message("Fichier illisible", "Erreur fichier");
    Persistence::Liberer();
  }
  ASSERT_EQ(dialogues.demandes.size(), 2u);
  EXPECT_EQ(dialogues.demandes[0].texte, "Fichier illisible");
  EXPECT_EQ(dialogues.demandes[0].titre, "Erreur fichier");
}

// A game saved with a display currency (Euro at 2 units), then the run ended: the next run starts
// with its one currency, and the game opens again in Euro, taken back from the currency file, so
// that 7.5 typed means 15. Without that file the load says in which currency the amounts now are.
TEST_F(ServicesPartie, AGameSavedInADisplayCurrencyOpensInItAgainAfterARestart) {
  test::DocumentsTemporaires documents;
  test::RemettreEtatDemarrage();  // the edition names the working folder
  CreerDossierTravail();
  Persistence::DefinirServicesParDefaut(ServicesDuProgramme());
  Persistence::Liberer();
  ASSERT_EQ(Persistence::Instance().ChargerPartie(TN_TEST_DATA "/partie-2-entreprises-1-annee.STN"), 1);
  services.monnaies.SetTaux(services.monnaies.GetNom(0), "Euro", 2.0f);
  services.monnaies.SetMonnaieCourante(1);
  ASSERT_TRUE(SauvegarderGestionnaireMonnaie(services.monnaies));
  std::stringstream partie;
  Persistence::Instance().EcrirePartie(partie);
  for (const bool fichierGarde : {true, false}) {
    SCOPED_TRACE(fichierGarde);
    if (!fichierGarde) std::filesystem::remove(DossierDocuments() + NOM_FICHIER_MONNAIES);
    // The restart: the start-up's one currency, a fresh game in memory.
    services.monnaies = GestionnaireMonnaie();
    services.AjouterMonnaieDemarrage();
    test::RemettreEtatDemarrage();
    dialogues.demandes.clear();
    std::istringstream lecture(partie.str());
    ASSERT_EQ(Persistence::Instance().ChargerPartie(lecture), 1);
    if (fichierGarde) {
      EXPECT_EQ(services.monnaies.GetMonnaieCourante(), 1);
      EXPECT_EQ(services.monnaies.SymboleCourant(), "€");
      EXPECT_EQ(services.monnaies.VersMonnaieReference(7.5f), 15.0f);
      EXPECT_TRUE(dialogues.demandes.empty());
    } else {
      EXPECT_EQ(services.monnaies.GetMonnaieCourante(), 0);
      ASSERT_EQ(dialogues.demandes.size(), 1u);
      EXPECT_EQ(dialogues.demandes[0].texte,
                Composer(Msg("Monnaie_PartieAutreMonnaie"), {"Unité monétaire", "UM"}));
    }
  }
}

TEST_F(ServicesPartie, WithoutBindingsTheGameFilesSeeOneCurrencyOfIndexZero) {
  Persistence::Liberer();
  EXPECT_EQ(Persistence::Instance().services.NombreMonnaies(), 1);
  EXPECT_EQ(Persistence::Instance().services.GetMonnaieReference(), 0);
}

TEST(ServicesNeutres, WithoutTheRunsServicesAmountsShowAsHeldAndKeysAsMissing) {
  EXPECT_EQ(Monnaies().VersMonnaieCourante(1234.5f), 1234.5f);
  EXPECT_EQ(Monnaies().SymboleCourant() + Monnaies().LibelleUniteCourante(), "");
  EXPECT_EQ(Msg("Retour"), "!msg!!Retour!!!");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
