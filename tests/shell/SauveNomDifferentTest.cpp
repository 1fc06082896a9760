// The names the save-under-another-name dialog accepts, the file each stands for, and the
// question before an existing file is replaced.

#include "shell/SauveNomDifferent.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/GameData.h"
#include "services/Messages.h"
#include "services/Typographie.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// One row of the table: a name as typed, the file it stands for and the game name kept for it.
// When `fichier` is null the row is a refusal and `nomFichierPartie` is not read.
struct CasNom {
  const char* saisi;
  const char* fichier;  // nullptr: refused
  const char* nomFichierPartie;
};

// The extension is recognised in any case and what follows it is dropped, so "game.STN.bak" gives
// "game". An upper-case ".STN" wins over an earlier ".stn": "copie.stn.STN" keeps "copie.stn". A
// name with nothing before the extension is refused, with or without a folder.
TEST(NormaliserNomSauvegarde, GivesTheFileTheSaveWritesOrRefusesTheName) {
  // clang-format off
  const CasNom cas[] = {
      {"game",          "game.STN",          "game"},
      {"game.stn",      "game.STN",          "game"},
      {"game.stnold",   "game.STN",          "game"},
      {"game.STN",      "game.STN",          "game"},
      {"game.STN.bak",  "game.STN",          "game"},
      {"game.Stn",      "game.STN",          "game"},
      {"copie.stn.STN", "copie.stn.STN",     "copie.stn"},
      {"/d/game.stn",   "/d/game.STN",       "/d/game"},
      {".STN",          nullptr,             nullptr},
      {".stn",          nullptr,             nullptr},
      {"",              nullptr,             nullptr},
      {".stnx.STN",     ".stnx.STN",         ".stnx"},
      {"/d/.STN",       nullptr,             nullptr},
  };
  // clang-format on
  for (const CasNom& c : cas) {
    SCOPED_TRACE(c.saisi);
    const auto nom = NormaliserNomSauvegarde(c.saisi);
    if (c.fichier == nullptr) {
      EXPECT_FALSE(nom.has_value());
      continue;
    }
    // Stops the test here, because the lines below dereference the optional.
    ASSERT_TRUE(nom.has_value());
    EXPECT_EQ(nom->fichier, c.fichier);
    EXPECT_EQ(nom->nomFichierPartie, c.nomFichierPartie);
  }
}

// Runs the dialog's acceptance against a temporary folder of its own for each test, with message
// boxes that record each question and give the answers queued by `Repondre`.
class DialogueSauveNom : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // A known current name, set after the base set-up, lets the tests see that a refusal leaves it
    // untouched.
    NomFichierPartie = Dossier() + "/courante";
  }
  std::string Dossier() const { return dossier.path().toStdString(); }

  test::ServicesDeTest services{"00"};
  test::FauxDialogues boites;
  QTemporaryDir dossier;
  SauveNomDifferent d;
};

TEST_F(DialogueSauveNom, ARefusedNameKeepsTheDialogOpenWithItsMessage) {
  for (const char* nom : {"", ".STN", ".stn"}) {
    EXPECT_FALSE(d.Accepter(nom, Dossier()));
    EXPECT_EQ(d.nomNonAccepte, 1);
    EXPECT_EQ(boites.demandes.back().titre, "Nom invalide");
    EXPECT_EQ(boites.demandes.back().icone, Icone::Avertissement);
  }
  EXPECT_EQ(NomFichierPartie, Dossier() + "/courante");
}

TEST_F(DialogueSauveNom, ANameWithoutAFolderIsTakenInTheShownFolder) {
  ASSERT_TRUE(d.Accepter("game", Dossier()));
  EXPECT_EQ(NomFichierPartie, Dossier() + "/game");
  EXPECT_EQ(d.nomNonAccepte, 0);
  EXPECT_TRUE(boites.demandes.empty());
}

// The typed "game.STN.bak" does not exist in the folder; the question arises because the save
// would write "game.STN", which does.
TEST_F(DialogueSauveNom, AnExistingFileIsReplacedOnlyOnYesAndTheQuestionIsAboutTheFileWritten) {
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // dialog looks for it.
  std::ofstream(Dossier() + "/game.STN") << "TN9";
  for (Reponse r : {Reponse::Non, Reponse::Annuler}) {
    boites.Repondre({r});
    EXPECT_FALSE(d.Accepter("game.STN.bak", Dossier()));
    EXPECT_EQ(NomFichierPartie, Dossier() + "/courante");
    EXPECT_EQ(d.nomNonAccepte, 1);
  }
  // The list is not cleared between the two refusals, so it holds one question for each.
  ASSERT_EQ(boites.demandes.size(), 2u);
  EXPECT_EQ(boites.demandes[0].texte,
            TypographieFrancaise("Une partie porte déjà ce nom.\nVoulez-vous la remplacer ?"));
  EXPECT_EQ(boites.demandes[0].parDefaut, Reponse::Non);
  boites.Repondre({Reponse::Oui});
  ASSERT_TRUE(d.Accepter("game.STN.bak", Dossier()));
  EXPECT_EQ(NomFichierPartie, Dossier() + "/game");
}

// On a case-sensitive file system "name.stn" and "name.STN" are different files, yet the question
// must still come.
TEST_F(DialogueSauveNom, AGameFileInAnyCaseOfItsExtensionIsAskedAboutAndNoLeavesItsBytes) {
  for (const char* fichier : {"name.stn", "Name.Stn", "NAME.STN"}) {
    SCOPED_TRACE(fichier);
    const std::string chemin = Dossier() + "/" + fichier;
    std::ofstream(chemin, std::ios::binary) << "TN9\n" << fichier;
    // Each stem has four letters: "Name.Stn" is typed as "Name".
    const std::string nom = std::string(fichier).substr(0, 4);
    boites.demandes.clear();
    boites.Repondre({Reponse::Non});
    EXPECT_FALSE(d.Accepter(nom, Dossier()));
    ASSERT_EQ(boites.demandes.size(), 1u);
    EXPECT_EQ(boites.demandes[0].titre, Msg("SauveNonDifferent_NomPartieExistante_Title"));
    EXPECT_EQ(d.nomNonAccepte, 1);
    std::ifstream lu(chemin, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), std::string("TN9\n") + fichier);
    // Removed so that the next pass meets only its own spelling of the file.
    std::filesystem::remove(chemin);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
