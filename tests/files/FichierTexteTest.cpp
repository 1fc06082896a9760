#include "files/FichierTexte.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace tn {
namespace {
namespace TN_FICHIER {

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

  // The names in the folder, in order.
  std::vector<std::string> Contenu() const {
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(dossier_))
      noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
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
  EXPECT_EQ(Contenu(), std::vector<std::string>{"f.txt"});  // no temporary file left
}

TEST_F(FichierTexteTest, SafeWriteFailsWithoutAFolder) {
  EXPECT_FALSE(EcrireEnRemplacant(dossier_ / "absent" / "f.txt", [](std::ostream& flux) { flux << "x"; }));
  EXPECT_FALSE(fs::exists(dossier_ / "absent"));
}

// A failed write tells why, as the system reported it: a message then names the real cause.
TEST_F(FichierTexteTest, AFailedWriteTellsTheCauseTheSystemGave) {
  const auto ecrire = [](std::ostream& flux) { flux << "x"; };
  CauseEchecEcriture cause = CauseEchecEcriture::Aucune;
  EXPECT_FALSE(EcrireEnRemplacant(dossier_ / "absent" / "f.txt", ecrire, &cause));
  EXPECT_EQ(cause, CauseEchecEcriture::DossierAbsent);
  EXPECT_EQ(SonderEcriture(dossier_ / "absent" / "f.txt"), CauseEchecEcriture::DossierAbsent);

  // A read-only file is the file's protection, not the folder's; it keeps its bytes.
  const fs::path protege = dossier_ / "Alpha.Stn";
  std::ofstream(protege) << "ancienne";
  fs::permissions(protege, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(EcrireEnRemplacant(protege, ecrire, &cause));
  EXPECT_EQ(cause, CauseEchecEcriture::FichierProtege);
  EXPECT_EQ(SonderEcriture(protege), CauseEchecEcriture::FichierProtege);
  EXPECT_EQ(Lire(protege), "ancienne");
  fs::permissions(protege, fs::perms::owner_all);

  // A file that can be written: no cause, and the probe leaves nothing behind.
  EXPECT_TRUE(EcrireEnRemplacant(dossier_ / "f.txt", ecrire, &cause));
  EXPECT_EQ(cause, CauseEchecEcriture::Aucune);
  EXPECT_EQ(SonderEcriture(dossier_ / "neuf.pdf"), CauseEchecEcriture::Aucune);
  EXPECT_FALSE(fs::exists(dossier_ / "neuf.pdf"));
  EXPECT_EQ(SonderEcriture(dossier_ / "f.txt"), CauseEchecEcriture::Aucune);
  EXPECT_EQ(Lire(dossier_ / "f.txt"), "x");

  // The system's errors as the causes they stand for (a read-only folder cannot be made for a
  // user who writes everywhere).
  const struct {
    std::errc erreur;
    CauseEchecEcriture cause;
  } erreurs[] = {
      {std::errc::permission_denied, CauseEchecEcriture::DossierProtege},
      {std::errc::operation_not_permitted, CauseEchecEcriture::DossierProtege},
      {std::errc::read_only_file_system, CauseEchecEcriture::DossierProtege},
      {std::errc::no_space_on_device, CauseEchecEcriture::DisquePlein},
      {std::errc::no_such_file_or_directory, CauseEchecEcriture::DossierAbsent},
      {std::errc::io_error, CauseEchecEcriture::Autre},
  };
  for (const auto& e : erreurs) {
    SCOPED_TRACE(std::make_error_code(e.erreur).message());
    EXPECT_EQ(CauseDeLErreur(std::make_error_code(e.erreur)), e.cause);
  }
}

// Once renamed into place the new file is written: a folder the system cannot put on the disk
// then (one that may be written but not read) goes to the log, never to the caller as a failure.
TEST_F(FichierTexteTest, TheNewFileReachesTheDiskBeforeItReplacesTheOldOneAndAFailedSyncFailsUntilTheRename) {
  const fs::path cible = dossier_ / "partie.STN";
  struct Cas {
    const char* nom;
    bool fichierSynchronise, dossierSynchronise;
    bool ecrit;
    const char* contenuFinal;
  };
  const Cas cas[] = {
      {"both synced", true, true, true, "nouveau"},
      {"the file's sync fails: the old file stays", false, true, false, "ancien"},
      {"the folder's sync fails after the rename", true, false, true, "nouveau"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::ofstream(cible, std::ios::binary) << "ancien";
    std::vector<std::string> vus;
    DefinirSynchronisationDeTest([&](const fs::path& chemin) {
      // What stands on disk when each sync is asked for; the temporary file is the folder's other
      // file.
      if (chemin != dossier_) {
        EXPECT_EQ(chemin.parent_path(), dossier_);
        EXPECT_EQ(chemin.filename().string().rfind(PREFIXE_FICHIER_TEMPORAIRE, 0), 0u) << chemin;
        vus.push_back("fichier:" + Lire(chemin) + "/" + Lire(cible));
        return c.fichierSynchronise;
      }
      EXPECT_EQ(chemin, dossier_);
      vus.push_back("dossier:" + Lire(cible));
      return c.dossierSynchronise;
    });
    std::vector<std::string> journal;
    DefinirJournalEcriture([&](const std::string& ligne) { journal.push_back(ligne); });
    const bool ecrit = EcrireEnRemplacant(cible, [](std::ostream& flux) { flux << "nouveau"; });
    DefinirJournalEcriture({});
    DefinirSynchronisationDeTest({});
    EXPECT_EQ(ecrit, c.ecrit);
    if (c.fichierSynchronise && !c.dossierSynchronise) {
      ASSERT_EQ(journal.size(), 1u);
      EXPECT_NE(journal[0].find(cible.string()), std::string::npos) << journal[0];
    } else {
      EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(Lire(cible), c.contenuFinal);
    EXPECT_EQ(Contenu(), std::vector<std::string>{"partie.STN"});
    std::vector<std::string> attendus = {"fichier:nouveau/ancien"};
    if (c.fichierSynchronise) attendus.push_back("dossier:nouveau");
    EXPECT_EQ(vus, attendus);
  }
}

// A symbolic link is never replaced by a file: the file it leads to takes the new bytes, whatever
// the links on the way (relative to their own folder, chained, or leading to no file yet); links
// that loop or lead to a folder are refused and keep what they held.
TEST_F(FichierTexteTest, SafeWriteThroughALinkKeepsTheLinkAndWritesWhereItLeads) {
  fs::create_directories(dossier_ / "cibles");
  std::ofstream(dossier_ / "cibles" / "a.csv") << "ancien";
  fs::create_symlink("cibles/a.csv", dossier_ / "relatif.csv");
  fs::create_symlink(dossier_ / "relatif.csv", dossier_ / "chaine.csv");
  fs::create_symlink("cibles/nouveau.csv", dossier_ / "pendant.csv");
  fs::create_symlink("boucle2", dossier_ / "boucle1");
  fs::create_symlink("boucle1", dossier_ / "boucle2");
  fs::create_symlink("cibles", dossier_ / "versDossier");
  struct Cas {
    const char* lien;
    const char* cible;  // empty: refused
    CauseEchecEcriture refus = CauseEchecEcriture::Aucune;
  };
  const Cas cas[] = {{"relatif.csv", "cibles/a.csv"},
                     {"chaine.csv", "cibles/a.csv"},
                     {"pendant.csv", "cibles/nouveau.csv"},
                     {"boucle1", "", CauseEchecEcriture::BoucleLiens},
                     {"versDossier", "", CauseEchecEcriture::PasUnFichier}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lien);
    const fs::path lien = dossier_ / c.lien;
    const fs::path avant = fs::read_symlink(lien);
    CauseEchecEcriture cause = CauseEchecEcriture::Aucune;
    const bool ecrit = EcrireEnRemplacant(
        lien, [&](std::ostream& flux) { flux << c.lien; }, &cause);
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(fs::read_symlink(lien), avant);
    if (*c.cible == '\0') {
      EXPECT_FALSE(ecrit);
      EXPECT_EQ(cause, c.refus);
      EXPECT_EQ(SonderEcriture(lien), c.refus);
      continue;
    }
    EXPECT_TRUE(ecrit);
    EXPECT_EQ(Lire(dossier_ / c.cible), c.lien);
  }
  // No temporary file left anywhere.
  std::vector<std::string> cibles;
  for (const auto& entree : fs::directory_iterator(dossier_ / "cibles"))
    cibles.push_back(entree.path().filename().string());
  std::sort(cibles.begin(), cibles.end());
  EXPECT_EQ(cibles, (std::vector<std::string>{"a.csv", "nouveau.csv"}));
  EXPECT_EQ(Contenu().size(), 7u);
}

// A write stopped before its rename leaves its temporary file; the next write in that folder takes
// away such files that nobody holds and that have stood unchanged for a while, and only those: a
// write under way (fresh, or holding its lock, as another running copy's does) and every other name
// stay.
TEST_F(FichierTexteTest, TheNextWriteTakesAwayWhatStoppedWritesLeftAndNothingElse) {
  const auto poser = [this](const std::string& nom, bool ancien) {
    std::ofstream(dossier_ / nom) << "reste";
    if (ancien)
      fs::last_write_time(dossier_ / nom,
                          fs::file_time_type::clock::now() - AGE_RESTE_ECRITURE - std::chrono::minutes(1));
  };
  poser(".tn-Ab3dEf9h", true);      // a save's, killed
  poser(".tn-pdf-Q1w2E3r4", true);  // a print's, killed
  poser(".tn-Fr41sNeu", false);     // a write under way
  poser(".tn-Ti3nsLoc", true);      // held by a write under way
  poser(".tn-trop-long1", true);    // not a name the writes draw
  poser(".tn-essai-ecriture", true);
  poser("notes.tn-Ab3dEf9h", true);
  const int tenu = ::open((dossier_ / ".tn-Ti3nsLoc").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(tenu, 0);
  MarquerEcritureEnCours(tenu);
  ASSERT_TRUE(EcrireEnRemplacant(dossier_ / "partie.STN", [](std::ostream& flux) { flux << "x"; }));
  ::close(tenu);
  EXPECT_EQ(Contenu(), (std::vector<std::string>{".tn-Fr41sNeu", ".tn-Ti3nsLoc", ".tn-essai-ecriture",
                                                 ".tn-trop-long1", "notes.tn-Ab3dEf9h", "partie.STN"}));
}

TEST_F(FichierTexteTest, Utf8PathNamesTheFileItSpells) {
  const std::string nom = "r\xC3\xA9glages.txt";  // "réglages.txt"
  ASSERT_TRUE(
      EcrireEnRemplacant(CheminUtf8((dossier_ / nom).string()), [](std::ostream& flux) { flux << "x"; }));
  EXPECT_EQ(Lire(dossier_ / CheminUtf8(nom)), "x");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
