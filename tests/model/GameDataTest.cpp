#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <set>
#include <type_traits>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Curves.h"
#include "model/Defaults.h"
#include "model/Engine.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Remplir;

using test::GameFixture;

// True when every element of an item is zero (texts empty).
template <class T>
bool EstVide(const T& element) {
  if constexpr (std::is_array_v<T>) {
    for (const auto& sous : element)
      if (!EstVide(sous)) return false;
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return element.empty();
  } else {
    return element == T{};
  }
}

using GameData = GameFixture;

TEST_F(GameData, StartUpResetsEveryItemToItsInitialValue) {
  PourChaqueElement([](Famille, std::string_view, auto& element) { Remplir(element); });
  InitialiserDemarrage();

  // The items that start with a value of their own; everything else starts at zero.
  const std::set<std::string_view> initialises = {"TitreEdition",
                                                  "EditionCode",
                                                  "ModuleParametrage",
                                                  "ModuleScenario",
                                                  "ModuleSaisiesAnimateur",
                                                  "ModuleEtudes",
                                                  "ModuleEtudesMarche",
                                                  "ModuleLangues",
                                                  "moduleVenteDeMachine",
                                                  "moduleAchatMachinesModernes",
                                                  "ModuleWeb",
                                                  "ModuleRecherche",
                                                  "NombreProduits",
                                                  "PrimeDeLicenciement",
                                                  "MontantRDMaxAnnuel",
                                                  "PrixMoyensTheoriques",
                                                  "PonderationRigidite",
                                                  "PonderationPrix",
                                                  "PonderationCommunication",
                                                  "PonderationQl"};
  PourChaqueElement([&](Famille, std::string_view nom, auto& element) {
    if (initialises.count(nom) == 0) {
      EXPECT_TRUE(EstVide(element)) << nom;
    }
  });
  EXPECT_EQ(TitreEdition, "Tarnelio Melisk");
  EXPECT_EQ(ModuleSousTraitance, 0);
  EXPECT_EQ(ModuleWeb, 1);
  EXPECT_EQ(NombreProduits, 3);
  EXPECT_EQ(PrimeDeLicenciement, 3);
  EXPECT_EQ(MontantRDMaxAnnuel, -1.0);
  EXPECT_EQ(EditionCode, EDITION_CODE_CONSTRUITE);
}

TEST_F(GameData, ResettingAFamilyTouchesOnlyThatFamily) {
  QPA[3][4] = 12.f;
  RESULTAT[3][4] = 5.f;
  RemettreAZero(Famille::Decision);
  EXPECT_EQ(QPA[3][4], 0.f);
  EXPECT_EQ(RESULTAT[3][4], 5.f);
}

TEST_F(GameData, TablesFollowTheDocumentedLayout) {
  // [firm][year]: element [i][a] at i x 11 + a; [buyer][seller][year] at b x 121 + s x 11 + a.
  EXPECT_EQ(&QPA[2][5] - &QPA[0][0], 2 * 11 + 5);
  EXPECT_EQ(&AchatSsTraitA[3][4][5] - &AchatSsTraitA[0][0][0], 3 * 121 + 4 * 11 + 5);
  EXPECT_EQ(&CHARGEEXCEPTIONNELLEMONTANT[1][2][1] - &CHARGEEXCEPTIONNELLEMONTANT[0][0][0],
            (1 * 11 + 2) * 3 + 1);
  EXPECT_EQ(&MACHINESCLASSIQUESDAGENU[1][2][3] - &MACHINESCLASSIQUESDAGENU[0][0][0], (1 * 11 + 2) * 6 + 3);
  EXPECT_EQ(&OuvriersAnciennete[1][2][3] - &OuvriersAnciennete[0][0][0], (1 * 11 + 2) * 11 + 3);
}

TEST_F(GameData, AnimatorPartyAndCalendarYears) {
  NombreEntreprises = 10;
  EXPECT_EQ(IndiceAnimateur(), 10);
  AchatSsTraitA[IndiceAnimateur()][2][1] = 4.f;  // slot 10 exists in the party dimensions
  EXPECT_EQ(AchatSsTraitA[10][2][1], 4.f);
  NombreEntreprises = 4;
  EXPECT_EQ(IndiceAnimateur(), 4);

  AnneeInitiale = 2018;
  EXPECT_EQ(AnneeCalendaire(1), 2018);
  EXPECT_EQ(AnneeCalendaire(0), 2017);
  EXPECT_EQ(AnneeCalendaire(10), 2027);
}

TEST_F(GameData, TextsAreCutAtTheirCapacityInCharacters) {
  struct Cas {
    const char* source;
    std::size_t capacite;
    const char* attendu;
  };
  const Cas cas[] = {
      {"Entreprise", 99, "Entreprise"},
      {"Entreprise", 4, "Entr"},
      {"éèàçù", 3, "éèà"},  // two bytes a character: cut on characters, not bytes
      {"a€b", 2, "a€"},     // three bytes
      {"", 5, ""},
      {"abc", 0, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.source);
    std::string cible = "old";
    AffecterTexte(cible, c.source, c.capacite);
    EXPECT_EQ(cible, c.attendu);
  }
  std::string nom;
  AffecterTexte(nom, std::string(150, 'n'), CAPACITE_NOM_ENTREPRISE);
  EXPECT_EQ(nom.size(), 99u);
}

TEST_F(GameData, CurveCopiesGoBetweenFileAndWorkingCopies) {
  for (int a = 0; a < NB_ANNEES_SLOTS; ++a) {
    PrixMoyensTheoriques[1][a] = 10.f + a;
    PonderationQl[2][a] = 0.1f * a;
  }
  CopierCourbesFichierVersTravail();
  EXPECT_EQ(PrixMoyensTheoriquesB[3], 13.f);
  EXPECT_EQ(PONDQLC[10], 0.1f * 10);
  EXPECT_EQ(PrixMoyensTheoriquesA[3], PrixMoyensTheoriques[0][3]);

  // The curve editor changes a working copy; closing it copies every year index back.
  PrixMoyensTheoriquesB[0] = 1.f;
  PrixMoyensTheoriquesB[10] = 99.f;
  CopierCourbeTravailVersFichier(PairesCourbes()[0]);
  EXPECT_EQ(PrixMoyensTheoriques[1][0], 1.f);
  EXPECT_EQ(PrixMoyensTheoriques[1][10], 99.f);
  EXPECT_EQ(PrixMoyensTheoriques[1][5], 15.f);
}

TEST(Arithmetic, TruncationCutsTowardZeroAndSaturates) {
  struct Cas {
    long double valeur;
    std::int32_t attendu;
  };
  const Cas cas[] = {
      {0.0L, 0},
      {2.9L, 2},
      {-2.9L, -2},
      {-0.5L, 0},
      {33.9L, 33},
      {2147483646.7L, 2147483646},
      {3e9L, std::numeric_limits<std::int32_t>::max()},
      {-3e9L, std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<long double>::infinity(), std::numeric_limits<std::int32_t>::max()},
      {-std::numeric_limits<long double>::infinity(), std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<double>(c.valeur));
    EXPECT_EQ(TronquerEntier(c.valeur), c.attendu);
    EXPECT_EQ(Tronquer(c.valeur), static_cast<float>(c.attendu));
  }
}

// The cut of an extended value goes by the double next to it: around every whole number and half,
// around the doubles next to them (where the double is whole and the value is not), at the limits of
// the 32-bit range and beyond, it must cut toward zero, saturate and make 0 of NaN.
TEST(Arithmetic, ExtendedTruncationIsExactNextToTheDoubles) {
  constexpr long double infini = std::numeric_limits<long double>::infinity();
  const auto attendu = [](long double v) -> std::int32_t {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0L) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0L) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::trunc(v));
  };
  std::vector<long double> centres = {infini,
                                      -infini,
                                      std::numeric_limits<long double>::quiet_NaN(),
                                      std::numeric_limits<long double>::denorm_min(),
                                      1e300L,
                                      -1e300L};
  for (int k = -4; k <= 4; ++k)
    for (const long double decalage : {0.0L, 0.5L}) centres.push_back(k + decalage);
  for (const long double limite :
       {2147483647.0L, 2147483648.0L, -2147483647.0L, -2147483648.0L, 4294967296.0L, -4294967296.0L,
        9007199254740992.0L, 12345678.0L, -12345678.5L})
    for (int k = -2; k <= 2; ++k) centres.push_back(limite + k);
  std::vector<long double> valeurs;
  for (const long double centre : centres) {
    // The extended values around the centre, and around the doubles on each side of it.
    std::vector<long double> points = {centre};
    double dessous = static_cast<double>(centre), dessus = dessous;
    for (int pas = 0; pas < 3; ++pas) {
      dessous = std::nextafter(dessous, -static_cast<double>(infini));
      dessus = std::nextafter(dessus, static_cast<double>(infini));
      points.push_back(dessous);
      points.push_back(dessus);
    }
    for (const long double point : points) {
      long double bas = point, haut = point;
      for (int pas = 0; pas < 24; ++pas) {
        valeurs.push_back(bas);
        valeurs.push_back(haut);
        bas = std::nextafter(bas, -infini);
        haut = std::nextafter(haut, infini);
      }
    }
  }
  for (const long double v : valeurs) {
    SCOPED_TRACE(::testing::Message() << std::setprecision(21) << v);
    ASSERT_EQ(TronquerEntier(v), attendu(v));
    ASSERT_EQ(std::bit_cast<std::uint32_t>(Tronquer(v)),
              std::bit_cast<std::uint32_t>(static_cast<float>(attendu(v))));
  }
  static_assert(TronquerEntier(-2.5L) == -2);
  static_assert(TronquerEntier(3e9L) == std::numeric_limits<std::int32_t>::max());
}

// The cut of a stored float goes its own faster way: it must give what the cut of the float promoted
// gives, to the bit, around every value where a cut changes or saturates.
TEST(Arithmetic, StoredFloatTruncationIsTheExtendedOneAtEveryEdge) {
  constexpr float infini = std::numeric_limits<float>::infinity();
  const float centres[] = {0.0f,          -0.0f,          0.5f,           -0.5f,          1.0f,
                           -1.0f,         1.5f,           -1.5f,          2.5f,           -2.5f,
                           8388608.0f,    -8388608.0f,    16777216.0f,    -16777216.0f,   2147483520.0f,
                           2147483648.0f, -2147483648.0f, -2147483904.0f, 4294967296.0f,  -4294967296.0f,
                           1e-45f,        -1e-45f,        3.4028235e38f,  -3.4028235e38f, infini,
                           -infini};
  std::vector<float> valeurs = {std::numeric_limits<float>::quiet_NaN(),
                                -std::numeric_limits<float>::quiet_NaN()};
  for (const float centre : centres) {
    float dessous = centre, dessus = centre;
    for (int pas = 0; pas < 40; ++pas) {
      valeurs.push_back(dessous);
      valeurs.push_back(dessus);
      dessous = std::nextafter(dessous, -infini);
      dessus = std::nextafter(dessus, infini);
    }
  }
  for (const float v : valeurs) {
    SCOPED_TRACE(static_cast<double>(v));
    EXPECT_EQ(TronquerEntierStocke(v), TronquerEntier(X(v)));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(TronquerStocke(v)), std::bit_cast<std::uint32_t>(Tronquer(X(v))));
  }
  EXPECT_EQ(TronquerEntierStocke(2147483520.0f), 2147483520);
  EXPECT_EQ(TronquerEntierStocke(2147483648.0f), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(TronquerEntierStocke(-2147483648.0f), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(TronquerEntierStocke(-2.5f), -2);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(TronquerStocke(-0.5f)), 0u);  // a cut to 0 is never -0
  // Evaluated by the compiler, the cut takes the comparisons' way.
  static_assert(TronquerEntierStocke(-2.5f) == -2);
  static_assert(TronquerEntierStocke(-2147483648.0f) == std::numeric_limits<std::int32_t>::min());
  static_assert(TronquerEntierStocke(2147483648.0f) == std::numeric_limits<std::int32_t>::max());
  static_assert(TronquerEntierStocke(std::numeric_limits<float>::quiet_NaN()) == 0);
}

TEST(Arithmetic, ExtendedEvaluationRoundsOnlyWhenStored) {
  // 0.1f + 0.2f summed in float rounds after the addition; in extended precision from the stored
  // values the sum is rounded once, on store. Here both agree; the product below does not.
  const float a = 16777217.0f;  // rounds to 16777216 when stored
  EXPECT_EQ(a, 16777216.0f);
  const float trois = 3.0f, tiers = 1.0f / 3.0f;
  const long double etendu = X(trois) * X(tiers);
  EXPECT_NE(etendu, 1.0L);           // extended keeps the float's error of 1/3...
  EXPECT_EQ(Stocker(etendu), 1.0f);  // ...and rounding to float on store removes it
}

TEST_F(GameData, EngineComputesNothingOutsideTheGameYears) {
  NombreEntreprises = 2;
  for (const int annee : {0, 11, -1}) {
    AnneeCourante = annee;
    CalculerAnnee();
  }
  AnneeCourante = 1;
  CAPITAL_INITIAL = 1000.f;
  CalculerAnnee();
  EXPECT_EQ(CAPITAL[0][0], 1000.f);  // year 1 sets the opening capital; the others touched nothing
  AnneeCourante = 0;
  CAPITAL_INITIAL = 5.f;
  CalculerAnnee();
  EXPECT_EQ(CAPITAL[0][0], 1000.f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
