// Two copies of the program on one game file: while another running copy has the file open, each
// road that would open it or write over it here is refused with one message naming the file, and
// the game in memory stays as it was; once the other copy lets the file go, the same road works.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "files/Persistence.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/VerrouFichier.h"
#include "services/Messages.h"
#include "setup/NouvellePartie.h"
#include "shell/Chargement.h"
#include "shell/MenuPrinc.h"
#include "shell/SauveNomDifferent.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {

class PartieOuverteAilleurs : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(dossier.isValid());
    test::PoserParametresPartieVariee();
    test::PoserDecisionsPartieVariee(7, 1);
    AnneeCourante = 1;
    CalculerAnnee();
    OrdresEnregistres[0] = OrdresEnregistres[1] = 1;
    NomFichierPartie = Chemin("commune");
    ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    // The game in memory is another one, which this run has open.
    NomFichierPartie = Chemin("la-mienne");
    ASSERT_TRUE(GarderFichierPartie(NomFichierPartie + ".STN"));
  }
  void TearDown() override {
    GarderFichierPartie("");
    GameFixture::TearDown();
  }

  std::string Chemin(const char* nom) const { return dossier.path().toStdString() + "/" + nom; }

 public:
  QTemporaryDir dossier;
  test::ServicesDeTest services{"00"};
  test::FauxDialogues boites;
};

struct Route {
  const char* nom;
  // Tries the road on the shared game; true when it opened the game or accepted the file.
  std::function<bool(PartieOuverteAilleurs&, const std::string& fichier)> essayer;
};

TEST_F(PartieOuverteAilleurs, EveryRoadToTheFileWaitsUntilTheOtherCopyLetsItGo) {
  const std::string fichier = Chemin("commune") + ".STN";
  const Route routes[] = {
      {"resume or load",
       [](PartieOuverteAilleurs&, const std::string& f) {
         Chargement chargement(
             {[f](const std::string&) { return std::optional<std::string>(f); }, nullptr, {}});
         chargement.OuvrirPartie();
         return chargement.annulee == 0 && chargement.ChargerAnnee(1);
       }},
      {"new game over it",
       [](PartieOuverteAilleurs& t, const std::string& f) {
         NouvellePartie nouvelle(t.boites);
         return nouvelle.Executer([f](const std::string&, const std::string&) { return std::optional(f); },
                                  DateJour{2026, 3, 5}) == NouvellePartie::Preparation::Prete;
       }},
      {"save under its name",
       [](PartieOuverteAilleurs&, const std::string& f) { return SauveNomDifferent().Accepter(f, ""); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.nom);
    NomFichierPartie = Chemin("la-mienne");
    VerrouFichier autreCopie(fichier);
    ASSERT_TRUE(autreCopie.Prendre());
    boites.demandes.clear();
    EXPECT_FALSE(route.essayer(*this, fichier));
    ASSERT_EQ(boites.demandes.size(), 1u);
    EXPECT_EQ(boites.demandes[0].titre, Msg("Partie_OuverteAilleurs_Title"));
    EXPECT_NE(boites.demandes[0].texte.find(fichier), std::string::npos) << "the file is named";
    EXPECT_EQ(NomFichierPartie, Chemin("la-mienne"));

    autreCopie.Liberer();
    boites.demandes.clear();
    boites.Repondre({Reponse::Oui});  // replace the existing file, where that is asked
    EXPECT_TRUE(route.essayer(*this, fichier));
    for (const auto& d : boites.demandes) EXPECT_NE(d.titre, Msg("Partie_OuverteAilleurs_Title"));
    GarderFichierPartie(Chemin("la-mienne") + ".STN");
  }
}

// A game opened and saved is the run's: its file is marked, and a copy started afterwards
// is refused it.
TEST_F(PartieOuverteAilleurs, AnOpenedGameIsTheRunsUntilItIsClosed) {
  MenuPrinc menu;
  menu.services.SauvegarderPartie = [] { return Persistence::Instance().SauvegarderPartie(); };
  NomFichierPartie = Chemin("commune");
  menu.EtatPartieInitialisee();
  ASSERT_TRUE(menu.ButtonSauvegardeClick());
  VerrouFichier autreCopie(Chemin("commune") + ".STN");
  EXPECT_FALSE(autreCopie.Prendre());
  GarderFichierPartie("");
  EXPECT_TRUE(autreCopie.Prendre());
}

}  // namespace
}  // namespace tn
