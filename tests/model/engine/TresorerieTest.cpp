// The accounts steps that follow the money: loans, placements, treasury and overdraft, fixed
// assets, debts and claims, financing capacities.

#include <limits>

#include "tests/model/engine/ComptesBuilder.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::ComptesTest;

TEST_F(ComptesTest, LoanIsRepaidInThreeInstalmentsWithInterestOnWhatIsOwed) {
  TAUXDINTERET = 0.1f;
  EmpruntAnnuel[0][0] = 900;  // year 0 holds no loan that is ever repaid
  EmpruntAnnuel[0][1] = 100;
  const float interets[] = {10, 6, 3, 0};
  const float restant[] = {66, 32, 0, 0};  // the last instalment would leave -1 and is floored
  for (int a = 1; a <= 4; ++a) {
    SCOPED_TRACE(a);
    Calculer(a);
    EXPECT_EQ(InteretsSurEmprunt[0][a], interets[a - 1]);
    EXPECT_EQ(EmpruntTotal[0][a], restant[a - 1]);
    EXPECT_NEAR(RemboursementEmprunt[0][a], a <= 3 ? 100.0 / 3 : 0.0, 1e-4);
  }
  // The interest of year 1 is paid at the start of year 2.
  EXPECT_EQ(TresorerieAu0101[0][2] - TresorerieAu3112[0][1], -10);
}

TEST_F(ComptesTest, PlacementLeavesForTheYearAndComesBackWithHalfTheRate) {
  TAUXDINTERET = 0.1f;
  CAPITAL_INITIAL = 5000;
  PlacementTresorerie[0][1] = 1000;
  Calculer(1);
  EXPECT_EQ(CAPITAL[0][0], 5000);
  EXPECT_EQ(CAPITAL[0][1], 5000);
  EXPECT_EQ(InteretsSurPlacement[0][1], 50);
  EXPECT_EQ(TresorerieAu0101[0][1], 4000);
  EXPECT_EQ(TresorerieAu3112[0][1], 5050);
  EXPECT_EQ(BANQUE[0][1], 5050);
  EXPECT_EQ(Decouvert[0][1], 0);
  EXPECT_EQ(RESULTATAVANTIS[0][1], 50);
}

TEST_F(ComptesTest, MeanOverdraftTakesTheTreasuryInAStraightLine) {
  TAUXDINTERET = 0.1f;
  struct Cas {
    float debut, fin, moyen, interets, interetsSimplifies;
  };
  const Cas cas[] = {
      {-100, 300, 12, 2, 0},  // trunc(100 x 100 x 0.5 / 400)
      {200, -100, 16, 3, 20}, {-100, -300, 200, 40, 60}, {0, -100, 50, 10, 20},
      {300, 100, 0, 0, 0},    {-50, 0, 25, 5, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.debut << " -> " << c.fin);
    for (Drapeau simplifie : {Drapeau{0}, Drapeau{1}}) {
      calculInteretsSimplifies = simplifie;
      // Year 2 starts from the treasury of year 1, which is set by hand.
      TresorerieAu3112[0][1] = c.debut;
      if (c.fin >= c.debut)
        PRODUITEXCEPTIONNELMONTANT[0][2][0] = c.fin - c.debut;
      else
        CHARGEEXCEPTIONNELLEMONTANT[0][2][0] = c.debut - c.fin;
      Calculer(2);
      PRODUITEXCEPTIONNELMONTANT[0][2][0] = CHARGEEXCEPTIONNELLEMONTANT[0][2][0] = 0;

      EXPECT_EQ(TresorerieAu0101[0][2], c.debut);
      EXPECT_EQ(TresorerieAu3112[0][2], c.fin);
      EXPECT_EQ(DecouvertMoyen[0][2], c.moyen);
      EXPECT_EQ(BANQUE[0][2], c.fin > 0 ? c.fin : 0);
      EXPECT_EQ(Decouvert[0][2], c.fin < 0 ? -c.fin : 0);
      EXPECT_EQ(InteretsSurDecouvert[0][2], simplifie ? c.interetsSimplifies : c.interets);
      // The overdraft interest is a charge of the year, paid at the start of the next one.
      EXPECT_EQ(RESULTATAVANTIS[0][2], c.fin - c.debut - InteretsSurDecouvert[0][2]);
      EXPECT_EQ(TresoreriePrevisionnelle0101[0][2], c.fin - InteretsSurDecouvert[0][2]);
    }
  }
}

TEST_F(ComptesTest, FirstYearCashesItsMachineSalesAndValuesThePark) {
  CAPITAL_INITIAL = 10000;
  PRIXSIM = 1000, PRIXSOP = 2000;
  ACHAT_CLA[1][1] = 2;
  RD[1][1] = 300;
  EmpruntAnnuel[1][1] = 600;
  ValeurDesMachinesVendues[1][1] = 1000, VenteDeMachines[1][1] = 750;
  // Ages 0 and 3 count; age 4 is worth nothing and age 5 has left the park.
  MACHINESCLASSIQUESDAGENU[1][1][0] = 1, MACHINESCLASSIQUESDAGENU[1][1][4] = 3;
  MACHINESCLASSIQUESDAGENU[1][1][5] = 7, MACHINESMODERNESDAGENU[1][1][3] = 2;
  Calculer(1);
  EXPECT_EQ(TresorerieAu0101[1][1], 10000 + 600 - 300 - 2 * 1000 + 750);
  EXPECT_FLOAT_EQ(IMMO[1][1], 0.8f * 1000 + 0.2f * 2 * 2000);
}

TEST_F(ComptesTest, PaymentDelaysLeaveDebtsAndClaimsInTheBalanceSheet) {
  DelaiPaiementFournisseurs[1] = 3, DelaiPaiementClients[1] = 2;
  DelaiPaiementFournisseurs[2] = 0, DelaiPaiementClients[2] = 0;
  MATIEREPREMIERECONSOMMEEPARLOTDEA = 1, PRIXMATIEREPREMIERE = 1;
  QuantiteProduiteA[0][1] = 1150, VENTES[0][1] = 1000, STOCKS[0][1] = 400;
  Calculer(1);
  EXPECT_EQ(DetteFournisseurs[0][1], 287);  // 287.5
  EXPECT_EQ(CreanceClients[0][1], 166);     // 166.67
  EXPECT_EQ(BFR[0][1], 400 - 287 + 166);
  EXPECT_EQ(TresorerieAu3112[0][1], 1000 - 166 - 1150 + 287);
  EXPECT_EQ(TotalActif[0][1], 400 + 166);  // the treasury is an overdraft

  // The next year collects the claims and pays the debts; a delay of 0 leaves none.
  Calculer(2);
  EXPECT_EQ(DetteFournisseurs[0][2], 0);
  EXPECT_EQ(CreanceClients[0][2], 0);
  EXPECT_EQ(TresorerieAu3112[0][2], TresorerieAu3112[0][1] + 166 - 287);
}

TEST_F(ComptesTest, FinancingCapacitiesStopAtZeroWhenDebtsExceedEquity) {
  struct Cas {
    float capital, dette, capitaux, emprunt, superRaisonnable, raisonnable, maximum;
  };
  // Equity = the initial capital; debts = an exceptional debt resource received as cash.
  const Cas cas[] = {
      {1000, 400, 1000, 600, 1000, 2000, 3000},  // cash 1400
      {100, 500, 100, 0, 100, 200, 300},         // cash 600 covers the debt
      {-1000, 500, -1000, 0, 0, 0, 0},           // an overdraft of 500 on top
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.capital);
    CAPITAL_INITIAL = c.capital;
    RessourceExceptionnelleDetteMontant[0][1] = c.dette;
    Calculer(1);
    EXPECT_EQ(CAPITPRO[0][1], c.capitaux);
    EXPECT_EQ(EmpruntMax[0][1], c.emprunt);
    EXPECT_EQ(CAPFISUPERRAISONNABLE[0][1], c.superRaisonnable);
    EXPECT_EQ(CAPFIRAISONNABLE[0][1], c.raisonnable);
    EXPECT_EQ(CAPFIMAX[0][1], c.maximum);
  }
}

TEST_F(ComptesTest, MoneyBeyondThe32BitRangeSaturates) {
  constexpr float plafond = static_cast<float>(std::numeric_limits<std::int32_t>::max());
  constexpr float plancher = static_cast<float>(std::numeric_limits<std::int32_t>::min());
  TAUXDINTERET = 0.1f;
  TAUXDIMPOT = 0.5f;
  PlacementTresorerie[0][1] = 1e11f;
  VENTES[0][1] = 1e11f;
  EmpruntAnnuel[1][1] = 1e10f;
  CHARGEEXCEPTIONNELLEMONTANT[1][1][0] = 1e12f;
  Calculer(1);
  EXPECT_EQ(InteretsSurPlacement[0][1], plafond);
  EXPECT_EQ(TresorerieAu0101[0][1], plancher);
  EXPECT_EQ(IMPO[0][1], plafond);
  EXPECT_EQ(EmpruntTotal[1][1], plafond);
  EXPECT_EQ(TresorerieAu3112[1][1], plancher);
  EXPECT_EQ(Decouvert[1][1], -plancher);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
