#include "tests/model/engine/PremieresEtapesFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using ParcMachines = test::PremieresEtapesFixture;

TEST_F(ParcMachines, MachinesAgeOneYearAtATimeAndLeaveAtAgeFive) {
  ACHAT_CLA[0][1] = 2;
  ACHAT_MOD[0][1] = 1;
  ACHAT_CLA[0][3] = 4;
  for (int a = 1; a <= 6; ++a) {
    AnneeCourante = a;
    moteur::ParcMachines();
  }
  EXPECT_EQ(MACHINESCLASSIQUESDAGENU[0][1][0], 2.0f);  // year 1: exactly the purchases, all new
  EXPECT_EQ(PARCMACHINECLASSIQUE[0][1], 2.0f);
  EXPECT_EQ(PARCMACHINEMODERNE[0][1], 1.0f);
  EXPECT_EQ(MACHINESCLASSIQUESDAGENU[0][5][4], 2.0f);
  EXPECT_EQ(MACHINESCLASSIQUESDAGENU[0][5][2], 4.0f);
  EXPECT_EQ(PARCMACHINECLASSIQUE[0][5], 6.0f);
  EXPECT_EQ(MACHINESCLASSIQUESDAGENU[0][6][5], 2.0f);  // out of the park in year 6
  EXPECT_EQ(MACHINESCLASSIQUESDAGENU[0][6][4], 0.0f);
  EXPECT_EQ(PARCMACHINECLASSIQUE[0][6], 4.0f);
  EXPECT_EQ(PARCMACHINEMODERNE[0][6], 0.0f);
}

TEST_F(ParcMachines, SalesTakeTheOldestFirstAtTheirBookValue) {
  // Last year's ages 3, 2 and 1 become ages 4, 3 and 2 this year.
  MACHINESCLASSIQUESDAGENU[0][1][3] = 1;
  MACHINESCLASSIQUESDAGENU[0][1][1] = 5;
  PARCMACHINECLASSIQUE[0][1] = 6;
  VENTE_CLA[0][2] = 3;
  MACHINESMODERNESDAGENU[0][1][1] = 3;  // age 2 this year
  PARCMACHINEMODERNE[0][1] = 3;
  VENTE_MOD[0][2] = 3;
  AnneeCourante = 2;
  moteur::ParcMachines();

  EXPECT_EQ(MACHINESCLASSIQUESVENDUESDAGENU[0][2][4], 1.0f);
  EXPECT_EQ(MACHINESCLASSIQUESVENDUESDAGENU[0][2][3], 0.0f);
  EXPECT_EQ(MACHINESCLASSIQUESVENDUESDAGENU[0][2][2], 2.0f);
  EXPECT_EQ(MACHINESCLASSIQUESDAGENU[0][2][4], 0.0f);
  EXPECT_EQ(MACHINESCLASSIQUESDAGENU[0][2][2], 3.0f);
  EXPECT_EQ(PARCMACHINECLASSIQUE[0][2], 3.0f);
  EXPECT_EQ(VENTE_CLA[0][2], 3.0f);
  EXPECT_EQ(MACHINESMODERNESDAGENU[0][2][2], 0.0f);
  EXPECT_EQ(PARCMACHINEMODERNE[0][2], 0.0f);
  // 1 x 1000 x 0.2 + 2 x 1000 x 0.6, then 3 modern machines of age 2 at 2000: 3 x 2000 x 0.6.
  EXPECT_EQ(ValeurDesMachinesVendues[0][2], 1400.0f + 3600.0f);
  EXPECT_EQ(VenteDeMachines[0][2], 5000.0f * 0.75f);
}

TEST_F(ParcMachines, ASaleBeyondTheParkIsCutInTheDecision) {
  MACHINESCLASSIQUESDAGENU[0][1][4] = 2;  // reaches age 5 this year
  MACHINESCLASSIQUESDAGENU[0][1][1] = 4;
  PARCMACHINECLASSIQUE[0][1] = 6;
  ACHAT_CLA[0][2] = 1;
  VENTE_CLA[0][2] = 10;
  MACHINESCLASSIQUESDAGENU[1][1][1] = 4;  // firm 1 sells nothing
  PARCMACHINECLASSIQUE[1][1] = 4;
  AnneeCourante = 2;
  moteur::ParcMachines();

  EXPECT_EQ(VENTE_CLA[0][2], 5.0f);  // 6 owned + 1 bought - 2 at the end of their life
  EXPECT_EQ(PARCMACHINECLASSIQUE[0][2], 0.0f);
  EXPECT_EQ(MACHINESCLASSIQUESDAGENU[0][2][5], 2.0f);
  // 4 machines of age 2 at 60 %, and this year's machine at its full price.
  EXPECT_EQ(ValeurDesMachinesVendues[0][2], 2400.0f + 1000.0f);

  EXPECT_EQ(MACHINESCLASSIQUESDAGENU[1][2][2], 4.0f);
  EXPECT_EQ(PARCMACHINECLASSIQUE[1][2], 4.0f);
  EXPECT_EQ(ValeurDesMachinesVendues[1][2], 0.0f);
  EXPECT_EQ(VenteDeMachines[1][2], 0.0f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
