/*
 * Checks what starting a new game writes into the global game data and what it leaves alone.
 * Except in the last test, a fixture fixes the year and the catalogue texts, the test prepares the
 * globals, calls InitialiserParametresPartie and reads them back. A table with one column per
 * edition and variant drives the broadest test, where a marker value tells a written item from a
 * kept one. The others cover resets, text lengths, repeated calls and values carried over from the
 * game held before. Since the state is global, whatever stands in it before the call is part of
 * the input.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Defaults.h"
#include "model/GameData.h"
#include "model/Presets.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Remplir;

// A fixed year lets the initial year be compared exactly, whatever the clock says.
constexpr int kAnneeDuJour = 2031;

// A catalogue with the texts the defaults ask for.
std::string Catalogue(const std::string& cle) {
  static const std::map<std::string, std::string> textes = {
      {"calculs_Produit", "Produit"},
      {"calculs_Entreprise", "Entreprise"},
      {"Rapports_RapportNomInvestissementRD", "investissement en R&D"},
      {"Rapports_VosChercheurs", "vos chercheurs"},
      {"Parametre_nom_salarie_defaut", "ouvrier"},
      {"calculs_ChargeExceptionnelle", "charge exceptionnelle"},
      {"calculs_ProduitExceptionnel", "produit exceptionnel"},
      {"calculs_RessourceExceptionnellePropre", "Ressource exceptionnelle propre"},
      {"calculs_RessourceExceptionnelleDette", "Ressource exceptionnelle dette"},
  };
  const auto it = textes.find(cle);
  // An unknown key comes back with a question mark in front, so a default that asks for a text not
  // listed here shows up in the comparison instead of passing as an empty one.
  return it != textes.end() ? it->second : "?" + cle;
}

// Binds the two sources that the defaults draw on, the current year and the translated texts. They
// are bound after the base fixture is set up and released before it is torn down, so no binding
// reaches a later test.
class Defaults : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    DefinirSourceAnnee([] { return kAnneeDuJour; });
    DefinirSourceTextes(Catalogue);
  }
  void TearDown() override {
    // An empty function removes the binding: the clock then gives the year again, and a key stands
    // for its own text.
    DefinirSourceAnnee({});
    DefinirSourceTextes({});
    GameFixture::TearDown();
  }

  // Edition and variant must be set before the call, because the defaults are chosen from them.
  // Tests that call InitialiserParametresPartie directly run on the edition the fixture leaves in
  // place.
  static void NouvellePartie(int edition, int variante) {
    EditionCode = edition;
    VarianteScenario = variante;
    InitialiserParametresPartie();
  }
};

// ---- The value table of the editions, one column per edition and variant ------------------------

// A value the defaults must not write: the item keeps what it held before the call.
constexpr double kInchange = -1e30;
// Written into every row before the call; no row of the table takes this value.
constexpr int kTemoin = 7;

// Gives items of different types one shape: a name for the failure trace and two plain functions
// that read and write the global itself. No value is stored here, so a row shows the item's state
// at the moment it is read.
struct LigneDefaut {
  const char* nom;
  double (*lire)();
  void (*ecrire)(int);
};

// The item is a template argument, not a function parameter, so the lambdas capture nothing and
// can convert to plain function pointers. This works only for objects with static storage, such as
// the globals of the game data.
template <auto& item>
LigneDefaut FaireLigne(const char* nom) {
  using T = std::remove_reference_t<decltype(item)>;
  // Reading widens to double and writing casts to the item's own type. The marker 7 is small and
  // whole, so it survives both ways unchanged in integer and floating items alike.
  return {nom, [] { return static_cast<double>(item); }, [](int v) { item = static_cast<T>(v); }};
}
// Name and item come from the same token, so the name in a failure message cannot drift from the
// item that was read.
#define TN_LIGNE(item) FaireLigne<item>(#item)

// Rows of the table, in its order.
const LigneDefaut kLignes[] = {
    TN_LIGNE(NombreAnnees),
    TN_LIGNE(salaireMin),
    TN_LIGNE(PrimeDeLicenciement),
    TN_LIGNE(MULTIPLICATEURDEMANDE),
    TN_LIGNE(CFixeAdministration),
    TN_LIGNE(PrixEtude),
    TN_LIGNE(QMAXSIM),
    TN_LIGNE(QMAXSOP),
    TN_LIGNE(RENDSIM),
    TN_LIGNE(RENDSOP),
    TN_LIGNE(PRIXSIM),
    TN_LIGNE(PRIXSOP),
    TN_LIGNE(RECHPRODB),
    TN_LIGNE(RECHPRODC),
    TN_LIGNE(CAPITAL_INITIAL),
    TN_LIGNE(RATIODEREVENTE),
    TN_LIGNE(RATIODIVIDENDES),
    TN_LIGNE(VALSTOCKAGEA),
    TN_LIGNE(VALSTOCKAGEB),
    TN_LIGNE(VALSTOCKAGEC),
    TN_LIGNE(MATIEREPREMIERECONSOMMEEPARLOTDEA),
    TN_LIGNE(MATIEREPREMIERECONSOMMEEPARLOTDEB),
    TN_LIGNE(MATIEREPREMIERECONSOMMEEPARLOTDEC),
    TN_LIGNE(PARTDEPUBTHEORIQUEDANSLEPV),
    TN_LIGNE(COEFCOUTDESTOCKAGE),
    TN_LIGNE(TAUXDINTERET),
    TN_LIGNE(CFixeProdA),
    TN_LIGNE(CFixeDistribA),
    TN_LIGNE(CFixeProdB),
    TN_LIGNE(CFixeDistribB),
    TN_LIGNE(CFixeProdC),
    TN_LIGNE(CFixeDistribC),
    TN_LIGNE(PondSatisfActionnairesResMoyen),
    TN_LIGNE(PondSatisfActionnairesVariationResultat),
    TN_LIGNE(MontantRDMaxAnnuel),
    TN_LIGNE(calculInteretsSimplifies),
    TN_LIGNE(determinationDividendesParDirigeants),
    TN_LIGNE(afficherSatisfactionDetailleeActionnaires),
    TN_LIGNE(RapportSupprimerReclamationsOuvriers),
    TN_LIGNE(RapportAfficherSIG),
    TN_LIGNE(RapportInvestissementMaxRD),
    TN_LIGNE(RapportAfficherDecouvertAutorise),
    TN_LIGNE(RapportAfficherScientifique),
    TN_LIGNE(autorisePlacementTresorerie),
    TN_LIGNE(autoriseEmpruntAnnuel),
    TN_LIGNE(etudes_motivation),
    TN_LIGNE(etudes_vente),
};

// Values that every edition gives.
const std::pair<LigneDefaut, double> kCommunes[] = {
    {TN_LIGNE(RATIODIVIDENDES), 0.5},
    {TN_LIGNE(TAUXDIMPOT), 0.33334},
    {TN_LIGNE(PRIXMATIEREPREMIERE), 1},
    {TN_LIGNE(DureeTravailHebdo), 5},
    {TN_LIGNE(PONDSUBSTITUTAB), 0},
    {TN_LIGNE(PONDSUBSTITUTBC), 0},
    {TN_LIGNE(PONDSUBSTITUTAC), 0},
    {TN_LIGNE(PondSatisfActionnairesBenef), 2},
    {TN_LIGNE(PondSatisfActionnairesDividende), 1},
    {TN_LIGNE(PondSatisfActionnairesDividEspere), 2},
    {TN_LIGNE(PondSatisfActionnairesVariationDivid), 1},
    {TN_LIGNE(afficherNoteSatisfactionActionnaires), 0},
    {TN_LIGNE(imprimerScorePrevision), 1},
    {TN_LIGNE(resultatExploitationAfficheDansCompteResultat), 0},
    {TN_LIGNE(RapportPopulariteParMot), 1},
    {TN_LIGNE(RapportPartsMarche), 0},
    {TN_LIGNE(RapportRemplacerIndicationClimatSocial), 0},
    {TN_LIGNE(RapportToujoursAfficherSIG), 0},
    {TN_LIGNE(RapportRHClimatSocialDetaille), 0},
    {TN_LIGNE(autoriseSousTraitance), 0},
    {TN_LIGNE(autorisePrimeAnnuelle), 0},
    {TN_LIGNE(etatsFinanciersEnLigne), 0},
    {TN_LIGNE(afficherRapportVariationTresorerie), 0},
    {TN_LIGNE(AlerteSaisieIncompleteActive), 1},
    {TN_LIGNE(AlerteChargeProduitExceptionnelActive), 1},
};
#undef TN_LIGNE

// Sizes the value array of each column. A column with too many values does not compile, but one
// with too few is silently filled up with zeros, so a new row needs a value at the same position
// in every column.
constexpr int kNbLignes = static_cast<int>(std::size(kLignes));

struct Noms {
  const char* A;
  const char* B;
  const char* C;
};
// The catalogue's word for a product, then a blank and the product's letter.
constexpr Noms kNomsCatalogue = {"Produit A", "Produit B", "Produit C"};

// Economic-situation texts of years 1 and 9.
struct Conj {
  const char* an1;
  const char* an9;
};
constexpr Conj kConjStdV = {"La demande de produits A est en pleine croissance.",
                            "Le produit B semble être en déclin."};
constexpr Conj kConj8V = {"Les ventes de scooters A devraient augmenter légèrement.",
                          "Les ventes de scooters A devraient rester stables. Les ventes de "
                          "scooters B devraient rester stables."};
constexpr Conj kConj9V = {"La demande de Sacs de voyage est en pleine croissance.",
                          "La demande de Valises est en pleine croissance."};
// Columns hold pointers to these constants. They have static storage, so the copies of a column
// that the test framework makes as parameters still point at valid texts.
constexpr const Conj* kConjStd = &kConjStdV;
constexpr const Conj* kConj8 = &kConj8V;
constexpr const Conj* kConj9 = &kConj9V;

// Filled by position, so the order of the fields matters: a field added in the middle shifts all
// the initializers after it, and a number may then land in the wrong one without an error.
struct Colonne {
  const char* nom;
  int edition;
  int variante;
  // Same order as kLignes: position 0 is NombreAnnees, position 14 CAPITAL_INITIAL and position 34
  // MontantRDMaxAnnuel.
  double valeurs[kNbLignes];
  // From the edition's presets: theoretical price of A in year 1, demand of A in year 4 and of B
  // in year 3, experience of seniority 3, machine yield at ages 3 and 4, expected wage rise.
  double prixA1, demandeA4, demandeB3, experience3, contrend3, contrend4, hausseSalaire;
  Noms produits;
  const Conj* conjoncture;  // null: the texts of the game held before are kept

  // Found by the test framework through the argument's type. Without it a failing column would be
  // printed as a dump of its bytes.
  friend void PrintTo(const Colonne& c, std::ostream* os) { *os << c.nom; }
};

// An unchanged entry expects the marker to survive. For Edition1 those are MontantRDMaxAnnuel and
// the two study switches, so all three must still read 7 after the call. Edition9 is the one
// column that gives MontantRDMaxAnnuel a value, 50000.
const Colonne kColonnes[] = {
    {"Edition1",
     1,
     0,
     {10,  8, 6,         100, 200, 200, 300, 1000, 30,  50,  1000, 3000, 1000, 3000,      1000,     0.75,
      0.5, 4, 5,         6,   1,   1,   2,   0.05, 0.1, 0.1, 100,  100,  200,  100,       200,      100,
      3,   1, kInchange, 0,   1,   1,   0,   0,    1,   1,   1,    1,    1,    kInchange, kInchange},
     15,
     3,
     0.3,
     1.05,
     0.97,
     0.95,
     0.05,
     kNomsCatalogue,
     nullptr},
    {"Edition3",
     3,
     0,
     {10,  8, 6,         100, 200, 200, 300, 1000, 30,  50,  1000, 3000, 1000, 3000, 1000, 0.75,
      0.5, 4, 5,         6,   1,   1,   2,   0.05, 0.1, 0.1, 100,  100,  200,  100,  200,  100,
      3,   1, kInchange, 0,   1,   1,   0,   1,    1,   1,   1,    1,    1,    1,    1},
     kInchange,
     3,
     0.3,
     1.05,
     0.9,
     0.8,
     0.05,
     kNomsCatalogue,
     nullptr},
    {"Edition5",
     5,
     0,
     {8,   8, 3,         100, 200, 200, 300, 1000, 30,  50,  1000, 3000, 1000, 3000, 1000, 0.75,
      0.5, 4, 5,         6,   1,   1,   2,   0.05, 0.1, 0.1, 100,  100,  200,  100,  200,  100,
      3,   1, kInchange, 1,   0,   0,   1,   0,    1,   1,   1,    0,    0,    0,    1},
     15,
     3,
     0.3,
     1,
     0.97,
     0.95,
     0,
     kNomsCatalogue,
     kConjStd},
    {"Edition5Variante1",
     5,
     1,
     {8,   10, 6,         100, 1000, 1000, 1000, 2000, 70,  100, 25000, 50000, 20000, 50000, 30000, 0.8,
      0.5, 60, 70,        100, 10,   15,   30,   0.1,  0.1, 0.1, 2000,  1000,  5000,  1000,  10000, 1000,
      3,   1,  kInchange, 1,   0,    0,    1,    0,    0,   0,   1,     0,     0,     0,     1},
     110,
     7,
     1,
     1,
     0.95,
     0.9,
     0,
     {"A Savon Bio", "B  Liq. Vaiss", "C Veraruv"},
     nullptr},
    {"Edition5Variante2",
     5,
     2,
     {10,  80, 6,         1000, 5000, 5000, 2500, 5000, 50,  60,  50000, 100000, 80000, 70000, 100000, 0.9,
      0.5, 40, 50,        40,   10,   15,   10,   0.2,  0.2, 0.1, 8000,  5000,   12000, 5000,  12000,  5000,
      3,   1,  kInchange, 1,    0,    0,    1,    0,    0,   0,   1,     0,      0,     0,     1},
     100,
     3,
     0.5,
     1,
     0.95,
     0.9,
     0,
     {"Sac souple A", "Valise B", "Sac rigide C"},
     nullptr},
    {"Edition6",
     6,
     0,
     {6,   8, 3,         100, 200, 200, 300, 1000, 30,  50,   1000, 3000, 1000, 3000, 1000, 0.75,
      0.5, 4, 5,         6,   1,   1,   2,   0.05, 0.1, 0.05, 100,  100,  200,  100,  200,  100,
      3,   1, kInchange, 1,   0,   0,   1,   0,    1,   1,    0,    0,    0,    0,    1},
     15,
     4,
     0,
     1,
     1,
     1,
     0.05,
     kNomsCatalogue,
     kConjStd},
    {"Edition7",
     7,
     0,
     {8,   8, 3,         100, 200, 200, 300, 1000, 30,  50,  1000, 3000, 1000, 3000, 1000, 0.75,
      0.5, 4, 5,         6,   1,   1,   2,   0.05, 0.1, 0.1, 100,  100,  200,  100,  200,  100,
      3,   1, kInchange, 1,   0,   0,   1,   0,    1,   1,   1,    0,    0,    0,    1},
     15,
     4,
     0,
     1,
     1,
     1,
     0.05,
     kNomsCatalogue,
     kConjStd},
    {"Edition8",
     8,
     0,
     {8,      160,      4,      1000,  30000, 30000, 3000,  10000, 30, 60,  300000,    900000,
      200000, 10000000, 300000, 1,     0.5,   100,   150,   0,     50, 100, 0,         0.05,
      0.1,    0.05,     50000,  30000, 50000, 30000, 90000, 30000, 2,  2,   kInchange, 1,
      0,      0,        1,      0,     1,     1,     1,     0,     0,  0,   0},
     400,
     3,
     0,
     1,
     1,
     1,
     0,
     {"Scooter A", "Scooter B", "-"},
     kConj8},
    {"Edition9",
     9,
     0,
     {8,   80, 4,     1000, 5000, 200, 2500, 5000, 50,  60,   50000, 10000, 100000, 1000000, 100000, 1,
      0.5, 40, 50,    0,    10,   15,  10,   0.2,  0.2, 0.05, 4000,  5000,  8000,   5000,    8000,   5000,
      2,   2,  50000, 1,    0,    1,   0,    0,    1,   1,    1,     0,     0,      0,       0},
     100,
     3,
     0.3,
     1.01,
     1,
     1,
     0,
     {"Sac de voyage A", "Valise B", "Projet futur"},
     kConj9},
};

// Each column runs as a test of its own, with its own SetUp and TearDown, so one edition's values
// do not feed the next.
class ValeursParEdition : public Defaults, public ::testing::WithParamInterface<Colonne> {};

TEST_P(ValeursParEdition, EveryRowOfTheEditionColumn) {
  const Colonne& c = GetParam();
  // The marker goes in before the call. A row that the defaults should write but skip then reads
  // 7, which no expected value equals. Start-up values could match by chance.
  for (const LigneDefaut& l : kLignes) l.ecrire(kTemoin);
  for (const auto& [l, valeur] : kCommunes) l.ecrire(kTemoin);
  // The other preset values are written for all columns, but Edition3 keeps the price curves, so
  // this price needs a marker too.
  PrixMoyensTheoriques[0][1] = kTemoin;
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) conjoncture[a] = "avant";

  NouvellePartie(c.edition, c.variante);

  for (int r = 0; r < kNbLignes; ++r) {
    SCOPED_TRACE(kLignes[r].nom);
    const double attendu = c.valeurs[r] == kInchange ? kTemoin : c.valeurs[r];
    // Both sides are rounded to float. Read from a float item, 0.05 widens to a double that
    // differs from the literal 0.05, and a direct comparison would fail although the item is
    // right.
    EXPECT_EQ(static_cast<float>(kLignes[r].lire()), static_cast<float>(attendu));
  }
  for (const auto& [l, valeur] : kCommunes) {
    SCOPED_TRACE(l.nom);
    EXPECT_EQ(static_cast<float>(l.lire()), static_cast<float>(valeur));
  }
  // Compared without a cast. A double item holding 0.33334 would pass the loop above, where both
  // sides are rounded, but would fail here.
  EXPECT_EQ(TAUXDIMPOT, 0.33334f);

  EXPECT_EQ(PrixMoyensTheoriques[0][1], static_cast<float>(c.prixA1 == kInchange ? kTemoin : c.prixA1));
  // The per-product array is a working copy of row 0 of the price table and has to agree with it
  // after the call, also where the edition leaves the price alone.
  EXPECT_EQ(PrixMoyensTheoriquesA[1], PrixMoyensTheoriques[0][1]);
  EXPECT_EQ(Demande[0][4], static_cast<float>(c.demandeA4));
  EXPECT_EQ(Demande[1][3], static_cast<float>(c.demandeB3));
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
    // Rows 0 to 2 belong to products A, B and C. The row after them must have no demand in any
    // year.
    EXPECT_EQ(Demande[3][a], 0.f) << a;
    EXPECT_EQ(HausseSalaireEsperee[a], static_cast<float>(c.hausseSalaire)) << a;
  }
  EXPECT_EQ(experienceOuvrier[3], static_cast<float>(c.experience3));
  EXPECT_EQ(contrend[0], c.edition >= 6 ? 1.f : 0.8f);
  EXPECT_EQ(contrend[3], static_cast<float>(c.contrend3));
  EXPECT_EQ(contrend[4], static_cast<float>(c.contrend4));

  EXPECT_EQ(NomProduitA, c.produits.A);
  EXPECT_EQ(NomProduitB, c.produits.B);
  EXPECT_EQ(NomProduitC, c.produits.C);

  // Economic texts are written for years 1 to 9 at most. Slots 0 and 10 lie just outside that
  // range and must keep their text in every edition.
  EXPECT_EQ(conjoncture[0], "avant");
  EXPECT_EQ(conjoncture[10], "avant");
  EXPECT_EQ(conjoncture[1], c.conjoncture ? c.conjoncture->an1 : "avant");
  EXPECT_EQ(conjoncture[9], c.conjoncture ? c.conjoncture->an9 : "avant");
}

// The column name becomes part of the test name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Editions, ValeursParEdition, ::testing::ValuesIn(kColonnes),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- Resets and edge cases ------------------------------------------------------------------

// Every element of an item as bytes (texts with a terminator), to compare whole states.
template <class T>
void Empreinte(const T& element, std::string& octets) {
  if constexpr (std::is_array_v<T>) {
    for (const auto& sous : element) Empreinte(sous, octets);
  } else if constexpr (std::is_same_v<T, std::string>) {
    octets += element;
    // The terminator keeps neighbouring texts apart: without it "ab", "c" and "a", "bc" would give
    // the same bytes.
    octets += '\0';
  } else {
    // Raw bytes suit plain numbers. A type with padding or pointers could differ here while its
    // values are equal, and 0 and -0 already count as different.
    octets.append(reinterpret_cast<const char*>(&element), sizeof(T));
  }
}

// Takes a snapshot of every registered item under its name. Names have to be distinct: two items
// sharing one would have their bytes joined in a single entry.
std::map<std::string, std::string> EtatComplet() {
  std::map<std::string, std::string> etat;
  PourChaqueElement([&](Famille, std::string_view nom, const auto& element) {
    Empreinte(element, etat[std::string(nom)]);
  });
  return etat;
}

// An empty text counts as zero, because its only byte is the terminator. A float holding -0 does
// not, since its sign bit is set.
template <class T>
bool ToutAZero(const T& element) {
  std::string octets;
  Empreinte(element, octets);
  for (const char c : octets)
    if (c != '\0') return false;
  return true;
}

TEST_F(Defaults, ClearsEveryFirmSlotAndYearToTheInitialState) {
  const std::set<Famille> videes = {Famille::Decision, Famille::Animateur, Famille::SousTraitance,
                                    Famille::ResultatReinit, Famille::ResultatConserve};
  // Dirties only the families that the call has to clear. Without this, items still at zero from
  // the start would pass even if the call never touched them.
  PourChaqueElement([&](Famille f, std::string_view, auto& element) {
    if (videes.count(f)) Remplir(element);
  });
  // Only two firms are in play, yet slots up to 9 are checked below, so a reset that stops at the
  // number of firms fails.
  NombreEntreprises = 2;
  CAPITAL_INITIAL = 7.f;

  InitialiserParametresPartie();

  // Every result is 0 except the customers' rigidity, the positioning coherence and the year-0
  // capital; every decision, amount and sub-contracting entry is 0, the animator row included.
  const std::set<std::string_view> initiaux = {"RigiditeA",
                                               "RigiditeB",
                                               "RigiditeC",
                                               "CoherencePositionnementA",
                                               "CoherencePositionnementB",
                                               "CoherencePositionnementC",
                                               "CAPITAL",
                                               "CHARGEEXCEPTIONNELLEDESCRIPTION",
                                               "PRODUITEXCEPTIONNELDESCRIPTION",
                                               "RessourceExceptionnellePropreDescription",
                                               "RessourceExceptionnelleDetteDescription"};
  // Items with a starting value other than zero are left out here and compared with their exact
  // value in the loop below.
  PourChaqueElement([&](Famille f, std::string_view nom, const auto& element) {
    if (videes.count(f) && !initiaux.count(nom)) {
      EXPECT_TRUE(ToutAZero(element)) << nom;
    }
  });
  // First, second and last firm slot, crossed with the first, second and last year, to catch loops
  // that start or stop one step off.
  for (int i : {0, 1, 9}) {
    for (int a : {0, 1, 10}) {
      SCOPED_TRACE(testing::Message() << "firm " << i << " year " << a);
      EXPECT_EQ(RigiditeB[i][a], 0.5f);
      EXPECT_EQ(CoherencePositionnementC[i][a], 0.75f);
      EXPECT_EQ(CAPITAL[i][a], a == 0 ? 7.f : 0.f);  // the capital the game held before
      EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[i][a][0], "charge exceptionnelle 1");
      EXPECT_EQ(PRODUITEXCEPTIONNELDESCRIPTION[i][a][2], "produit exceptionnel 3");
      EXPECT_EQ(RessourceExceptionnellePropreDescription[i][a], "Ressource exceptionnelle propre");
      EXPECT_EQ(RessourceExceptionnelleDetteDescription[i][a], "Ressource exceptionnelle dette");
      EXPECT_EQ(COMMENTAIRE_PONCTUEL[i][a], "");
    }
  }
  // The ten firm slots are 0 to 9, so index 10 is the extra row behind them.
  EXPECT_EQ(AchatSsTraitA[10][3][2], 0.f);
  EXPECT_EQ(MACHINESMODERNESDAGENU[4][2][5], 0.f);
}

// Each item is given a recognisable value first. The first group of checks expects it to be still
// there, the second expects the default in its place.
TEST_F(Defaults, SetsTheGameWideItemsAndLeavesTheDimensionsEditionAndLogin) {
  NombreEntreprises = 4;
  AnneeCourante = 3;
  InfoEntreprise[2] = "info";
  NomFichierPartie = "partie";
  NouvellePartieCreee = 1;
  NouvellePartieAvecHistorique = 1;
  TourWeb = 5;
  WebIdentifiant = "login";
  WebPassword = "secret";
  WebClient = "client";
  webIdPartie = 12;
  TourWebVerrouille = 0;
  ParametresWebModifies = 1;
  scenario = "scooters";
  OrdresEnregistres[4] = 1;
  AnneeSauvegardee[4] = 1;
  // The title is taken from the state and not written out, so the check holds whatever title the
  // edition has.
  const std::string titre = TitreEdition;

  InitialiserParametresPartie();

  EXPECT_EQ(NombreEntreprises, 4);
  EXPECT_EQ(AnneeCourante, 3);
  EXPECT_EQ(InfoEntreprise[2], "info");
  EXPECT_EQ(NomFichierPartie, "partie");
  EXPECT_EQ(NouvellePartieCreee, 1);
  EXPECT_EQ(NouvellePartieAvecHistorique, 1);
  EXPECT_EQ(TourWeb, 5);
  EXPECT_EQ(WebIdentifiant, "login");
  EXPECT_EQ(WebPassword, "secret");
  EXPECT_EQ(WebClient, "client");
  EXPECT_EQ(TitreEdition, titre);

  // The login stays but the number of the web game does not: a new game is tied to none, which -1
  // stands for. The web turn goes back to locked, so its default is 1 and not 0.
  EXPECT_EQ(webIdPartie, -1);
  EXPECT_EQ(TourWebVerrouille, 1);
  EXPECT_EQ(ParametresWebModifies, 0);
  EXPECT_EQ(scenario, "");
  EXPECT_EQ(OrdresEnregistres[4], 0);
  EXPECT_EQ(AnneeSauvegardee[4], 0);
  EXPECT_EQ(LogoEntete, "LOGO_ENTETE_TARNELIO");
  EXPECT_EQ(AnneeInitiale, kAnneeDuJour);

  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
    SCOPED_TRACE(a);
    EXPECT_EQ(DureeTravailAnnuel[a], 250.f);
    EXPECT_EQ(SemainesTravailAnnuel[a], 50.f);
    const long double climat = X(PONDCLIMATSAL[a]) + X(PONDCLIMATPOUVOIRDACHAT[a]) +
                               X(PONDCLIMATBAISSESAL[a]) + X(PONDCLIMATEMBAUCHE[a]) + X(PONDCLIMATANCIEN[a]) +
                               X(PONDCLIMATSOUSACT[a]) + X(PONDCLIMATPARTAGEVA[a]);
    // The seven climate weights share out a whole, so changing one means adjusting the others. The
    // tolerance is there because values such as 0.18 have no exact binary form.
    EXPECT_NEAR(static_cast<double>(climat), 1.0, 1e-6);
    EXPECT_EQ(PONDCLIMATPOUVOIRDACHAT[a], 0.18f);
  }

  // Red in the lowest byte.
  EXPECT_EQ(CouleurEntreprise[0], 0x0000FFu);
  // Read from the lowest byte up: red 0x80, green 0xA0, blue 0xFF, which is a light blue. Taken
  // the other way round it would be orange.
  EXPECT_EQ(CouleurEntreprise[6], 0xFFA080u);
  EXPECT_EQ(CouleurEntreprise[9], 0x00FF00u);
  // Styles repeat: slots 0 and 8 share style 0, and slots 5 and 9 share style 5. A style alone
  // therefore does not identify a firm.
  const std::uint8_t styles[] = {0, 7, 2, 3, 4, 5, 6, 7, 0, 5};
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) EXPECT_EQ(StyleEntreprise[i], styles[i]) << i;

  EXPECT_EQ(RapportNomInvestissementRD, "investissement en R&D");
  EXPECT_EQ(RapportNomDesChercheurs, "vos chercheurs");
  EXPECT_EQ(NomSalarie, "ouvrier");
}

// The number in the name is the slot plus one, so slot 9 also covers the step to two digits.
TEST_F(Defaults, NamesEveryFirmSlotEvenBeyondThoseInPlay) {
  NombreEntreprises = 2;
  InitialiserParametresPartie();
  EXPECT_EQ(NomEntreprise[0], "Entreprise 1");
  EXPECT_EQ(NomEntreprise[8], "Entreprise 9");
  EXPECT_EQ(NomEntreprise[9], "Entreprise 10");
}

// An English game must not show the animator French descriptions of its exceptional items.
TEST_F(Defaults, ExceptionalItemDescriptionsComeInTheInterfaceLanguage) {
  // Each text shows the key it came from, so the checks prove both that the right key was asked
  // for and that it was looked up during the call.
  DefinirSourceTextes([](const std::string& cle) { return "<" + cle + ">"; });
  InitialiserParametresPartie();
  for (int i : {0, 9}) {
    for (int a : {0, NB_ANNEES_SLOTS - 1}) {
      SCOPED_TRACE(testing::Message() << "firm " << i << " year " << a);
      EXPECT_EQ(CHARGEEXCEPTIONNELLEDESCRIPTION[i][a][0], "<calculs_ChargeExceptionnelle> 1");
      EXPECT_EQ(PRODUITEXCEPTIONNELDESCRIPTION[i][a][NB_EXCEPTIONNELS - 1],
                "<calculs_ProduitExceptionnel> " + std::to_string(NB_EXCEPTIONNELS));
      EXPECT_EQ(RessourceExceptionnellePropreDescription[i][a], "<calculs_RessourceExceptionnellePropre>");
      EXPECT_EQ(RessourceExceptionnelleDetteDescription[i][a], "<calculs_RessourceExceptionnelleDette>");
    }
  }
}

TEST_F(Defaults, LongTranslationsAreShortenedKeepingWhatTellsTheItemsApart) {
  // 120 extra letters push every text past its capacity, while the start still shows which key it
  // came from.
  DefinirSourceTextes([](const std::string& cle) { return cle + std::string(120, 'e'); });
  InitialiserParametresPartie();

  EXPECT_EQ(NomEntreprise[9].size(), CAPACITE_NOM_ENTREPRISE);
  // The number is kept whole and the word before it is cut: for slot 9 the word gets the capacity
  // less three characters. Cutting the finished name instead would leave all ten firms with the
  // same one.
  EXPECT_EQ(NomEntreprise[9].substr(NomEntreprise[9].size() - 3), " 10");
  EXPECT_EQ(NomProduitC.size(), CAPACITE_NOM_PRODUIT);
  EXPECT_EQ(NomProduitC.substr(NomProduitC.size() - 2), " C");
  EXPECT_EQ(NomSalarie, "Parametre_nom_salarie_def");  // the first 25 characters
  EXPECT_EQ(RapportNomDesChercheurs.size(), CAPACITE_LIBELLE_RAPPORT);

  // Capacities count characters, not bytes.
  DefinirSourceTextes([](const std::string&) {
    std::string t;
    // Thirty letters of two bytes each. A cut that counted bytes would keep too few of them and
    // could split one in half.
    for (int k = 0; k < 30; ++k) t += "é";
    return t;
  });
  InitialiserParametresPartie();
  // The text is cut to 25 letters, which makes 50 bytes.
  EXPECT_EQ(NomSalarie.size(), 2 * CAPACITE_LIBELLE_RAPPORT);
  // The blank and the letter A take two places of one byte each, and accented letters of two bytes
  // fill the rest of the capacity.
  EXPECT_EQ(NomProduitA.size(), 2 * (CAPACITE_NOM_PRODUIT - 2) + 2);
}

// The order inside the call matters: the year-0 capital is filled from CAPITAL_INITIAL before that
// item receives the edition's own value. Swapping the two steps would give 1000 in both games
// here.
TEST_F(Defaults, YearZeroCapitalOfASecondGameIsTheCapitalOfTheGameBefore) {
  InitialiserParametresPartie();
  EXPECT_EQ(CAPITAL[0][0], 0.f);  // nothing held a capital before the first game
  EXPECT_EQ(CAPITAL_INITIAL, 1000.f);

  CAPITAL_INITIAL = 4321.f;  // as a loaded game sets it
  InitialiserParametresPartie();
  for (int i = 0; i < NB_ENTREPRISES_MAX; ++i) EXPECT_EQ(CAPITAL[i][0], 4321.f) << i;
  EXPECT_EQ(CAPITAL_INITIAL, 1000.f);
}

TEST_F(Defaults, ASecondCallGivesTheSameStateButTheYearZeroCapital) {
  for (const auto& [edition, variante] : {std::pair{3, 0}, {5, 1}, {9, 0}}) {
    SCOPED_TRACE(testing::Message() << "edition " << edition << " variant " << variante);
    // Starts each edition from the same state. Otherwise items that an edition keeps would carry
    // over from the one before it in the list.
    test::RemettreEtatDemarrage();
    NouvellePartie(edition, variante);
    const auto premier = EtatComplet();
    NouvellePartie(edition, variante);
    const auto second = EtatComplet();
    for (const auto& [nom, octets] : premier)
      if (nom != "CAPITAL") {
        EXPECT_EQ(second.at(nom), octets) << nom;
      }
    // The second call has picked up the capital that the first one set. From then on nothing
    // changes, so the third call must match the second in full, CAPITAL included.
    EXPECT_EQ(CAPITAL[3][0], CAPITAL_INITIAL);
    NouvellePartie(edition, variante);
    EXPECT_EQ(EtatComplet(), second);
  }
}

TEST_F(Defaults, EditionSevenHoldsEveryCurveFlatFromYearSixToYearEight) {
  NouvellePartie(7, 0);
  // The checks take in demand, prices and weights, and read both the two-dimensional tables and
  // the per-product copies, so a stretch applied to only one of the two is noticed.
  const int annees[] = {6, 7, 8};
  for (int a : annees) {
    SCOPED_TRACE(a);
    EXPECT_EQ(Demande[0][a], 4.f);
    EXPECT_EQ(PrixMoyensTheoriques[1][a], 13.f);
    EXPECT_EQ(PrixMoyensTheoriquesC[a], 15.f);
    EXPECT_EQ(PONDCOC[a], 0.4f);
    EXPECT_EQ(PonderationRigidite[0][a], 0.3f);
    EXPECT_EQ(PONDQLC[a], 0.2f);
  }
  // Years 9 and 10 take the preset again.
  EXPECT_EQ(Demande[0][9], 1.f);
  EXPECT_EQ(PrixMoyensTheoriquesB[9], 12.f);
  EXPECT_EQ(PONDCOC[9], 0.1f);
  EXPECT_EQ(PrixMoyensTheoriquesC[10], 12.f);

  // Edition 6 shares the presets without the flat stretch.
  NouvellePartie(6, 0);
  EXPECT_EQ(Demande[0][7], 3.f);
  EXPECT_EQ(PONDCOC[7], 0.35f);
}

TEST_F(Defaults, EditionsEightAndNineHaveNoProductC) {
  for (int edition : {8, 9}) {
    SCOPED_TRACE(edition);
    NouvellePartie(edition, 0);
    for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
      EXPECT_EQ(Demande[2][a], 0.f) << a;
      EXPECT_EQ(PrixMoyensTheoriques[2][a], 0.f) << a;
      EXPECT_EQ(PrixMoyensTheoriquesC[a], 0.f) << a;
    }
    // Product B still has demand in the last year, which shows that the zeros above are specific
    // to C and not the sign of an empty table.
    EXPECT_GT(Demande[1][10], 0.f);
  }
}

TEST_F(Defaults, EditionThreeStartsFromTheStartUpCurves) {
  InitialiserParametresPartie();
  // One price per year slot, beginning with the unused year 0. Edition 3 writes no price curve
  // itself, so these are the values already held before the call.
  const float prixA[] = {0, 14, 10, 9, 9, 9, 8, 8, 8, 8, 8};
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) EXPECT_EQ(PrixMoyensTheoriquesA[a], prixA[a]) << a;
  EXPECT_EQ(PrixMoyensTheoriquesC[7], 11.f);
  EXPECT_EQ(PONDRIGA[3], 0.15f);
  EXPECT_EQ(PONDCOB[5], 0.3f);
  EXPECT_EQ(Demande[2][10], 4.f);  // the standard demand
  // Edition 3 leaves this item alone as well, so -1 is its start-up value.
  EXPECT_EQ(MontantRDMaxAnnuel, -1.0);
}

TEST_F(Defaults, EditionThreeKeepsTheCurvesResearchCapAndTextsOfTheGameHeldBefore) {
  InitialiserParametresPartie();
  // What a loaded game leaves in the game data.
  for (int p = 0; p < NB_PRODUITS_MAX; ++p) {
    for (int a = 1; a < NB_ANNEES_SLOTS; ++a) {
      // Values depend on the year, so a curve shifted by one year or filled from a single year
      // would not match.
      PrixMoyensTheoriques[p][a] = 50.f + a;
      PonderationRigidite[p][a] = 0.01f * a;
      PonderationPrix[p][a] = 0.02f * a;
      PonderationCommunication[p][a] = 0.03f * a;
      PonderationQl[p][a] = 0.04f * a;
      // 9 differs from the preset, so the demand read back below must have been written by the
      // call.
      Demande[p][a] = 9.f;
    }
  }
  MontantRDMaxAnnuel = 2500.0;
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) conjoncture[a] = "conjoncture " + std::to_string(a);
  // Both switches are turned off first. Left at 1 by the first call, they would pass even if the
  // second never set them.
  etudes_motivation = 0;
  etudes_vente = 0;

  InitialiserParametresPartie();

  for (int a = 1; a < NB_ANNEES_SLOTS; ++a) {
    SCOPED_TRACE(a);
    EXPECT_EQ(PrixMoyensTheoriques[2][a], 50.f + a);
    EXPECT_EQ(PrixMoyensTheoriquesC[a], 50.f + a);  // and the working copies follow
    // Exact equality works because both sides come from the same float multiplication. Index 1 of
    // the weight table feeds the copy for B, as 0 does for A and 2 for C.
    EXPECT_EQ(PONDRIGB[a], 0.01f * a);
    EXPECT_EQ(PONDPXA[a], 0.02f * a);
    EXPECT_EQ(PONDCOC[a], 0.03f * a);
    EXPECT_EQ(PONDQLB[a], 0.04f * a);
    EXPECT_EQ(conjoncture[a], "conjoncture " + std::to_string(a));
  }
  EXPECT_EQ(Demande[0][4], 3.f);  // the demand is always the preset's
  EXPECT_EQ(MontantRDMaxAnnuel, 2500.0);
  // The edition's own study switches are set again.
  EXPECT_EQ(etudes_motivation, 1);
  EXPECT_EQ(etudes_vente, 1);
}

// Runs without the fixture and clears both sources itself, so its result does not depend on which
// test ran before.
TEST(SourcesDesDefauts, WithoutABindingTheKeyIsTheTextAndTheClockGivesTheYear) {
  DefinirSourceTextes({});
  DefinirSourceAnnee({});
  EXPECT_EQ(TexteDuCatalogue("calculs_Produit"), "calculs_Produit");
  // The real clock is read here, so only a plausible range can be checked.
  EXPECT_GE(AnneeDuJour(), 2024);
  EXPECT_LT(AnneeDuJour(), 2200);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
