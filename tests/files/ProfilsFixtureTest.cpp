// The ranking-profile fixtures under tests/data/: each accepted first line reads, and the list read
// is written back byte for byte as the program writes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "files/Persistence.h"
#include "model/Profil.h"
#include "tests/files/PersistenceFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;
using test::DonneesTest;
using test::LireFichierTest;

// Loads each sample profile file into the shared list, saves that list into a temporary folder and
// expects the bytes of the TN9 sample, whichever variant was read.
class ProfilsFixture : public test::PersistenceFixture {
 protected:
  void SetUp() override {
    // Must run first: it sets SiteVersion to 1.0.0, which the saved header carries and the byte
    // comparison depends on.
    PersistenceFixture::SetUp();
    dossier_ = fs::temp_directory_path() / ("tn-profils-fixture-" + std::to_string(std::random_device{}()));
    fs::create_directories(dossier_);
    Profils().clear();
  }
  void TearDown() override {
    Profils().clear();
    std::error_code ignore;
    fs::remove_all(dossier_, ignore);
    PersistenceFixture::TearDown();
  }

  fs::path dossier_;
};

TEST_F(ProfilsFixture, EachAcceptedVariantReadsAndWritesBackAsTheProgramWritesIt) {
  const std::string ecrit = LireFichierTest(DonneesTest("profils-tn9.PTN"));
  ASSERT_FALSE(ecrit.empty());
  for (const char* variante : {"profils-tn9.PTN", "profils-tnb2b.PTN"}) {
    SCOPED_TRACE(variante);
    FichierProfils = DonneesTest(variante).string();
    // True replaces the list, so the second pass still finds 3 profiles; appending would give 6.
    ASSERT_EQ(P().ChargerProfils(true), 1);
    ASSERT_EQ(Profils().size(), 3u);
    EXPECT_EQ(Profils()[0].titre, "Rentabilit\u00e9");
    // Redirected before the save, because SauvegarderProfils writes to this path and would
    // otherwise overwrite the sample just read.
    FichierProfils = (dossier_ / "relu.PTN").string();
    ASSERT_EQ(P().SauvegarderProfils(), 1);
    EXPECT_EQ(LireFichierTest(FichierProfils), ecrit);
  }
  EXPECT_TRUE(messages.empty());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
