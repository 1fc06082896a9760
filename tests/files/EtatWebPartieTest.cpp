// The record of a web game's results sent, beside its file: the game file stays one every reader
// of the format reads, the record is read back with it, and a record that does not belong to the
// game file's bytes is not believed, the save then sending the results again.

#include "files/EtatWebPartie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "files/SavedGameFormat.h"
#include "tests/files/PersistenceFixture.h"
#include "tests/support/EnteteStricte.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;
using test::DonneesTest;
using test::LireFichierTest;

// The web game of two firms and one year whose results of turn 1 went out: its file, and the
// record beside it.
const char* const kPartie = "partie-web-etat.STN";
// The same game as an older file of the program wrote it, the turn in its header.
const char* const kPartieAncienne = "partie-web-resultats-envoyes.STN";

void EcrireOctetsBruts(const fs::path& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

class EtatWebPartieTest : public test::PersistenceFixture {
 protected:
  void SetUp() override {
    PersistenceFixture::SetUp();
    dossier_ = fs::temp_directory_path() / (std::string("tn-etat-web-") +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                            "-" + std::to_string(std::random_device{}()));
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    P().services.Erreur = [this](const std::string& ligne) { journal.push_back(ligne); };
    // The fixture has no reference currency: a manager without one writes the same -1 back.
    monnaieReference = -1;
  }
  void TearDown() override {
    std::error_code ignore;
    fs::remove_all(dossier_, ignore);
    PersistenceFixture::TearDown();
  }

  // The fixture game and its record copied into the test's folder.
  fs::path CopierPartie() const {
    const fs::path cible = dossier_ / "Partie.STN";
    fs::copy_file(DonneesTest(kPartie), cible);
    fs::copy_file(DonneesTest(std::string(kPartie) + ".web"), CheminEtatWeb(cible));
    return cible;
  }

  // The game loaded from `chemin` as the load dialog does it, from a game that recorded turn 3.
  int Charger(const fs::path& chemin, bool partiel = false) {
    InitialiserParametresPartie();
    TourResultatsWeb = 3;
    return P().ChargerPartie(chemin.string(), partiel);
  }

  fs::path dossier_;
  std::vector<std::string> journal;
};

TEST_F(EtatWebPartieTest, TheFixturesRecordIsReadAndWrittenBackTheSame) {
  EXPECT_EQ(test::RefusEnteteStricte(DonneesTest(kPartie)), "");
  ASSERT_EQ(Charger(DonneesTest(kPartie)), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(webIdPartie, 42);
  EXPECT_EQ(TourResultatsWeb, 1);

  // Written again: the same game file, the same record beside it.
  NomFichierPartie = (dossier_ / "Partie").string();
  ASSERT_EQ(P().SauvegarderPartie(), 1);
  EXPECT_EQ(LireFichierTest(dossier_ / "Partie.STN"), LireFichierTest(DonneesTest(kPartie)));
  EXPECT_EQ(LireFichierTest(CheminEtatWeb(dossier_ / "Partie.STN")),
            LireFichierTest(DonneesTest(std::string(kPartie) + ".web")));
}

// An older file of the program, the turn in its header: still read, and its next save puts the
// record beside the file, never in it, so that every reader of the format reads the file.
TEST_F(EtatWebPartieTest, AnOlderFileWithTheTurnInItsHeaderIsReadAndSavedWithoutIt) {
  EXPECT_NE(test::RefusEnteteStricte(DonneesTest(kPartieAncienne)), "") << "the pair a strict reader refuses";
  ASSERT_EQ(Charger(DonneesTest(kPartieAncienne)), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TourResultatsWeb, 1);

  NomFichierPartie = (dossier_ / "Partie").string();
  ASSERT_EQ(P().SauvegarderPartie(), 1);
  const fs::path fichier = dossier_ / "Partie.STN";
  EXPECT_EQ(test::RefusEnteteStricte(fichier), "");
  EXPECT_EQ(LireFichierTest(fichier).find(std::string(stn::TAG_TOUR_RESULTATS_WEB)), std::string::npos);
  EXPECT_EQ(LireFichierTest(fichier), LireFichierTest(DonneesTest(kPartie)));
  ASSERT_EQ(Charger(fichier), 1);
  EXPECT_EQ(TourResultatsWeb, 1);
}

// What the record beside a game file must match before it is believed; otherwise the game loads
// as one whose results are not known to have gone out, without a word.
struct RecordNonCru {
  const char* nom;
  std::function<void(const fs::path& partie)> alterer;
};

TEST_F(EtatWebPartieTest, ARecordThatDoesNotBelongToTheFileIsNotBelieved) {
  const auto remplacer = [](const fs::path& chemin, const std::string& avant, const std::string& apres) {
    std::string octets = LireFichierTest(chemin);
    const std::size_t position = octets.find(avant);
    ASSERT_NE(position, std::string::npos) << avant;
    octets.replace(position, avant.size(), apres);
    EcrireOctetsBruts(chemin, octets);
  };
  const RecordNonCru cas[] = {
      {"record removed", [](const fs::path& p) { fs::remove(CheminEtatWeb(p)); }},
      {"game file changed since",
       [&](const fs::path& p) { remplacer(p, "Partie d'essai", "Partie d'essaI"); }},
      {"game file put back longer",
       [&](const fs::path& p) { remplacer(p, "Partie d'essai", "Partie d'essai 2"); }},
      {"record of another length",
       [&](const fs::path& p) { remplacer(CheminEtatWeb(p), "[taille]\r\n11840", "[taille]\r\n11841"); }},
      {"not a record", [&](const fs::path& p) { remplacer(CheminEtatWeb(p), "TNWEB", "TN9"); }},
      {"turn 0", [&](const fs::path& p) { remplacer(CheminEtatWeb(p), "]\r\n1\r\n", "]\r\n0\r\n"); }},
      {"turn past the game's years",
       [&](const fs::path& p) { remplacer(CheminEtatWeb(p), "]\r\n1\r\n", "]\r\n11\r\n"); }},
      {"record cut off",
       [](const fs::path& p) {
         const std::string octets = LireFichierTest(CheminEtatWeb(p));
         EcrireOctetsBruts(CheminEtatWeb(p), octets.substr(0, octets.size() - 10));
       }},
      {"record is a folder",
       [](const fs::path& p) {
         fs::remove(CheminEtatWeb(p));
         fs::create_directory(CheminEtatWeb(p));
       }},
  };
  for (const RecordNonCru& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    const fs::path partie = CopierPartie();
    ASSERT_EQ(Charger(partie), 1);
    ASSERT_EQ(TourResultatsWeb, 1) << "the fixture's record, before it is altered";
    c.alterer(partie);
    messages.clear();
    ASSERT_EQ(Charger(partie), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TourResultatsWeb, -1);
  }
}

// Another game's parts taken into a new one say nothing of what the new game sent.
TEST_F(EtatWebPartieTest, APartialLoadTakesNothingFromTheRecord) {
  const fs::path partie = CopierPartie();
  ASSERT_EQ(Charger(partie, true), 1);
  EXPECT_EQ(TourResultatsWeb, 3);
}

// The record follows the game in memory at every save: written for a web game whose results went
// out, removed once they are no longer known to have, never beside a local game's file; a record
// that cannot be written leaves a game file that loads as one whose results must be sent again.
TEST_F(EtatWebPartieTest, EachSaveWritesOrRemovesTheRecordWithTheGame) {
  ASSERT_EQ(Charger(DonneesTest(kPartie)), 1);
  NomFichierPartie = (dossier_ / "Partie").string();
  const fs::path fichier = dossier_ / "Partie.STN";
  const fs::path record = CheminEtatWeb(fichier);

  TourResultatsWeb = 1;
  ASSERT_EQ(P().SauvegarderPartie(), 1);
  EXPECT_TRUE(fs::exists(record));
  EXPECT_EQ(LireEtatWeb(fichier), 1);

  TourResultatsWeb = -1;  // the orders changed, or the parameters
  ASSERT_EQ(P().SauvegarderPartie(), 1);
  EXPECT_FALSE(fs::exists(record));
  EXPECT_EQ(test::RefusEnteteStricte(fichier), "");

  TourResultatsWeb = 1;
  ASSERT_EQ(P().SauvegarderPartie(), 1);
  webIdPartie = -1;  // made a local game
  ASSERT_EQ(P().SauvegarderPartie(), 1);
  EXPECT_FALSE(fs::exists(record));

  webIdPartie = 42;
  fs::create_directory(record);
  ASSERT_EQ(P().SauvegarderPartie(), 1);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_NE(journal[0].find(record.string()), std::string::npos);
  ASSERT_EQ(Charger(fichier), 1);
  EXPECT_EQ(TourResultatsWeb, -1);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
