// The names of a new game: the file the animator chose, the proposed name, the scenarios' names and
// descriptions.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "setup/NouvellePartie.h"
#include "tests/setup/NouvellePartieFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// A name typed without the extension is the game's whole name, ".STN" to be added, as the save
// dialogs of desktop programs add theirs.
TEST(NomPartieChoisi, KeepsWhatComesBeforeTheFileNamesLastGameExtensionInAnyCaseOrTheWholeName) {
  // A row's second value is the expected game name, or nullopt when the file name has nothing
  // before its extension. "a.STN.b.STN" loses only its final ".STN", and "/p/old.stn/notes.txt"
  // stays whole because the ".stn" there belongs to a folder.
  const struct {
    const char* choisi;
    std::optional<std::string> partie;
  } cas[] = {
      {"x.stn", "x"},
      {"/parties/Jeu.Stn", "/parties/Jeu"},
      {"a.STN.b.STN", "a.STN.b"},
      {"/d/Classe 2.STN", "/d/Classe 2"},
      {"/d/Classe8", "/d/Classe8"},
      {"partie", "partie"},
      {"partie.ST", "partie.ST"},
      {"/p/old.stn/notes.txt", "/p/old.stn/notes.txt"},
      {"", std::nullopt},
      {"/parties/", std::nullopt},
      {"/parties/.STN", std::nullopt},
      {".stn", std::nullopt},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.choisi);
    EXPECT_EQ(NomPartieChoisi(c.choisi), c.partie);
  }
}

TEST(NomFichierPropose, WritesTheDateWithoutLeadingZeros) {
  // Month 3 and day 5 give "-3-5", not "-03-05", and the extension is already part of the
  // proposal.
  EXPECT_EQ(NomFichierPropose("Partie", "TNM17", {2026, 3, 5}), "Partie-TNM17-2026-3-5.STN");
  EXPECT_EQ(NomFichierPropose("Game", "T", {2031, 12, 25}), "Game-T-2031-12-25.STN");
}

TEST(NomEntreeScenario, TakesTheTextAfterTheHashUpToTheFirstDotWithBlanksForUnderscores) {
  // The first hash counts, so "a#b#c" leaves "b#c". The first dot is sought in the whole file
  // name: in "x.y#Nom" it comes before the hash, which leaves an empty name. Underscores at the
  // ends become blanks and are not trimmed.
  const struct {
    const char* fichier;
    const char* nom;
  } cas[] = {
      {"pre#Mon_scenario.STNScenario", "Mon scenario"},
      {"Aube.STNScenario", "Aube"},
      {"Grand_marche.v2.STNScenario", "Grand marche"},
      {"a#b#c.STNScenario", "b#c"},
      {"x.y#Nom.STNScenario", ""},
      {"_Debut_.STNScenario", " Debut "},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    EXPECT_EQ(NomEntreeScenario(c.fichier), c.nom);
  }
}

TEST(TexteDescription, SkipsEmptyAndZeroLinesAndKeepsTheOrder) {
  // Only a line that is exactly "0" counts as empty, which is why "00" is kept. The line feeds
  // stand between kept lines, with none at the end.
  EXPECT_EQ(TexteDescription({"Un", "", "0", "Quatre", "00", "", "", "", "Neuf"}), "Un\nQuatre\n00\nNeuf");
  EXPECT_EQ(TexteDescription({"", "0", "", "", "", "", "", "", ""}), "");
}

class ListesDossiers : public test::NouvellePartieFixture {};

TEST_F(ListesDossiers, ListsOnlyTheScenarioFilesOfTheFolderByName) {
  const std::filesystem::path dossier = DossierScenarios();
  for (const char* nom : {"b#Zenith.STNScenario", "Aube.STNScenario", "notes.txt", "Partie.STN"})
    std::ofstream(dossier / nom) << "TN9\n";
  std::filesystem::create_directories(dossier / "Aube");
  // A folder bearing the scenario extension must stay out of the list, so the extension alone is
  // not enough.
  std::filesystem::create_directories(dossier / "Dossier.STNScenario");

  const std::vector<EntreeScenario> entrees = ListerScenarios(DossierScenarios());
  ASSERT_EQ(entrees.size(), 2u);
  EXPECT_EQ(entrees[0].nom, "Aube");
  EXPECT_EQ(entrees[0].fichier, "Aube.STNScenario");
  EXPECT_EQ(entrees[1].nom, "Zenith");
  EXPECT_EQ(entrees[1].fichier, "b#Zenith.STNScenario");
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(ListerScenarios(DossierScenarios() + "absent/").empty());
}

TEST_F(ListesDossiers, ListsTheSavedGamesAndTheSubFoldersOfAFolder) {
  const std::filesystem::path dossier = DossierParties();
  // Beside an open web game lie its lock and the record of its results sent: no games.
  for (const char* nom : {"b.STN", "a.stn", "c.txt", "b.STN.lock", "b.STN.web", "d.STNScenario"})
    std::ofstream(dossier / nom) << "TN9\n";
  std::filesystem::create_directories(dossier / "Classe");
  std::filesystem::create_directories(dossier / ".cache");

  // The files were created in the other order, so the sorting is the list's own. "b.STN.lock"
  // contains the extension but does not end with it.
  EXPECT_EQ(ListerParties(DossierParties()), (std::vector<std::string>{"a.stn", "b.STN"}));
  // The hidden folder ".cache" is left out.
  EXPECT_EQ(ListerSousDossiers(DossierParties()), (std::vector<std::string>{"Classe"}));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
