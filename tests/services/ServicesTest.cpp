#include "services/Services.h"

#include <gtest/gtest.h>

#include "files/Persistence.h"
#include "services/GestionnaireMonnaie.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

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

}  // namespace
}  // namespace tn
