/*
 * Checks the yield of workers and machines and the production ceiling that the machine park
 * allows. The worker yield is computed directly for one firm and year, while the machine figures
 * come from running the whole stage on a given park. A last test starts from purchases and sales
 * and runs the early stages in sequence.
 */
#include "model/engine/PremieresEtapes.h"
#include "tests/model/engine/PremieresEtapesFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using RendementCapacite = test::PremieresEtapesFixture;

TEST_F(RendementCapacite, YieldIsClimateTimesExperienceTimesStrikeTimesWorkingTime) {
  struct Cas {
    double climat, experience, greve;
    float dureeAnnee1, dureeAnnee2;
    float rendement;
  };
  // Working time counts relative to year 1: 1760 / 1600 gives 1.1. A year 1 of 0 gives 0 instead
  // of a division.
  const Cas cas[] = {
      {1.1, 1.05, 1, 1600, 1600, 1.155f}, {1.1, 1.05, 0.8, 1600, 1600, 0.924f},
      {1, 1, 1, 1600, 1760, 1.1f},  // 10 % more working time
      {1.1, 1.05, 1, 0, 1600, 0},   // no working time in year 1
      {1, 0, 1, 1600, 1600, 0},     // no workers
      {1, -0.5, 1, 1600, 1600, 0},  // never below 0
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.climat << " x " << c.experience << " x " << c.greve << ", "
                                    << c.dureeAnnee1 << " then " << c.dureeAnnee2);
    EffetClimatSocial[0][2] = c.climat;
    EffetAnciennete[0][2] = c.experience;
    EffetGreveUtil[0][2] = c.greve;
    DureeTravailAnnuel[1] = c.dureeAnnee1;
    DureeTravailAnnuel[2] = c.dureeAnnee2;
    moteur::CalculerRendementDesOuvriers(0, 2);
    EXPECT_FLOAT_EQ(RendementDesOuvriers[0][2], c.rendement);
    // The float comparison tolerates a tiny negative next to 0; this check does not.
    EXPECT_FALSE(RendementDesOuvriers[0][2] < 0);
  }
}

TEST_F(RendementCapacite, MachineYieldsByAgeAndTheMachineCeiling) {
  PARCMACHINECLASSIQUE[0][2] = 3;
  PARCMACHINEMODERNE[0][2] = 2;
  PARCMACHINECLASSIQUE[1][2] = 0;  // firm 1 has no machines
  AnneeCourante = 2;
  moteur::RendementCapacite();

  const float contrendParAge[5] = {0.8f, 1, 1, 0.97f, 0.95f};
  for (int k = 0; k < 5; ++k) {
    // The comparison is exact, so the expected product goes through X and Stocker too.
    EXPECT_EQ(RendementMachinesClassiquesParAge[k], Stocker(500 * X(contrendParAge[k])));
    EXPECT_EQ(RendementMachinesModernesParAge[k], Stocker(800 * X(contrendParAge[k])));
  }
  EXPECT_EQ(QPMAXUP[0][2], 3 * 1000.0f + 2 * 1500.0f);
  EXPECT_EQ(QPMAXUP[1][2], 0.0f);
}

// Four bought less one sold leaves 3 classic machines: 3000 + 1500 = 4500, against 5500 if the
// sale were ignored.
TEST_F(RendementCapacite, TheCeilingCountsTheMachinesLeftAfterSales) {
  ACHAT_CLA[0][1] = 4;
  VENTE_CLA[0][1] = 1;
  ACHAT_MOD[0][1] = 1;
  test::CalculerPremieresEtapes(1);
  EXPECT_EQ(QPMAXUP[0][1], 3 * 1000.0f + 1 * 1500.0f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
