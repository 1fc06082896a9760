#include "files/FichierTexte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace tn {
namespace {

namespace fs = std::filesystem;

class FichierTexteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ =
        fs::temp_directory_path() /
        ("tn-fichiertexte-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }

  static std::string Lire(const fs::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), {});
  }

  fs::path dossier_;
};

TEST_F(FichierTexteTest, SafeWriteKeepsTheBytesAsTheyStandAndReplacesTheFileWhole) {
  const fs::path cible = dossier_ / "f.txt";
  const std::string contenu("a\r\nb\n\0c", 7);
  const auto ecrire = [&contenu](std::ostream& flux) { flux << contenu; };
  ASSERT_TRUE(EcrireEnRemplacant(cible, ecrire));
  ASSERT_TRUE(EcrireEnRemplacant(cible, ecrire));  // replaces, never appends
  EXPECT_EQ(Lire(cible), contenu);
  fs::path temporaire = cible;
  temporaire += std::string(SUFFIXE_FICHIER_TEMPORAIRE);
  EXPECT_FALSE(fs::exists(temporaire));
}

TEST_F(FichierTexteTest, SafeWriteFailsWithoutAFolder) {
  EXPECT_FALSE(EcrireEnRemplacant(dossier_ / "absent" / "f.txt", [](std::ostream& flux) { flux << "x"; }));
  EXPECT_FALSE(fs::exists(dossier_ / "absent"));
}

TEST_F(FichierTexteTest, Utf8PathNamesTheFileItSpells) {
  const std::string nom = "r\xC3\xA9glages.txt";  // "réglages.txt"
  ASSERT_TRUE(
      EcrireEnRemplacant(CheminUtf8((dossier_ / nom).string()), [](std::ostream& flux) { flux << "x"; }));
  EXPECT_EQ(Lire(dossier_ / CheminUtf8(nom)), "x");
}

}  // namespace
}  // namespace tn
