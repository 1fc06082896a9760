// The game file this run last read or wrote: a write under the game's name finds out whether the
// file on disk is still that very version, whoever changed it and however its path is written.

#include "files/FichierPartieConnu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

void ReecrireFichier(const fs::path& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

class FichierPartieConnuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::temp_directory_path() / ("tn-fichier-connu-" + std::to_string(std::random_device{}()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    OublierFichierPartie();
  }
  void TearDown() override {
    OublierFichierPartie();
    std::error_code ignore;
    fs::remove_all(dossier, ignore);
  }
  fs::path dossier;
};

TEST_F(FichierPartieConnuTest, OnlyTheVersionNotedIsWrittenOverWithoutAQuestion) {
  const fs::path partie = dossier / "partie.STN";
  const std::string lu = "TN9\r\nTarnelio\r\n1\r\n";
  struct Cas {
    const char* nom;
    std::function<void()> apres;  // what happens to the disk after the run read `lu`
    fs::path cible;
    EcartFichierPartie attendu;
  };
  const Cas cas[] = {
      {"unchanged", [] {}, partie, EcartFichierPartie::Aucun},
      {"the same path written otherwise", [] {}, dossier / "." / "partie.STN", EcartFichierPartie::Aucun},
      {"one byte changed, same length", [&] { ReecrireFichier(partie, "TN9\r\nTarnelio\r\n2\r\n"); }, partie,
       EcartFichierPartie::Modifie},
      {"grown", [&] { ReecrireFichier(partie, lu + "\r\n"); }, partie, EcartFichierPartie::Modifie},
      {"emptied", [&] { ReecrireFichier(partie, ""); }, partie, EcartFichierPartie::Modifie},
      {"a folder in its place",
       [&] {
         fs::remove(partie);
         fs::create_directory(partie);
       },
       partie, EcartFichierPartie::Modifie},
      {"removed: nobody's work to lose", [&] { fs::remove(partie); }, partie, EcartFichierPartie::Aucun},
      {"another file: its name was chosen by a dialog that asked",
       [&] { ReecrireFichier(dossier / "autre.STN", "x"); }, dossier / "autre.STN",
       EcartFichierPartie::Aucun},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::error_code ignore;
    fs::remove_all(partie, ignore);
    ReecrireFichier(partie, lu);
    NoterFichierPartie(partie, EmpreinteDe(lu));
    c.apres();
    EXPECT_EQ(EcartAvecFichierNote(c.cible), c.attendu);
  }
}

TEST_F(FichierPartieConnuTest, BytesReadBeforeALoadThatChangedInBetweenAreNeverTakenForTheFiles) {
  const fs::path partie = dossier / "partie.STN";
  ReecrireFichier(partie, "version lue");
  const FichierSurDisque lu = LireFichierSurDisque(partie);
  ASSERT_EQ(lu.etat, FichierSurDisque::Etat::Lu);
  EXPECT_EQ(lu.empreinte, EmpreinteDe("version lue"));
  ReecrireFichier(partie, "version d'un autre");
  NoterFichierPartie(partie, lu.empreinte);
  EXPECT_EQ(EcartAvecFichierNote(partie), EcartFichierPartie::Modifie);

  // A file that could not be read before the load is noted as no version at all.
  NoterFichierPartie(partie, LireFichierSurDisque(dossier).empreinte);
  EXPECT_EQ(EcartAvecFichierNote(partie), EcartFichierPartie::Modifie);
  EXPECT_EQ(LireFichierSurDisque(dossier / "absent.STN").etat, FichierSurDisque::Etat::Absent);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
