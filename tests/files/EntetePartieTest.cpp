// The header reader of the load and new-game dialogs: what it delivers, what it leaves to the
// caller, and the header texts that must not outlive an opening that loaded nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "files/FichierTexte.h"
#include "files/Persistence.h"
#include "model/CopiePartie.h"
#include "tests/files/PersistenceFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;
using test::JoindreCRLF;

class EntetePartieTest : public test::PersistenceFixture {
 protected:
  void SetUp() override {
    PersistenceFixture::SetUp();
    dossier_ = fs::temp_directory_path() / ("tn-entete-" + std::to_string(std::random_device{}()));
    fs::create_directories(dossier_);
  }
  void TearDown() override {
    std::error_code ignore;
    fs::remove_all(dossier_, ignore);
    PersistenceFixture::TearDown();
  }

  // The caller's values, as the load dialog sets them, then the reader on `lignes`.
  bool Lire(const std::vector<std::string>& lignes) {
    const fs::path chemin = dossier_ / "partie.STN";
    std::ofstream(chemin, std::ios::binary) << JoindreCRLF(lignes);
    return LireChemin(chemin.string());
  }
  bool LireChemin(const std::string& chemin) {
    annees = courante = initiale = 0;
    webId = -1;
    for (auto& s : sauvegardees) s = -5;
    return P().LireEntetePartie(chemin, annees, courante, initiale, sauvegardees, webId, true);
  }

  // A refusal of the file the fixture writes, as its box says it: the file named on its own line,
  // then what is wrong in it.
  std::string Refus(const std::string& texte) const {
    return "Le fichier " + (dossier_ / "partie.STN").string() + " n'a pas \u00e9t\u00e9 charg\u00e9.\n" +
           texte;
  }

  fs::path dossier_;
  int annees = 0, courante = 0, initiale = 0, webId = -1;
  SerieAnnuelleEntier sauvegardees{};
};

// Dimensions of a game of 3 years saved in year 2, tags as any text.
std::vector<std::string> Dimensions() {
  return {"NEN", "4", "ANN", "3", "a", "2", "AnneeInitiale", "2020", "liste", "1", "1", "1", "0", "Nom 1"};
}

std::vector<std::string> Fichier(std::vector<std::string> entete) {
  std::vector<std::string> lignes = {"TN9", "Tarnelio"};
  lignes.insert(lignes.end(), entete.begin(), entete.end());
  const auto d = Dimensions();
  lignes.insert(lignes.end(), d.begin(), d.end());
  return lignes;
}

TEST_F(EntetePartieTest, DeliversTheDimensionsAndTheHeaderTexts) {
  const CopiePartie partie;
  P().description[1] = "une autre partie";
  ASSERT_TRUE(Lire(Fichier({"3", "[description3]", "  trois  ", "[scenario]", "Scooters",
                            "[scenarioAvecToutesLesEntreprises]", "2", "!"})));
  EXPECT_EQ(annees, 3);
  EXPECT_EQ(courante, 2);
  EXPECT_EQ(initiale, 2020);
  EXPECT_EQ(sauvegardees[0], 1);
  EXPECT_EQ(sauvegardees[3], 0);
  EXPECT_EQ(sauvegardees[4], -5);  // beyond the game's years: the caller's
  EXPECT_EQ(webId, -1);            // a local game
  EXPECT_EQ(P().description[2], "  trois  ");
  EXPECT_EQ(P().description[1], "");
  EXPECT_TRUE(P().scenarioAvecToutesLesEntreprises);
  EXPECT_TRUE(partie.Identique());  // the game in memory is not touched
  EXPECT_TRUE(messages.empty());

  ASSERT_TRUE(Lire(Fichier({"!"})));  // no edition line: straight to the dimensions
  EXPECT_EQ(annees, 3);
  EXPECT_EQ(P().description[2], "");
  EXPECT_FALSE(P().scenarioAvecToutesLesEntreprises);

  ASSERT_TRUE(Lire(Fichier(
      {"3", "[webIdPartie]", "12", "[description]", "un", "[scenarioAvecToutesLesEntreprises]", "0", "!"})));
  EXPECT_EQ(webId, 12);
  EXPECT_EQ(P().description[0], "un");
  EXPECT_FALSE(P().scenarioAvecToutesLesEntreprises);

  ASSERT_TRUE(LireChemin(test::DonneesTest("partie-2-entreprises-1-annee.STN").string()));
  EXPECT_EQ(annees, 1);
  EXPECT_EQ(initiale, 2024);
  EXPECT_EQ(webId, 42);
  EXPECT_EQ(P().description[2], "\u00c9t\u00e9 2024");
}

// A path that opens but cannot be read (a folder, an I/O error), or a named pipe (never opened,
// since that waits for a writer), is refused with the reader's message, and the header texts, the
// flag and the caller's values stay as they were.
TEST_F(EntetePartieTest, FolderGivenAsAGameFileIsRefusedAndChangesNothing) {
  const test::TubeNomme tube("x.STN");
  for (const std::string& chemin : {dossier_.string(), tube.Chemin()}) {
    SCOPED_TRACE(chemin);
    messages.clear();
    P().description[0] = "gard\u00e9e";
    P().scenarioAvecToutesLesEntreprises = true;
    EXPECT_FALSE(LireChemin(chemin));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].titre, "Erreur fichier de sauvegarde");
    // What stands there, never a file read in part.
    EXPECT_NE(messages[0].texte.find("pas un fichier"), std::string::npos) << messages[0].texte;
    EXPECT_EQ(P().description[0], "gard\u00e9e");
    EXPECT_TRUE(P().scenarioAvecToutesLesEntreprises);
    EXPECT_EQ(annees, 0);
    EXPECT_EQ(webId, -1);
    EXPECT_EQ(sauvegardees[0], -5);
  }
}

// A file of no byte and one past the largest a reader takes: the header reader and the loader each
// say what is wrong with the file (empty; too large, with its size and the limit), nothing else.
TEST_F(EntetePartieTest, AnEmptyOrOversizedFileSaysWhatIsWrongWithIt) {
  struct Cas {
    const char* nom;
    std::uintmax_t taille;
    std::string texte;  // the whole message
  };
  const Cas cas[] = {
      {"empty", 0, "Fichier invalide : il est vide (0 octet), ce n'est pas une partie enregistr\u00e9e."},
      {"one byte too large", TAILLE_MAX_FICHIER_LU + 1,
       "Fichier invalide : il fait 67 108 865 octets, plus que les 67 108 864 octets (64 Mio) qu'un fichier "
       "du "
       "jeu peut faire ; il n'a pas \u00e9t\u00e9 lu."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const fs::path chemin = dossier_ / "partie.STN";
    { std::ofstream creer(chemin, std::ios::binary | std::ios::trunc); }
    fs::resize_file(chemin, c.taille);  // without writing its bytes: a sparse file
    messages.clear();
    EXPECT_FALSE(LireChemin(chemin.string()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, Refus(c.texte));
    messages.clear();
    const CopiePartie avant;
    EXPECT_EQ(P().ChargerPartie(chemin.string()), 0);
    EXPECT_TRUE(avant.Identique());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texte, Refus(c.texte));
    EXPECT_EQ(messages[0].titre, "Erreur fichier de sauvegarde");
  }
}

TEST_F(EntetePartieTest, UnknownFieldsAndFilesThatBreakOff) {
  // A tag in another case stops the reading; what came before it stays delivered.
  EXPECT_FALSE(Lire(Fichier({"3", "[description2]", "deux", "[WebIdPartie]", "12", "!"})));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, Refus("Champs \u00ab [WebIdPartie] \u00bb inconnu (ligne 6)"));
  EXPECT_EQ(messages[0].titre, "Erreur fichier de sauvegarde");
  EXPECT_EQ(P().description[1], "deux");
  EXPECT_EQ(annees, 0);

  // A file of no byte at all says so.
  messages.clear();
  EXPECT_FALSE(Lire({}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte,
            Refus("Fichier invalide : il est vide (0 octet), ce n'est pas une partie enregistr\u00e9e."));

  // Dimensions that break off or leave the tables are not delivered at all.
  messages.clear();
  std::vector<std::string> coupe = Fichier({"!"});
  coupe.resize(coupe.size() - 3);
  std::vector<std::string> onzeAnnees = Fichier({"!"});
  onzeAnnees[6] = "11";
  for (const auto& lignes : {coupe, onzeAnnees}) {
    EXPECT_FALSE(Lire(lignes));
    EXPECT_EQ(annees, 0);
    EXPECT_EQ(courante, 0);
    EXPECT_EQ(sauvegardees[0], -5);
  }
  EXPECT_TRUE(messages.empty());

  // A file that does not open changes nothing but the scenario flag.
  P().description[0] = "gard\u00e9e";
  P().scenarioAvecToutesLesEntreprises = true;
  EXPECT_FALSE(LireChemin((dossier_ / "absente.STN").string()));
  EXPECT_EQ(P().description[0], "gard\u00e9e");
  EXPECT_FALSE(P().scenarioAvecToutesLesEntreprises);
}

TEST_F(EntetePartieTest, AnOpeningThatLoadsNothingPutsTheGamesHeaderTextsBack) {
  P().description[0] = "la partie en cours";
  const Persistence::Entete avant = P().EnteteCourante();
  ASSERT_TRUE(Lire(
      Fichier({"3", "[description1]", "une autre partie", "[scenarioAvecToutesLesEntreprises]", "1", "!"})));
  EXPECT_EQ(P().description[0], "une autre partie");
  P().RestaurerEntete(avant);
  EXPECT_EQ(P().description[0], "la partie en cours");
  EXPECT_FALSE(P().scenarioAvecToutesLesEntreprises);
  EXPECT_EQ(Ecrire().find("une autre partie"), std::string::npos);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
