// The rows of the machine-park view, from the machines held at the previous year-end.

#include "orders/ParcMachines.h"

#include <gtest/gtest.h>

#include <string>

#include "model/GameData.h"
#include "services/ChampNombre.h"
#include "services/Messages.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Fills the machine tables by firm, year and age slot, then compares the rows built from them with
// worked figures. The year slot read is the current year minus one, so with year 2 the tests write
// into slot 1. Age slots count from 0: machines in slot 0 are shown as age 1. The limits and
// prices set here feed the expected capacities and values.
class Parc : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 2;
    AnneeCourante = 2;
    QMAXSIM = 300.0f;
    QMAXSOP = 500.0f;
    PRIXSIM = 333.0f;
    PRIXSOP = 1000.0f;
  }
  test::ServicesDeTest services{std::string("00")};
};

TEST_F(Parc, ClassicalAgesFirstThenModernOnesAndEmptyAgesGiveNoRow) {
  MACHINESCLASSIQUESDAGENU[1][1][0] = 2.5f;
  MACHINESCLASSIQUESDAGENU[1][1][2] = 4.0f;
  MACHINESCLASSIQUESDAGENU[1][1][4] = 9.0f;  // leaves the park this year
  MACHINESMODERNESDAGENU[1][1][1] = 1.0f;
  RendementMachinesClassiquesParAge[1] = 1.0f;
  const auto lignes = LignesParcMachines(1, services.monnaies);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_FALSE(lignes[0].moderne);
  EXPECT_EQ(lignes[0].age, 1);
  const std::string sep(1, SeparateurDecimal());  // the system's separator
  EXPECT_EQ(lignes[0].nombre, "2" + sep + "5");
  EXPECT_EQ(lignes[0].rendement, "1" + sep + "00");
  EXPECT_EQ(lignes[0].capacite, "300");
  EXPECT_EQ(lignes[0].valeur, "266");  // 0.8 x 333 = 266.4, cut
  EXPECT_FALSE(lignes[1].moderne);
  EXPECT_EQ(lignes[1].age, 3);
  // Two fifths of the price remain at age 3: 0.4 x 333 = 133.2, cut to 133.
  EXPECT_EQ(lignes[1].valeur, "133");
  EXPECT_TRUE(lignes[2].moderne);
  EXPECT_EQ(lignes[2].age, 2);
  // Modern machines follow the same scale from their own price: 0.6 x 1000 at age 2.
  EXPECT_EQ(lignes[2].valeur, "600");
  EXPECT_EQ(lignes[2].capacite, "500");
}

TEST_F(Parc, AgeTwoValueIsCutToAWholeAmount) {
  MACHINESCLASSIQUESDAGENU[0][1][1] = 1.0f;
  const auto lignes = LignesParcMachines(0, services.monnaies);
  ASSERT_EQ(lignes.size(), 1u);
  // 0.6 x 333 = 199.8, which rounding would turn into 200.
  EXPECT_EQ(lignes[0].valeur, "199");
}

TEST_F(Parc, NoMachinesGiveNoRowsAndOnlyTheFirmShownCounts) {
  MACHINESCLASSIQUESDAGENU[0][1][0] = 3.0f;
  // A negative count gives no row, just like an empty age.
  MACHINESMODERNESDAGENU[1][1][3] = -1.0f;
  EXPECT_TRUE(LignesParcMachines(1, services.monnaies).empty());
  EXPECT_EQ(LignesParcMachines(0, services.monnaies).size(), 1u);
}

// The values are shown in the display currency, whose unit and symbol head their column.
TEST_F(Parc, TheValueColumnNamesTheCurrencyItIsShownIn) {
  EXPECT_EQ(TitreValeurParc(services.monnaies), Msg("ParcMachine_valeur") + " (UM)");
  ASSERT_TRUE(services.monnaies.AjouteMonnaie("Euro", "EUR", 1));
  services.monnaies.SetUnite("Euro", 3);
  // Index 1 is the added currency, because SetUp has already put the starting one at index 0.
  services.monnaies.SetMonnaieCourante(1);
  EXPECT_EQ(TitreValeurParc(services.monnaies),
            Msg("ParcMachine_valeur") + " (" + Msg("GestionnaireMonnaie_Millier") + "EUR)");
}

TEST_F(Parc, FirstYearShowsTheInitialPark) {
  AnneeCourante = 1;
  // With year 1 current, the previous year-end is year slot 0.
  MACHINESCLASSIQUESDAGENU[0][0][0] = 5.0f;
  ASSERT_EQ(LignesParcMachines(0, services.monnaies).size(), 1u);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
