// Ratios and market indicators: market totals and shares, indebtedness and autonomy, the
// profitabilities, the stock and margin ratios and the yields.

#include "model/engine/EtapesComptes.h"
#include "tests/model/engine/ComptesBuilder.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::ComptesTest;
namespace comptes = moteur::comptes;

// Both ratios are taken over TotalPassif, equity plus debts, and the fraction is dropped rather
// than rounded. Autonomy adds the cash to equity: (500 + 200) / 1000 gives 70.
TEST_F(ComptesTest, IndebtednessAndAutonomyAreWholePercentagesCutTowardZero) {
  struct Cas {
    const char* nom;
    float capitaux, dettes, banque;
    float endettement, autonomie;
  };
  // Cash beyond the debts stops autonomy at 100, where (500 + 600) / 1000 would give 110. A total
  // of 0, whether empty or cancelled out, yields 100 and 0 instead of a division. Neither ratio is
  // otherwise held within 0 to 100: 1000 / 800 gives 125, and -200 / 800 gives -25.
  const Cas cas[] = {
      {"debts 500, cash 200, equity 500", 500, 500, 200, 50, 70},
      {"cash beyond the debts", 500, 500, 600, 50, 100},
      {"33.9 % cut to 33, autonomy 66.1 to 66", 661, 339, 0, 33, 66},
      {"-0.5 % cut to 0", 1005, -5, 0, 0, 100},
      {"nothing on the liabilities side", 0, 0, 0, 100, 0},
      {"negative equity cancelling the debts", -500, 500, 0, 100, 0},
      {"debts beyond equity plus debts", -200, 1000, 0, 125, -25},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    CAPITPRO[0][1] = c.capitaux;
    TotalDettes[0][1] = c.dettes;
    BANQUE[0][1] = c.banque;
    comptes::RatiosEntreprise(0, 1);
    // Exact equality holds because these whole amounts and their sum are represented exactly in a
    // float.
    EXPECT_EQ(TotalPassif[0][1], c.capitaux + c.dettes);
    EXPECT_EQ(ENDETTEMENTRELATIF[0][1], c.endettement);
    EXPECT_EQ(AutonomieFinanciere[0][1], c.autonomie);
  }
}

// Starting equity is closing equity less the year's result, so 1100 with a result of 100 starts
// from 1000. The economic ratio adds the interests back to the result and the debts to the
// starting equity.
TEST_F(ComptesTest, ProfitabilitiesMeasureAgainstStartingEquityAndNeverFallBelowMinusOne) {
  struct Cas {
    const char* nom;
    float capitaux, resultat, dettes, interets;  // interests on the loan and on the overdraft each
    float financiere, economique;
  };
  // A zero base gives 0, while a negative base gives -1 even when the result is a profit: 50 over
  // -100 must not be read as an ordinary ratio. In the fourth row the base is -400 + 600 = 200,
  // hence -600 / 200 = -3 before the floor.
  const Cas cas[] = {
      {"ordinary year", 1100, 100, 1000, 25, 0.1f, 0.075f},  // 100 / 1000, 150 / 2000
      {"nil starting equity and capital employed", 100, 100, 0, 0, 0, 0},
      {"negative starting equity", -50, 50, 20, 0, -1, -1},
      {"a loss larger than the starting equity", -400, -600, 100, 0, -1, -1},  // -3 and -2 floored
      {"a loss within the starting equity", 500, -500, 0, 0, -0.5f, -0.5f},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    CAPITPRO[0][1] = c.capitaux;
    RESULTAT[0][1] = c.resultat;
    TotalDettes[0][1] = c.dettes;
    InteretsSurEmprunt[0][1] = c.interets;
    // The same amount goes into both interest tables, so 25 counts twice: 100 + 25 + 25 = 150.
    InteretsSurDecouvert[0][1] = c.interets;
    comptes::RatiosEntreprise(0, 1);
    EXPECT_FLOAT_EQ(RentabiliteFinanciere[0][1], c.financiere);
    EXPECT_FLOAT_EQ(RentabiliteEconomique[0][1], c.economique);
  }
}

TEST_F(ComptesTest, SharesOfTheMarketInVolumeAndValue) {
  // Firm 0 sells 300 A at 10 and 100 B at 40; firm 1 sells 100 A at 30; nobody sells C.
  const float ventesA[] = {300, 100}, chiffreA[] = {3000, 3000};
  for (int i = 0; i < 2; ++i) {
    VentesReellesA[i][1] = ventesA[i];
    ChiffreDaffaireProduitA[i][1] = chiffreA[i];
  }
  VentesReellesB[0][1] = 100;
  ChiffreDaffaireProduitB[0][1] = 4000;
  // VENTES holds each firm's turnover over all products, 3000 + 4000 for firm 0, and feeds the
  // total value share: 7000 / 10000.
  VENTES[0][1] = 7000, VENTES[1][1] = 3000;
  // The sector's unit totals are inputs here and are set by hand to match the firms' sales, 300 +
  // 100 for A.
  VentesTotalesReellesA[1] = 400, VentesTotalesReellesB[1] = 100;
  PBA[0][1] = 600, PBB[0][1] = 50, PBC[0][1] = 999, PBA[1][1] = 0;
  // What an earlier computation left must not survive.
  VENTTOTA[1] = 1e6f, PartDeMarcheEnValeurProduitC[1][1] = 42;

  // The market totals come first because the value shares divide by them: 3000 / 6000 for A. With
  // the stale 1e6 still in place the share would be 0.003.
  comptes::TotauxVentesMarche(1);
  for (int i = 0; i < 2; ++i) comptes::RatiosEntreprise(i, 1);
  comptes::PartsMarchePourcentage(1);

  EXPECT_EQ(VENTTOTA[1], 6000);
  EXPECT_EQ(VENTTOTB[1], 4000);
  EXPECT_EQ(VENTTOTC[1], 0);
  EXPECT_FLOAT_EQ(PartMarcheVolumeA[0][1], 0.75f);
  EXPECT_FLOAT_EQ(PartMarcheValeurA[0][1], 0.5f);
  // Units are added across products: (300 + 100) / (400 + 100).
  EXPECT_FLOAT_EQ(PartMarcheVolumeTotale[0][1], 0.8f);
  EXPECT_FLOAT_EQ(PartMarcheValeurTotale[0][1], 0.7f);
  EXPECT_FLOAT_EQ(PartMarcheVolumeTotale[1][1], 0.2f);
  EXPECT_FLOAT_EQ(PartMarcheVolumeB[1][1], 0);
  // These tables hold percentages, whereas the PartMarche ones above hold fractions of 1.
  EXPECT_FLOAT_EQ(PartDeMarcheEnVolumeProduitA[0][1], 75);
  EXPECT_FLOAT_EQ(PartDeMarcheEnValeurProduitA[1][1], 50);
  EXPECT_FLOAT_EQ(PartDeMarcheEnValeurProduitB[0][1], 100);
  // Advertising budget over the firm's own units: 600 / 300 for A, 50 / 100 for B.
  EXPECT_EQ(PubParUniteVendueA[0][1], 2);
  EXPECT_EQ(PubParUniteVendueB[0][1], 0.5f);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PartMarcheVolumeC[i][1], 0);
    EXPECT_EQ(PartMarcheValeurC[i][1], 0);
    EXPECT_EQ(PartDeMarcheEnVolumeProduitC[i][1], 0);
    EXPECT_EQ(PartDeMarcheEnValeurProduitC[i][1], 0);
    EXPECT_EQ(PubParUniteVendueC[i][1], 0);  // a budget with nothing sold
  }
}

TEST_F(ComptesTest, PercentSharesNeverDivideByNoUnitsSold) {
  // A sales value of A with no unit of A recorded as sold: the value share stands, the volume
  // share is 0 rather than a division by zero.
  ChiffreDaffaireProduitA[0][1] = 300, ChiffreDaffaireProduitA[1][1] = 100;
  VentesReellesA[0][1] = 5;
  VentesTotalesReellesA[1] = 0;
  // RatiosEntreprise is not called, so the percentages must come out without its fractional
  // shares: 300 / 400 gives 75.
  comptes::TotauxVentesMarche(1);
  comptes::PartsMarchePourcentage(1);
  EXPECT_EQ(PartDeMarcheEnValeurProduitA[0][1], 75);
  EXPECT_EQ(PartDeMarcheEnValeurProduitA[1][1], 25);
  EXPECT_EQ(PartDeMarcheEnVolumeProduitA[0][1], 0);
  EXPECT_EQ(PartDeMarcheEnVolumeProduitA[1][1], 0);
}

TEST_F(ComptesTest, StockMarginValueAddedAndYields) {
  NombreEntreprises = 3;
  // Firm 0: sales, stock, sub-contracting both ways, workers.
  VENTES[0][1] = 2000, STOCKS[0][1] = 500;
  RESULTAT[0][1] = 300, ProduitSsTraitance[0][1] = 200, ChargeSsTraitance[0][1] = 100;
  RESULTATAVANTIS[0][1] = 400, CHARGESSALARIALES[0][1] = 1000, AMORTISSEMENT[0][1] = 250;
  QuantiteProduiteA[0][1] = 300, QuantiteProduiteB[0][1] = 150, QuantiteProduiteC[0][1] = 50;
  NOMBREDOUVRIER[0][1] = 20;
  // Firm 1: no sales revenue, the best yield. Firm 2: production without workers.
  STOCKS[1][1] = 800, RESULTAT[1][1] = -100;
  QuantiteProduiteA[1][1] = 90, NOMBREDOUVRIER[1][1] = 3;
  QuantiteProduiteA[2][1] = 5000;
  for (int i = 0; i < 3; ++i) comptes::RatiosEntreprise(i, 1);
  // Runs after every firm's yield is known, since it takes the highest of them.
  comptes::RendementMaximum(1);

  EXPECT_EQ(StocksSurVentes[0][1], 25);
  // The complement is 100 less the stock ratio.
  EXPECT_EQ(StocksSurVentesComplement[0][1], 75);
  EXPECT_FLOAT_EQ(TxDeMarge[0][1], 0.1f);  // (300 - 200 + 100) / 2000
  // Result before tax, payroll and depreciation: 400 + 1000 + 250.
  EXPECT_EQ(ValeurAjoutee[0][1], 1650);
  // Units of the three products per worker: (300 + 150 + 50) / 20.
  EXPECT_EQ(RendementReel[0][1], 25);
  // With stock but no revenue the ratio is set to 100, not divided by 0.
  EXPECT_EQ(StocksSurVentes[1][1], 100);
  EXPECT_EQ(StocksSurVentesComplement[1][1], 0);
  EXPECT_EQ(TxDeMarge[1][1], 0);
  EXPECT_EQ(RendementReel[1][1], 30);
  EXPECT_EQ(RendementReel[2][1], 0);
  // Firm 2's 5000 units without workers yield 0, so firm 1's 90 / 3 is the maximum.
  EXPECT_EQ(Rdt_MAX[1], 30);
}

// The third year has no turnover, so the running total must stay at 3500 before reaching 3900.
TEST_F(ComptesTest, TurnoverIsCumulatedFromYearOne) {
  const float ca[] = {1000, 2500, 0, 400};
  float cumul = 0;
  for (int a = 1; a <= 4; ++a) {
    CA[1][a] = ca[a - 1];
    cumul += ca[a - 1];
    comptes::ChiffreAffairesCumule(1, a);
    EXPECT_EQ(CACumule[1][a], cumul) << "year " << a;
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
