#include <cstdint>
#include <limits>

#include "tests/model/engine/PremieresEtapesFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using MainOeuvre = test::PremieresEtapesFixture;

void CalculerAnnees(int derniere) {
  for (int a = 1; a <= derniere; ++a) {
    AnneeCourante = a;
    moteur::MainOeuvre();
  }
}

TEST_F(MainOeuvre, TheMostRecentlyHiredAreLaidOffFirst) {
  EMB[0][1] = 10;
  LIC[0][1] = 2;
  EMB[0][2] = 5;
  EMB[0][3] = 1;
  LIC[0][3] = 7;
  CalculerAnnees(3);

  // Year 1 has no earlier hires to lay off: the classes keep the hires, the workforce does not.
  EXPECT_EQ(NOMBREDOUVRIER[0][1], 8.0f);
  EXPECT_EQ(OuvriersAnciennete[0][1][0], 10);
  EXPECT_EQ(LIC[0][1], 2.0f);

  EXPECT_EQ(NOMBREDOUVRIER[0][2], 13.0f);
  EXPECT_EQ(OuvriersAnciennete[0][2][0], 5);
  EXPECT_EQ(OuvriersAnciennete[0][2][1], 10);

  EXPECT_EQ(NOMBREDOUVRIER[0][3], 7.0f);
  EXPECT_EQ(OuvriersAnciennete[0][3][0], 1);
  EXPECT_EQ(OuvriersAnciennete[0][3][1], 0);  // all 5 hired in year 2
  EXPECT_EQ(OuvriersAnciennete[0][3][2], 8);  // 2 of the 10 hired in year 1
  EXPECT_FLOAT_EQ(AncienneteMoyenne[0][3], 16.0f / 7.0f);
}

TEST_F(MainOeuvre, LayOffsBeyondTheWorkersAreCutInTheDecision) {
  EMB[0][1] = 3;
  EMB[0][2] = 1;
  LIC[0][2] = 10;
  EMB[1][1] = 2;  // year 1: lays off more than it hires
  LIC[1][1] = 5;
  CalculerAnnees(2);

  EXPECT_EQ(LIC[1][1], 2.0f);
  EXPECT_EQ(NOMBREDOUVRIER[1][1], 0.0f);
  EXPECT_EQ(LIC[0][2], 4.0f);
  EXPECT_EQ(NOMBREDOUVRIER[0][2], 0.0f);
  EXPECT_EQ(OuvriersAnciennete[0][2][1], 0);
  EXPECT_EQ(AncienneteMoyenne[0][2], 0.0f);
  EXPECT_EQ(EffetAnciennete[0][2], 0.0);
}

// Hires below -2^31 leave a class at the lowest 32-bit count; a later lay-off takes that class away
// from the lay-offs left, which then go above the 32-bit range.
TEST_F(MainOeuvre, LayOffsAfterClassesSaturatedBelowZeroEmptyThem) {
  struct Cas {
    const char* nom;
    float embauches[3], licenciements[3];
    std::int32_t classes[4];  // year 3's classes 0 to 3
  };
  constexpr std::int32_t plafond = std::numeric_limits<std::int32_t>::max();
  // clang-format off
  const Cas cas[] = {
      {"one saturated class", {-3.0e9f, 1.0e10f, 0}, {0, 5, 0}, {0, plafond, 0, 0}},
      {"two saturated classes", {-3.0e9f, -3.0e9f, 1.0e11f}, {0, 0, 1.0e9f}, {plafond, 0, 0, 0}},
      {"the largest lay-off after them", {-3.0e9f, -3.0e9f, 1.0e11f}, {0, 0, 1.0e30f}, {plafond, 0, 0, 0}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    SetUp();
    for (int a = 1; a <= 3; ++a) {
      EMB[0][a] = c.embauches[a - 1];
      LIC[0][a] = c.licenciements[a - 1];
    }
    CalculerAnnees(3);
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(OuvriersAnciennete[0][3][k], c.classes[k]) << "class " << k;
  }
}

TEST_F(MainOeuvre, ExperienceOfTheClassesGivesTheYieldEffects) {
  const float coefficients[] = {0.8f, 1, 1.2f, 1.3f};
  for (int k = 0; k < 4; ++k) experienceOuvrier[k] = coefficients[k];
  EMB[0][1] = 6;
  EMB[0][2] = 4;
  EMB[0][3] = 5;
  CalculerAnnees(3);
  // Classes of year 3: 5 new (0.8), 4 of one year (1), 6 of two years (1.2).
  const double attendu = (5 * 0.8 + 4 * 1.0 + 6 * 1.2) / 15;
  EXPECT_NEAR(EffetAnciennete[0][3], attendu, 1e-7);
  EXPECT_NEAR(EffetNouveauxEnJours[0][3], 0.2 * 1600, 1e-3);  // per learner
  EXPECT_NEAR(EffetAnciensEnJours[0][3], 0.2 * 1600, 1e-3);   // per experienced worker
  EXPECT_FLOAT_EQ(AncienneteMoyenne[0][3], (4.0f * 1 + 6.0f * 2) / 15);

  // Every coefficient at 1: no time lost or gained, and a mean experience of 1.
  for (float& coefficient : experienceOuvrier) coefficient = 1;
  CalculerAnnees(3);
  EXPECT_EQ(EffetNouveauxEnJours[0][3], 0.0);
  EXPECT_EQ(EffetAnciensEnJours[0][3], 0.0);
  EXPECT_DOUBLE_EQ(EffetAnciennete[0][3], 1.0);
}

TEST_F(MainOeuvre, MeanWageWagesAndBonus) {
  EMB[0][1] = 10;
  SAL[0][1] = 1000;
  EMB[1][1] = 30;
  SAL[1][1] = 2000;
  SAL[2][1] = 5000;  // no workers: no weight in the mean
  PrimeAnnuelleSaisie[0][1] = 100;
  PrimeAnnuelleSaisie[1][1] = 50;
  CalculerAnnees(1);

  EXPECT_EQ(NOMBREDOUVRIERTOTAL[1], 40.0f);
  EXPECT_EQ(SALMOY[1], 1750.0f);
  EXPECT_EQ(MasseSalarialeOuvriers[0][1], 120000.0f);
  EXPECT_EQ(MasseSalarialeOuvriers[2][1], 0.0f);
  EXPECT_EQ(PrimeAnnuelleTotale[0][1], 1000.0f);
  EXPECT_EQ(PrimeAnnuelleTotale[1][1], 1500.0f);
  EXPECT_EQ(PrimeAnnuelleMoyenne[1], 2500.0f / 3);
  EXPECT_EQ(AncienneteMoyenne[2][1], 0.0f);
  EXPECT_EQ(EffetAnciennete[2][1], 0.0);

  autorisePrimeAnnuelle = 0;
  for (int i = 0; i < 3; ++i) EMB[i][1] = 0;
  CalculerAnnees(1);
  EXPECT_EQ(SALMOY[1], 0.0f);
  EXPECT_EQ(PrimeAnnuelleTotale[0][1], 0.0f);
  EXPECT_EQ(PrimeAnnuelleMoyenne[1], 0.0f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
