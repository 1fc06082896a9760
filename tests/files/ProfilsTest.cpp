// Ranking-profile files: the list saved and read back, added or in place of the list, and files
// that leave the list as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/Persistence.h"
#include "model/Profil.h"
#include "model/Utf8.h"
#include "tests/files/PersistenceFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;
using test::JoindreCRLF;
using test::LignesCRLF;
using test::LireFichierTest;

Profil Exemple(const std::string& titre, int decalage) {
  Profil p;
  p.titre = titre;
  p.nombreAnnees = 2 + decalage;
  for (int j = 0; j < NB_CRITERES_PROFIL; ++j) {
    p.criteres[j] = j < 6 ? (j * 5 + decalage) % NB_CRITERES_CLASSEMENT : CRITERE_VIDE;
    p.ponderations[j] = 1 + (j + decalage) % 5;
  }
  return p;
}

class ProfilsTest : public test::PersistenceFixture {
 protected:
  void SetUp() override {
    PersistenceFixture::SetUp();
    dossier_ = fs::temp_directory_path() / ("tn-profils-" + std::to_string(std::random_device{}()));
    fs::create_directories(dossier_);
    FichierProfils = (dossier_ / "profils_de_classement.PTN").string();
    Profils().clear();
  }
  void TearDown() override {
    Profils().clear();
    std::error_code ignore;
    fs::remove_all(dossier_, ignore);
    PersistenceFixture::TearDown();
  }

  int Charger(const std::string& octets, bool vider) {
    std::istringstream flux(octets);
    return P().ChargerProfils(flux, vider);
  }

  fs::path dossier_;
};

TEST_F(ProfilsTest, SavedListReadsBackAddedOrInPlace) {
  ASSERT_EQ(P().SauvegarderProfils(), 1);
  EXPECT_EQ(LignesCRLF(LireFichierTest(FichierProfils)),
            (std::vector<std::string>{"TN9", "Tarnelio 1.0.0", "!", "nombre de profils", "0"}));

  const std::vector<Profil> liste = {Exemple(" Rentabilit\u00e9 ", 0), Exemple("", 3), Exemple("Social", 1)};
  Profils() = liste;
  ASSERT_EQ(P().SauvegarderProfils(), 1);
  const std::vector<std::string> lignes = LignesCRLF(LireFichierTest(FichierProfils));
  ASSERT_EQ(lignes.size(), 5u + 45u * 3u);
  EXPECT_EQ(lignes[5], "profil numero 0");
  EXPECT_EQ(lignes[7], " Rentabilit\xE9 ");
  EXPECT_EQ(lignes[5 + 45 + 2], "");
  EXPECT_EQ(lignes[5 + 45 * 2 + 5], "numero variable du critere 0");
  EXPECT_EQ(lignes[5 + 45 * 2 + 7], "ponderation du critere 0");

  ASSERT_EQ(P().ChargerProfils(true), 1);
  EXPECT_EQ(Profils(), liste);
  ASSERT_EQ(P().ChargerProfils(false), 1);
  ASSERT_EQ(Profils().size(), 6u);
  EXPECT_EQ(Profils()[3], liste[0]);  // appended after the list, titles repeated

  // A file of another first line that the game files accept.
  std::vector<std::string> b2b = lignes;
  b2b[0] = "TNB2B";
  ASSERT_EQ(Charger(JoindreCRLF(b2b), true), 1);
  EXPECT_EQ(Profils(), liste);
  EXPECT_TRUE(messages.empty());
}

// A title longer than a line of the file is cut when written, so that the file always loads.
TEST_F(ProfilsTest, TitlesAtAndBeyondTheirCapacityLoadAndWriteBackTheSameBytes) {
  for (const std::size_t longueur : {CAPACITE_TEXTE_LIBRE, CAPACITE_TEXTE_LIBRE + 1, std::size_t{1500}}) {
    SCOPED_TRACE(longueur);
    std::string titre;
    for (std::size_t i = 0; i < longueur; ++i) titre += "\u00e9";
    Profils() = {Exemple(titre, 0)};
    ASSERT_EQ(P().SauvegarderProfils(), 1);
    const std::string premier = LireFichierTest(FichierProfils);
    ASSERT_EQ(P().ChargerProfils(true), 1);
    ASSERT_EQ(Profils().size(), 1u);
    EXPECT_EQ(utf8::NombreCaracteres(Profils()[0].titre), CAPACITE_TEXTE_LIBRE);
    EXPECT_EQ(Profils()[0].titre.substr(0, 2), "\u00e9");
    ASSERT_EQ(P().SauvegarderProfils(), 1);
    EXPECT_EQ(LireFichierTest(FichierProfils), premier);
  }
}

TEST_F(ProfilsTest, UnknownCriterionBecomesAnEmptySlot) {
  Profils() = {Exemple("un", 0)};
  ASSERT_EQ(P().SauvegarderProfils(), 1);
  std::vector<std::string> lignes = LignesCRLF(LireFichierTest(FichierProfils));
  lignes[5 + 5 + 4 * 1 + 1] = "34";  // slot 1
  lignes[5 + 5 + 4 * 2 + 1] = "-7";  // slot 2
  lignes[5 + 5 + 4 * 3 + 1] = "33";  // slot 3, the last criterion
  ASSERT_EQ(Charger(JoindreCRLF(lignes), true), 1);
  ASSERT_EQ(Profils().size(), 1u);
  EXPECT_EQ(Profils()[0].criteres[0], 0);
  EXPECT_EQ(Profils()[0].criteres[1], CRITERE_VIDE);
  EXPECT_EQ(Profils()[0].criteres[2], CRITERE_VIDE);
  EXPECT_EQ(Profils()[0].criteres[3], 33);
}

// A weight the window cannot set (its up and down buttons hold it to 1 to 5) is refused with its
// line, whichever profile and slot it stands in; the weights at the bounds load.
TEST_F(ProfilsTest, AWeightOutsideTheWindowsRangeIsRefusedWithItsLine) {
  Profils() = {Exemple("un", 0), Exemple("deux", 1)};
  ASSERT_EQ(P().SauvegarderProfils(), 1);
  const std::vector<std::string> lignes = LignesCRLF(LireFichierTest(FichierProfils));
  const std::vector<Profil> liste = Profils();
  struct Cas {
    int profil, slot;
    const char* poids;
  };
  for (const Cas c : {Cas{0, 0, "0"}, Cas{0, 9, "6"}, Cas{1, 4, "2147483647"}, Cas{1, 9, "-2147483648"}}) {
    SCOPED_TRACE(c.poids);
    // Line numbers from 1: five header lines, then per profile five lines and four per slot.
    const int ligne = 5 + c.profil * (5 + 4 * NB_CRITERES_PROFIL) + 5 + 4 * c.slot + 4;
    std::vector<std::string> autre = lignes;
    ASSERT_EQ(autre[static_cast<std::size_t>(ligne - 2)], "ponderation du critere " + std::to_string(c.slot));
    autre[static_cast<std::size_t>(ligne - 1)] = c.poids;
    messages.clear();
    EXPECT_EQ(Charger(JoindreCRLF(autre), true), 0);
    EXPECT_EQ(Profils(), liste);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].titre, "Erreur fichier de profils");
    EXPECT_EQ(messages[0].texte, "Le fichier de profils est refusé : la pondération de la ligne " +
                                     std::to_string(ligne) + " vaut " + c.poids +
                                     ", hors des limites (1 à 5). Aucun profil n'a été chargé.");
  }
  std::vector<std::string> bornes = lignes;
  bornes[13] = "1";
  bornes[17] = "5";
  messages.clear();
  ASSERT_EQ(Charger(JoindreCRLF(bornes), true), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Profils()[0].ponderations[0], 1);
  EXPECT_EQ(Profils()[0].ponderations[1], 5);
}

TEST_F(ProfilsTest, BadFilesLeaveTheListUntouched) {
  Profils() = {Exemple("un", 0), Exemple("deux", 1)};
  ASSERT_EQ(P().SauvegarderProfils(), 1);
  const std::vector<std::string> lignes = LignesCRLF(LireFichierTest(FichierProfils));
  const std::vector<Profil> liste = Profils();

  std::vector<std::string> autre = lignes;
  autre[0] = "TN8";
  ASSERT_EQ(Charger(JoindreCRLF(autre), true), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].titre, "Erreur de version");
  EXPECT_EQ(messages[0].texte, "Cette sauvegarde n'est pas compatible Tarnelio TN9 ! (version = TN8 )");
  EXPECT_EQ(Profils(), liste);
  // An English session reads it in English.
  DefinirSourceTextes(test::TextesFichiers("en"));
  messages.clear();
  ASSERT_EQ(Charger(JoindreCRLF(autre), true), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].titre, "Version error");
  EXPECT_EQ(messages[0].texte, "This file is not compatible with Tarnelio TN9! (version = TN8)");
  DefinirSourceTextes(test::TextesFichiers("fr"));
  messages.clear();
  // A long first line is quoted short.
  messages.clear();
  autre[0] = std::string(999, 'x');
  ASSERT_EQ(Charger(JoindreCRLF(autre), true), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].texte, "Cette sauvegarde n'est pas compatible Tarnelio TN9 ! (version = " +
                                   std::string(40, 'x') + "\u2026 )");
  EXPECT_EQ(Profils(), liste);

  // Every cut of the file, and counts it does not hold.
  for (std::size_t n = 0; n < lignes.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Charger(JoindreCRLF(std::vector<std::string>(lignes.begin(),
                                                           lignes.begin() + static_cast<std::ptrdiff_t>(n))),
                      true),
              0);
    EXPECT_EQ(Profils(), liste);
  }
  for (const char* nombre : {"2147483647", "3", "-1", "deux"}) {
    SCOPED_TRACE(nombre);
    std::vector<std::string> compte = lignes;
    compte[4] = nombre;
    EXPECT_EQ(Charger(JoindreCRLF(compte), false), 0);
    EXPECT_EQ(Profils(), liste);
  }

  // A file that does not open: nothing, not even a message.
  messages.clear();
  FichierProfils = (dossier_ / "absent.PTN").string();
  EXPECT_EQ(P().ChargerProfils(true), 0);
  EXPECT_EQ(Profils(), liste);
  EXPECT_TRUE(messages.empty());

  // A path that opens but cannot be read, or a named pipe (never opened, since that waits for a
  // writer): the unreadable-file message, the list untouched.
  const test::TubeNomme tube("x.PTN");
  for (const std::string& chemin : {dossier_.string(), tube.Chemin()}) {
    SCOPED_TRACE(chemin);
    messages.clear();
    FichierProfils = chemin;
    EXPECT_EQ(P().ChargerProfils(true), 0);
    EXPECT_EQ(Profils(), liste);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].titre, "Erreur fichier de profils");
    EXPECT_NE(messages[0].texte.find("illisible"), std::string::npos) << messages[0].texte;
  }
  FichierProfils = (dossier_ / "absent" / "profils.PTN").string();
  EXPECT_EQ(P().SauvegarderProfils(), 0);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
