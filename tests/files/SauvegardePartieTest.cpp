// The game writer: a small game against a hand-checked file, the shape of larger games, and
// saves that fail without harming the previous file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/Persistence.h"
#include "files/SavedGameFormat.h"
#include "tests/support/DisquePlein.h"
#include "tests/support/DroitsOrdinaires.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LireOctets.h"

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

// The stream is a temporary, so the bytes are flushed and the file closed when the statement ends;
// binary mode keeps each CR LF as given on every platform.
void EcrireFichierExistant(const fs::path& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

// The file's lines, each without its CR LF.
// The names in a folder, in order.
std::vector<std::string> NomsDansDossier(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(dossier))
    noms.push_back(entree.path().filename().string());
  // A directory iterator gives its entries in no fixed order; sorting lets the tests compare with
  // a literal list.
  std::sort(noms.begin(), noms.end());
  return noms;
}

// Cuts at each CR LF only: a lone LF stays inside its line, and text after the last CR LF is
// dropped. So "a\r\n\r\nb" gives "a" and "", and the tests that need every byte also compare the
// whole text.
std::vector<std::string> Lignes(const std::string& octets) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  for (std::size_t fin; (fin = octets.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(octets.substr(debut, fin - debut));
  return lignes;
}

class SauvegardePartieTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Only what the test sets below goes into the file, whatever the start-up values become.
    for (Famille f : {Famille::Dimension, Famille::Decision, Famille::Animateur, Famille::SousTraitance,
                      Famille::Parametre, Famille::OptionRegle, Famille::OptionRapport, Famille::Courbe,
                      Famille::Serie, Famille::Personnalisation, Famille::Suivi, Famille::Web})
      RemettreAZero(f);
    // These come after the loop, which would clear any of them that belongs to its families.
    EditionCode = 3;
    SiteVersion = "1.0.0";
    webIdPartie = -1;
    MontantRDMaxAnnuel = -1.0;
    ModuleSaisiesAnimateur = ModuleEtudes = ModuleEtudesMarche = 1;
    Persistence::Liberer();

    // Several checkouts may run these tests at once: each run takes a folder of its own.
    dossier_ = fs::temp_directory_path() / (std::string("tn-sauvegarde-") +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                            "-" + std::to_string(std::random_device{}()));
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    // The name carries no extension: the save adds ".STN", which gives the path of Cible().
    NomFichierPartie = (dossier_ / "Partie").string();
  }

  // The owner's rights come back first, since a test that stopped early may leave the folder
  // read-only and its files could not then be removed. The error_code forms keep a failed clean-up
  // from throwing.
  void TearDown() override {
    std::error_code ignore;
    fs::permissions(dossier_, fs::perms::owner_all, ignore);
    fs::remove_all(dossier_, ignore);
    // Tests install error handlers that capture a local vector by reference; none may be called
    // once the test body has ended.
    Persistence::Liberer();
    GameFixture::TearDown();
  }

  fs::path Cible() const { return dossier_ / "Partie.STN"; }

  // Two firms, one year played, something in every section of the file.
  void ConstruirePartieDeReference(Persistence& persistence) {
    // Firms are indexed from 0 and years from 0 to NombreAnnees, where 0 is the year before the
    // first: here index 1 is 2024 and index 0 is 2023. The byte-for-byte test compares with a
    // stored file, so changing any value written here means changing that file too.
    NombreEntreprises = 2;
    NombreAnnees = 1;
    AnneeCourante = 1;
    AnneeInitiale = 2024;
    OrdresEnregistres[0] = OrdresEnregistres[1] = 1;
    webIdPartie = 42;
    scenario = "Scooters";
    persistence.description[0] = "Partie d'essai";
    persistence.description[2] = "\u00c9t\u00e9 2024";
    persistence.scenarioAvecToutesLesEntreprises = true;
    NomEntreprise[0] = "H\u00e9lios";
    // Texts are UTF-8 in memory and Windows-1252 in the file, so the euro sign goes from three
    // bytes to one, 0x80.
    NomEntreprise[1] = "Z\u00e9phyr \u20ac";

    QPA[0][1] = 1500000.0f;
    PVA[0][1] = 0.25f;
    // Unlike 0.25, 0.1 has no exact binary value, so its text depends on how the writer rounds.
    PBA[0][1] = 0.1f;
    SAL[0][1] = 1234570.0f;  // seven digits whose six-digit text reads back whole: 1.23457e+06
    RD[0][1] = 0.01f;
    LIC[0][1] = 3.0f;
    EMB[0][1] = 123456.0f;
    RESPREV[0][1] = 5000.0f;   // the forecast of the result goes under "CA Previsionnel"
    CAPREV[0][1] = 200000.0f;  // and that of turnover under "Resultat Previsionnel"
    QPA[1][0] = 100.0f;
    QPB[1][1] = 1500.0f;
    DividendeSaisi[1][1] = 2500.0f;
    ETUDE_VENTE[1][1] = 1.0f;
    PrimeAnnuelleSaisie[1][1] = 0.0123f;

    CHARGEEXCEPTIONNELLEDESCRIPTION[0][1][1] = "Incendie";
    CHARGEEXCEPTIONNELLEMONTANT[0][1][1] = 20000.0f;
    PRODUITEXCEPTIONNELDESCRIPTION[1][1][2] = "Subvention";
    PRODUITEXCEPTIONNELMONTANT[1][1][2] = 7500.5f;
    COMMENTAIRE_PONCTUEL[0][1] = "Bonne ann\u00e9e\r\n\u00e0 tous";
    RessourceExceptionnellePropreDescription[1][1] = "Apport";
    RessourceExceptionnellePropreMontant[1][1] = 50000.0f;

    // The indices are buyer, seller, year. The animator takes the index after the last firm, 2 in
    // this game, and so moves with NombreEntreprises.
    AchatSsTraitA[0][1][1] = 100.0f;  // firm 1 buys 100 A from firm 2
    PrixSsTraitA[0][1][1] = 12.5f;
    AchatSsTraitC[2][0][1] = 40.0f;  // the animator buys 40 C from firm 1
    PrixSsTraitC[2][0][1] = 99.99f;

    QMAXSIM = 1000.0f;
    TAUXDINTERET = 0.05f;
    CAPITAL_INITIAL = 1000000.0f;
    NomProduitA = "V\u00e9lo";
    NomProduitB = "Trottinette";
    RapportPartsMarche = 1;
    PondSatisfActionnairesBenef = 2.7f;
    PondSatisfActionnairesResMoyen = 3.0f;
    NomSalarie = "ouvriers";
    autoriseSousTraitance = 1;
    PrimeDeLicenciement = 3;
    PONDSUBSTITUTAB = 50;

    Demande[0][1] = 5000.0f;
    Demande[3][10] = 7.0f;
    PrixMoyensTheoriques[0][1] = 30.0f;
    PonderationRigidite[2][5] = 0.5f;
    PonderationPrix[1][1] = 1.0f;
    PonderationCommunication[0][0] = 2.0f;
    PonderationQl[2][10] = 0.3f;
    const float rendements[5] = {1.0f, 0.95f, 0.9f, 0.85f, 0.8f};
    std::copy(std::begin(rendements), std::end(rendements), contrend);

    InfoEntreprise[0] = "Fabricant de v\u00e9los";
    CouleurEntreprise[0] = 0x0000FF;
    CouleurEntreprise[1] = 0xFFFFFFFF;
    StyleEntreprise[1] = 2;
    persistence.services.GetMonnaieCourante = [] { return 2; };
    persistence.services.GetMonnaieReference = [] { return -1; };

    experienceOuvrier[1] = 1.05f;
    HausseSalaireEsperee[1] = 0.02f;
    for (float& semaines : SemainesTravailAnnuel) semaines = 47.0f;
    DureeTravailHebdo = 4.7f;
    DelaiPaiementClients[1] = 60.0f;
    DelaiPaiementFournisseurs[1] = 90.0f;
    conjoncture[1] = "Reprise lente";
    // Index 2 lies beyond this one-year game, yet the series are written at full length whatever
    // NombreAnnees is. The arrow has no Windows-1252 code, so this text also exercises a character
    // that the file's encoding cannot hold.
    conjoncture[2] = "Crise \u2192 fin";
    PONDCLIMATSAL[1] = 1.0f;
  }

  fs::path dossier_;
};

// Compares line by line first, so that a failure names the first line that differs, then as whole
// text, which also covers what Lignes drops. The later checks read the reference itself, so that a
// wrongly regenerated file does not pass merely because the writer agrees with it.
TEST_F(SauvegardePartieTest, SmallGameMatchesTheHandCheckedFileByteForByte) {
  Persistence& persistence = Persistence::Instance();
  ConstruirePartieDeReference(persistence);
  std::vector<std::string> erreurs;
  persistence.services.Erreur = [&](const std::string& ligne) { erreurs.push_back(ligne); };

  ASSERT_EQ(persistence.SauvegarderPartie(), 1);
  const std::string ecrit = test::LireOctets(Cible());
  const std::string attendu = test::LireOctets(fs::path(TN_TEST_DATA) / "partie-2-entreprises-1-annee.STN");
  ASSERT_FALSE(attendu.empty());
  const std::vector<std::string> lignesEcrites = Lignes(ecrit);
  const std::vector<std::string> lignesAttendues = Lignes(attendu);
  // Stops at the shorter of the two files to stay in range; the difference in length is reported
  // just after.
  for (std::size_t i = 0; i < std::min(lignesEcrites.size(), lignesAttendues.size()); ++i)
    ASSERT_EQ(lignesEcrites[i], lignesAttendues[i]) << "line " << i + 1;
  EXPECT_EQ(lignesEcrites.size(), lignesAttendues.size());
  EXPECT_EQ(ecrit, attendu);
  EXPECT_TRUE(erreurs.empty());

  // What the reference promises, checked on its own bytes: Windows-1252 tags, CR LF everywhere.
  EXPECT_NE(attendu.find("\r\n[ANN - Nombre d'ann\xE9"
                         "es max.]\r\n1\r\n"),
            std::string::npos);
  EXPECT_NE(attendu.find("\r\nComentaire ponctuel\r\nBonne ann\xE9"
                         "e  \xE0 tous\r\n"),
            std::string::npos);
  EXPECT_EQ(attendu.substr(attendu.size() - 11), "[--fin--]\r\n");
  // Ten more than LignesAttendues(2, 1, 33), which gives 1119: that count assumes the short header
  // of a local game without scenario or descriptions.
  EXPECT_EQ(Lignes(attendu).size(), 1129u);
  // As many LF as there are CR LF pairs, each after a CR, means that no line ends in a bare LF.
  std::size_t lf = 0;
  for (std::size_t i = 0; i < attendu.size(); ++i)
    if (attendu[i] == '\n') {
      EXPECT_EQ(attendu[i - 1], '\r');
      ++lf;
    }
  EXPECT_EQ(lf, 1129u);
  // A firm: its title, then two years, each a year line and a block of 124 lines.
  const auto titre = [&](int e) {
    const std::string ligne = std::string(
                                  "[-------Donn\xE9"
                                  "es feuille d'ordre entreprise num\xE9"
                                  "ro ") +
                              std::to_string(e) + " --------------------]";
    return std::find(lignesAttendues.begin(), lignesAttendues.end(), ligne) - lignesAttendues.begin();
  };
  EXPECT_EQ(titre(2) - titre(1), 1 + 2 * (1 + 124));
  EXPECT_EQ(lignesAttendues[titre(1) + 1],
            "[------- Donn\xE9"
            "es ann\xE9"
            "e 2023 --------------------]");

  // Saving again without a change gives the same file.
  ASSERT_EQ(persistence.SauvegarderPartie(), 1);
  EXPECT_EQ(test::LireOctets(Cible()), ecrit);
  EXPECT_EQ(NomsDansDossier(dossier_), std::vector<std::string>{"Partie.STN"});  // no temporary file left
}

// Lines a game of these dimensions takes, counted from the layout of the file.
std::size_t LignesAttendues(int entreprises, int annees, int variables) {
  const int annes = annees + 1;
  const int sousTraitance = 4 + 6 * (entreprises + 1);
  const int bloc = 2 * variables + 1 + 24 + 2 + sousTraitance + 8 + 1;
  const int entete = 4, dimensions = 2 * 4 + 1 + annes + entreprises;
  const int firmes = entreprises * (1 + annes * (1 + bloc));
  const int animateur = 1 + annes * sousTraitance;
  const int variablesDuJeu = 1 + 2 * 72 + 1, courbes = 7 + 44 + 5 * 33 + 5;
  const int personnalisation = 1 + 6 * entreprises + 4 + 1, series = 14 * 12 + 2;
  return static_cast<std::size_t>(entete + dimensions + firmes + animateur + variablesDuJeu + courbes +
                                  personnalisation + series);
}

TEST_F(SauvegardePartieTest, FileShapeFollowsTheDimensionsAndTheModuleSwitches) {
  struct Cas {
    int entreprises, annees;
    Drapeau saisiesAnimateur;
    int variables;
  };
  // The second case turns the animator's entries off, which leaves 30 variables instead of 33 and
  // so takes 6 lines from each firm's year. The third has no year to play and still writes index
  // 0.
  for (const Cas& c : {Cas{10, 3, 1, 33}, Cas{2, 10, 0, 30}, Cas{5, 0, 1, 33}}) {
    SCOPED_TRACE(::testing::Message() << c.entreprises << " firms, " << c.annees << " years");
    ModuleSaisiesAnimateur = c.saisiesAnimateur;
    Persistence::Liberer();
    NombreEntreprises = c.entreprises;
    NombreAnnees = c.annees;
    AnneeInitiale = 2020;
    std::ostringstream flux;
    Persistence::Instance().EcrirePartie(flux);
    const std::vector<std::string> lignes = Lignes(flux.str());
    EXPECT_EQ(lignes.size(), LignesAttendues(c.entreprises, c.annees, c.variables));

    // A local game without scenario nor descriptions has a header of four lines.
    EXPECT_EQ(lignes[3], "!");
    // Every sub-contracting block lists the firms and the animator as sellers.
    int blocs = 0;
    for (std::size_t i = 0; i + 1 < lignes.size(); ++i)
      if (lignes[i] == stn::LIBELLE_NOMBRE_SOUS_TRAITANTS) {
        EXPECT_EQ(lignes[i + 1], std::to_string(c.entreprises + 1));
        ++blocs;
      }
    // Each firm has one block a year and the animator has his own: 11 * 4 = 44 for 10 firms and 3
    // years.
    EXPECT_EQ(blocs, (c.entreprises + 1) * (c.annees + 1));
    // Year index 0 carries the year before the first one.
    EXPECT_EQ(lignes[4 + 2 * 4 + 1 + c.annees + 1 + c.entreprises + 1],
              "[------- Donn\xE9"
              "es ann\xE9"
              "e 2019 --------------------]");
  }
}

TEST_F(SauvegardePartieTest, NonFiniteValueIsWrittenZeroAndLogged) {
  NombreEntreprises = 2;
  NombreAnnees = 1;
  QPA[1][1] = std::numeric_limits<float>::quiet_NaN();
  CAPITAL_INITIAL = std::numeric_limits<float>::infinity();
  DureeTravailHebdo = -std::numeric_limits<float>::infinity();
  Persistence& persistence = Persistence::Instance();
  std::vector<std::string> erreurs;
  persistence.services.Erreur = [&](const std::string& ligne) { erreurs.push_back(ligne); };

  ASSERT_EQ(persistence.SauvegarderPartie(), 1);
  const std::string octets = test::LireOctets(Cible());
  // The line ends around the word limit the search to a value alone on its line; a label or a name
  // that contains these letters does not count.
  EXPECT_EQ(octets.find("\nnan\r"), std::string::npos);
  EXPECT_EQ(octets.find("\ninf\r"), std::string::npos);
  EXPECT_NE(octets.find("[CAPITAL]\r\n0\r\n"), std::string::npos);
  EXPECT_NE(octets.find("[DureeTravailHebdo]\r\n0\r\n0\r\n"), std::string::npos);
  // One message for the quantity, one for the capital, and eleven for the weekly time, a single
  // variable written once for each of the eleven slots of a series. They come in file order:
  // firms, parameters, series.
  ASSERT_EQ(erreurs.size(), 2u + 11u);
  EXPECT_NE(erreurs[0].find("Quantite de produit A"), std::string::npos);
  EXPECT_NE(erreurs[1].find("[CAPITAL]"), std::string::npos);
  EXPECT_NE(erreurs[2].find("[DureeTravailHebdo]"), std::string::npos);
}

// The blocks share one target: the file made in the second stays for the next two, so each must
// put back what it changed, or the following save would fail for the wrong reason.
TEST_F(SauvegardePartieTest, FailedSaveReturnsZeroAndLeavesThePreviousFileUntouched) {
  NombreEntreprises = 2;
  NombreAnnees = 1;
  const std::string precedent = "TN9\r\nune sauvegarde plus ancienne\r\n";
  Persistence& persistence = Persistence::Instance();

  {
    SCOPED_TRACE("a folder that does not exist");
    NomFichierPartie = (dossier_ / "absent" / "Partie").string();
    EXPECT_EQ(persistence.SauvegarderPartie(), 0);
    EXPECT_FALSE(fs::exists(dossier_ / "absent"));
    NomFichierPartie = (dossier_ / "Partie").string();
  }
  {
    SCOPED_TRACE("a file marked read-only");
    EcrireFichierExistant(Cible(), precedent);
    // Replacing a file by renaming another over it needs rights on the folder, not on the file, so
    // the refusal has to come from the file's own read-only mark.
    fs::permissions(Cible(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(persistence.SauvegarderPartie(), 0);
    EXPECT_EQ(test::LireOctets(Cible()), precedent);
    fs::permissions(Cible(), fs::perms::owner_read | fs::perms::owner_write);
  }
  {
    SCOPED_TRACE("the system cannot put the new file on the disk");
    DefinirSynchronisationDeTest([](const fs::path&) { return false; });
    EXPECT_EQ(persistence.SauvegarderPartie(), 0);
    // The replacement stays in force until it is cleared, and would make later saves fail as well.
    DefinirSynchronisationDeTest({});
    EXPECT_EQ(test::LireOctets(Cible()), precedent);
    EXPECT_EQ(NomsDansDossier(dossier_), std::vector<std::string>{"Partie.STN"});
  }
  {
    SCOPED_TRACE("a full disk: every write to the temporary file fails");
    int sauve = -1;
    {
      // The simulated full disk lasts as long as this object, so the inner scope ends it before
      // the files are read back. Without the check that it is active, a save on an ordinary disk
      // would be judged instead.
      test::DisquePlein plein;
      ASSERT_TRUE(plein.Actif());
      sauve = persistence.SauvegarderPartie();
    }
    EXPECT_EQ(sauve, 0);
    EXPECT_EQ(test::LireOctets(Cible()), precedent);
    EXPECT_EQ(NomsDansDossier(dossier_), std::vector<std::string>{"Partie.STN"});
  }
}

TEST_F(SauvegardePartieTest, AGameOpenedUnderALowerCaseExtensionIsSavedBackIntoItsFile) {
  NombreEntreprises = 2;
  NombreAnnees = 1;
  const fs::path minuscule = dossier_ / "Partie.stn";
  EcrireFichierExistant(minuscule.string(), "TN9\r\nune sauvegarde plus ancienne\r\n");
  // The target is the file already there under the same name, whatever the case of its extension;
  // writing "Partie.STN" beside it would leave two files for one game.
  EXPECT_EQ(CibleSauvegarde(NomFichierPartie), minuscule);
  ASSERT_EQ(Persistence::Instance().SauvegarderPartie(), 1);
  EXPECT_FALSE(fs::exists(dossier_ / "Partie.STN"));
  EXPECT_EQ(test::LireOctets(minuscule.string()).rfind("TN9\r\n", 0), 0u);
  // The old content starts with "TN9" too, so only this text, absent from it, shows that the game
  // was really written.
  EXPECT_NE(test::LireOctets(minuscule.string()).find("Tarnelio"), std::string::npos);

  // Another game whose name merely starts the same is not taken for it.
  NomFichierPartie = (dossier_ / "Part").string();
  EXPECT_EQ(CibleSauvegarde(NomFichierPartie), dossier_ / "Part.STN");
}

// A file name may be as long as the system allows (255 bytes): no name is derived from it for the
// temporary file, so such a game saves back and opens again.
TEST_F(SauvegardePartieTest, AGameWithTheLongestFileNameSavesBackAndOpensAgain) {
  Persistence& persistence = Persistence::Instance();
  ConstruirePartieDeReference(persistence);
  std::ostringstream attendu;
  persistence.EcrirePartie(attendu);
  // At 252 bytes a suffix of up to three more would still fit, at 255 none would. The name is all
  // "n", one byte each, so characters and bytes agree.
  for (const std::size_t longueur : {252u, 255u}) {
    SCOPED_TRACE(longueur);
    const std::string nom(longueur - 4, 'n');  // with ".STN"
    NomFichierPartie = (dossier_ / nom).string();
    const fs::path cible = dossier_ / (nom + ".STN");
    ASSERT_EQ(persistence.SauvegarderPartie(), 1);
    ASSERT_EQ(persistence.SauvegarderPartie(), 1);  // over the file it wrote
    EXPECT_EQ(test::LireOctets(cible), attendu.str());
    // Loading and then writing must give the same text as before the save: whatever the file
    // carries survives the round trip.
    ASSERT_EQ(persistence.ChargerPartie(cible.string()), 1);
    std::ostringstream relu;
    persistence.EcrirePartie(relu);
    EXPECT_EQ(relu.str(), attendu.str());
    fs::remove(cible);
    // Also shows that neither save left a temporary file, and lets the next length start from an
    // empty folder.
    EXPECT_TRUE(fs::is_empty(dossier_));
  }
}

TEST_F(SauvegardePartieTest, SaveIntoAReadOnlyFolderReturnsZero) {
  NombreEntreprises = 2;
  NombreAnnees = 1;
  const std::string precedent = "TN9\r\nune sauvegarde plus ancienne\r\n";
  EcrireFichierExistant(Cible(), precedent);
  Persistence& persistence = Persistence::Instance();
  {
    // Without the write right no file can be created or renamed here, while the previous one can
    // still be reached and read.
    fs::permissions(dossier_, fs::perms::owner_read | fs::perms::owner_exec);
    {
      const test::DroitsOrdinaires droits;  // root too meets the folder's rights
      EXPECT_EQ(persistence.SauvegarderPartie(), 0);
    }
    fs::permissions(dossier_, fs::perms::owner_all);
    EXPECT_EQ(test::LireOctets(Cible()), precedent);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
