// The record beside a game file of what the web site may hold that the file cannot say: read back
// as written, byte for byte as its fixture, and a record that cannot be read whole says nothing.

#include "files/SuiviSiteWeb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "tests/files/PersistenceFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

class SuiviSiteWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::temp_directory_path() / ("tn-suivi-site-" + std::to_string(std::random_device{}()));
    fs::create_directories(dossier);
    partie = dossier / "Partie.STN";
  }
  void TearDown() override {
    std::error_code ignore;
    fs::remove_all(dossier, ignore);
  }
  void EcrireBrut(const std::string& octets) const {
    std::ofstream(CheminSuiviSite(partie), std::ios::binary) << octets;
  }
  fs::path dossier;
  fs::path partie;
};

TEST_F(SuiviSiteWebTest, TheFixtureReadsBackAndIsWrittenAgainByteForByte) {
  fs::copy_file(test::DonneesTest("suivi-site.STN.site"), CheminSuiviSite(partie));
  const SuiviSiteWeb lu = LireSuiviSite(partie);
  EXPECT_TRUE(lu.creationSansReponse);
  EXPECT_EQ(lu.idOrdresAEnvoyer, 12);
  EXPECT_EQ(lu.anneesOrdresAEnvoyer, 3);
  fs::remove(CheminSuiviSite(partie));
  ASSERT_TRUE(EcrireSuiviSite(partie, lu));
  EXPECT_EQ(test::LireFichierTest(CheminSuiviSite(partie)),
            test::LireFichierTest(test::DonneesTest("suivi-site.STN.site")));

  // Nothing left to settle: the file goes, and reading gives an empty record.
  ASSERT_TRUE(EcrireSuiviSite(partie, {}));
  EXPECT_FALSE(fs::exists(CheminSuiviSite(partie)));
  EXPECT_TRUE(LireSuiviSite(partie).Vide());
}

TEST_F(SuiviSiteWebTest, ARecordThatCannotBeReadWholeSaysNothing) {
  const char* const cas[] = {
      "",
      "TNWEB\r\n[creationSansReponse]\r\n1\r\n[ordresAEnvoyer]\r\n12\r\n3\r\n",
      "TNSITE\r\n[creationSansReponse]\r\n2\r\n[ordresAEnvoyer]\r\n12\r\n3\r\n",
      "TNSITE\r\n[creationSansReponse]\r\n1\r\n[ordresAEnvoyer]\r\n12\r\n",
      "TNSITE\r\n[creationSansReponse]\r\n1\r\n",
  };
  for (const char* octets : cas) {
    SCOPED_TRACE(octets);
    EcrireBrut(octets);
    EXPECT_TRUE(LireSuiviSite(partie).Vide());
  }
  // Orders owed to no game, or for no year, are none.
  EcrireBrut("TNSITE\r\n[creationSansReponse]\r\n1\r\n[ordresAEnvoyer]\r\n-1\r\n3\r\n");
  EXPECT_EQ(LireSuiviSite(partie), (SuiviSiteWeb{true, -1, 0}));
}

// The game written under another name takes its record along: exactly one of the two names holds
// it, over the record of the file the game replaced. A game that owes nothing takes that record away
// all the same: it spoke of the game that file held.
TEST_F(SuiviSiteWebTest, ARecordFollowsItsGameToAnotherName) {
  const fs::path autre = dossier / "Autre.STN";
  const SuiviSiteWeb du{false, 12, 2};
  ASSERT_TRUE(EcrireSuiviSite(partie, du));
  ASSERT_TRUE(EcrireSuiviSite(autre, SuiviSiteWeb{true, 40, 1}));
  EXPECT_TRUE(DeplacerSuiviSite(partie, autre));
  EXPECT_EQ(LireSuiviSite(autre), du);
  EXPECT_FALSE(fs::exists(CheminSuiviSite(partie)));

  // One file under two spellings keeps its record.
  EXPECT_TRUE(DeplacerSuiviSite(autre, dossier / "." / "Autre.STN"));
  EXPECT_EQ(LireSuiviSite(autre), du);

  // A game without a record written over `autre`.
  EXPECT_TRUE(DeplacerSuiviSite(partie, autre));
  EXPECT_FALSE(fs::exists(CheminSuiviSite(autre)));
}

// Until the game is written under the new name the record stands beside both names, so that a stop
// at any point leaves it beside the game; a write that does not happen gets the new name's own back.
TEST_F(SuiviSiteWebTest, TheRecordStandsBesideBothNamesUntilTheWriteIsDone) {
  const fs::path autre = dossier / "Autre.STN";
  const SuiviSiteWeb rien{};
  const SuiviSiteWeb du{false, 12, 2};
  const SuiviSiteWeb remplace{true, 40, 1};
  for (const SuiviSiteWeb& source : {du, rien}) {
    for (const SuiviSiteWeb& cible : {remplace, rien}) {
      SCOPED_TRACE(std::to_string(source.idOrdresAEnvoyer) + " over " +
                   std::to_string(cible.idOrdresAEnvoyer));
      for (const bool ecrite : {false, true}) {
        ASSERT_TRUE(EcrireSuiviSite(partie, source));
        ASSERT_TRUE(EcrireSuiviSite(autre, cible));
        const std::optional<SuiviSiteRemplace> avant = CopierSuiviSite(partie, autre);
        EXPECT_EQ(LireSuiviSite(partie), source);
        EXPECT_EQ(LireSuiviSite(autre), source) << "a stop here leaves the game's record beside the new name";
        EXPECT_EQ(avant.has_value(), source != cible);
        if (!ecrite) {
          if (avant) {
            EXPECT_TRUE(RetablirSuiviSite(*avant));
          }
          EXPECT_EQ(LireSuiviSite(partie), source);
          EXPECT_EQ(LireSuiviSite(autre), cible);
          continue;
        }
        EXPECT_TRUE(DeplacerSuiviSite(partie, autre));
        EXPECT_EQ(LireSuiviSite(autre), source);
        EXPECT_FALSE(fs::exists(CheminSuiviSite(partie)));
        EXPECT_EQ(fs::exists(CheminSuiviSite(autre)), !source.Vide());
      }
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
