// The load dialog's plain rules: which part of a chosen path names the game, the lines of the year
// list and the year each one loads, and the load itself, which must give back the game as played
// or leave the game in memory untouched.

#include "files/ReprisePartie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "tests/files/PersistenceFixture.h"
#include "tests/support/AppelsSysteme.h"
#include "tests/support/VariedGame.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

struct CasNom {
  const char* chemin;
  bool accepte;
  const char* nom;
  const char* suffixe;
};

TEST(SeparerNomFichier, SplitsTheFileNameAtItsLastStnInAnyCase) {
  const CasNom cas[] = {
      {"/home/prof/STN/Game.Stn", true, "/home/prof/STN/Game", ".Stn"},
      {"/home/prof/STN/game.stn", true, "/home/prof/STN/game", ".stn"},
      {"/opt/tarnelio/scenario/Aube.STNScenario", true, "/opt/tarnelio/scenario/Aube", ".STNScenario"},
      {"C:\\Parties\\Classe.STN", true, "C:\\Parties\\Classe", ".STN"},
      // The last occurrence: a name that holds ".stn" before its real extension keeps it.
      {"/p/copie.stn.STN", true, "/p/copie.stn", ".STN"},
      // A folder's name makes no file a game.
      {"/p/old.stn/notes.txt", false, "", ""},
      {"/p.STN/", false, "", ""},
      {"", false, "", ""},
      {"/p/notes.txt", false, "", ""},
  };
  for (const CasNom& c : cas) {
    SCOPED_TRACE(c.chemin);
    const auto choisi = SeparerNomFichier(c.chemin);
    ASSERT_EQ(choisi.has_value(), c.accepte);
    if (!choisi) continue;
    EXPECT_EQ(choisi->nom, c.nom);
    EXPECT_EQ(choisi->suffixe, c.suffixe);
  }
}

using Genre = LigneAnnee::Genre;

struct CasListe {
  const char* nom;
  int nombreAnnees, anneeSauvegarde;
  SerieAnnuelleEntier drapeaux;
  std::vector<LigneAnnee> lignes;
  int derniere;
};

TEST(ConstruireListeAnnees, OffersTheSavedYearsEachLoadingItsOwnYear) {
  const CasListe cas[] = {
      {"saved at 3 of 5, years 4 and 5 not saved",
       5,
       3,
       {1, 1, 1, 1, 0, 0},
       {{Genre::Decembre, 2018, 1}, {Genre::Decembre, 2019, 2}, {Genre::DecembreCourante, 2020, 3}},
       3},
      {"every year saved, current year 2",
       5,
       2,
       {1, 1, 1, 1, 1, 1},
       {{Genre::Decembre, 2018, 1},
        {Genre::DecembreCourante, 2019, 2},
        {Genre::Decembre, 2020, 3},
        {Genre::Decembre, 2021, 4},
        {Genre::Decembre, 2022, 5}},
       5},
      {"slot 0 not saved, saved at 1",
       5,
       1,
       {0, 0, 0, 0, 0, 0},
       {{Genre::Janvier, 2018, 1}, {Genre::DecembreCourante, 2018, 1}},
       1},
      // A gap in the flags: each line still loads the year it shows.
      {"gap at year 2",
       4,
       4,
       {1, 1, 0, 1, 1},
       {{Genre::Decembre, 2018, 1}, {Genre::Decembre, 2020, 3}, {Genre::DecembreCourante, 2021, 4}},
       4},
      {"January line then December lines",
       3,
       2,
       {0, 1, 1, 0},
       {{Genre::Janvier, 2018, 1}, {Genre::Decembre, 2018, 1}, {Genre::DecembreCourante, 2019, 2}},
       2},
      {"an unreadable header", 0, 0, {}, {}, 0},
  };
  for (const CasListe& c : cas) {
    SCOPED_TRACE(c.nom);
    const ListeAnnees liste = ConstruireListeAnnees(c.nombreAnnees, c.anneeSauvegarde, 2018, c.drapeaux);
    EXPECT_EQ(liste.lignes, c.lignes);
    EXPECT_EQ(liste.derniereAnneeProposee, c.derniere);
  }
}

class Chargement : public test::PersistenceFixture {
 protected:
  void SetUp() override {
    PersistenceFixture::SetUp();
    dossier = fs::temp_directory_path() / ("tn-charger-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
  }
  void TearDown() override {
    fs::remove_all(dossier);
    PersistenceFixture::TearDown();
  }

  // The varied game played year by year, each year saved, then written to its file.
  std::string JouerEtSauver(int annees) {
    test::PoserParametresPartieVariee();
    for (int a = 1; a <= annees; ++a) {
      test::PoserDecisionsPartieVariee(11, a);
      AnneeCourante = a;
      CalculerAnnee();
    }
    for (int a = 0; a <= annees; ++a) OrdresEnregistres[a] = AnneeSauvegardee[a] = 1;
    AnneeCourante = annees;
    NomFichierPartie = (dossier / "partie").string();
    EXPECT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
    return NomFichierPartie;
  }

  fs::path dossier;
};

bool Resultat(Famille f) {
  return f == Famille::ResultatReinit || f == Famille::ResultatConserve || f == Famille::Serie ||
         f == Famille::Decision;
}

TEST_F(Chargement, LoadingAndReplayingGivesTheResultsOfTheGamePlayed) {
  const std::string nom = JouerEtSauver(test::kAnneesPartieVariee);
  const CopiePartie joue(Resultat);

  test::RemettreEtatDemarrage();
  ASSERT_TRUE(ChargerEtRecalculer(nom + ".STN", nom, 4));
  EXPECT_TRUE(joue.Identique()) << ::testing::PrintToString(joue.Differences());
  EXPECT_EQ(AnneeCourante, 4);
  EXPECT_EQ(NomFichierPartie, nom);
  EXPECT_EQ(NombreEntreprises, test::kFirmesPartieVariee);
  EXPECT_EQ(NouvellePartieCreee, 0);
}

TEST_F(Chargement, YearZeroLoadsTheFirstYear) {
  const std::string nom = JouerEtSauver(3);
  test::RemettreEtatDemarrage();
  ASSERT_TRUE(ChargerEtRecalculer(nom + ".STN", nom, 0));
  EXPECT_EQ(AnneeCourante, 1);
}

TEST_F(Chargement, AFileThatDoesNotLoadLeavesTheGameInMemoryAsItWas) {
  const std::string nom = JouerEtSauver(3);
  std::string texte = test::LireFichierTest(nom + ".STN");
  std::ofstream(dossier / "tronque.STN", std::ios::binary) << texte.substr(0, texte.size() / 2);

  // Another game in memory, with a name of its own.
  test::RemettreEtatDemarrage();
  InitialiserParametresPartie();
  NombreEntreprises = 3;
  AnneeCourante = 1;
  NomFichierPartie = "/ailleurs/en-cours";
  const CopiePartie avant;
  for (const fs::path& fichier : {dossier / "tronque.STN", dossier / "absent.STN"}) {
    SCOPED_TRACE(fichier.string());
    EXPECT_FALSE(ChargerEtRecalculer(fichier.string(), (dossier / "tronque").string(), 2));
    EXPECT_TRUE(avant.Identique()) << ::testing::PrintToString(avant.Differences());
  }
}

// The file is read at once, whatever its length: a game of ten years asks the system no more than a
// game of one (a reader that went back to the disk for every number it quotes made thousands).
TEST_F(Chargement, ALoadAsksTheSystemTheSameWhateverTheGamesLength) {
  if (!test::MesurerAppelsSysteme()) GTEST_SKIP() << "no system-call count for a thread here";
  const auto appelsDuChargement = [&](int annees) {
    const std::string nom = JouerEtSauver(annees);
    test::RemettreEtatDemarrage();
    const test::AppelsSysteme avant = *test::MesurerAppelsSysteme();
    EXPECT_EQ(Persistence::Instance().ChargerPartie(nom + ".STN"), 1);
    return test::Ecart(avant, *test::MesurerAppelsSysteme());
  };
  // A first load in the process does what the run does once (the sanitizers' own bookkeeping writes
  // then): not counted.
  appelsDuChargement(1);
  const test::AppelsSysteme court = appelsDuChargement(1);
  const test::AppelsSysteme long_ = appelsDuChargement(test::kAnneesPartieVariee);
  EXPECT_EQ(long_.lectures, court.lectures);
  EXPECT_EQ(long_.ecritures, court.ecritures);
  EXPECT_LE(long_.lectures, 10);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
