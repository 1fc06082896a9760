// The scoring of the firms' forecasts and next year's demand with the sales-forecast figures.

#include "model/engine/EtapesComptes.h"
#include "tests/model/engine/ComptesBuilder.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::ComptesTest;
namespace comptes = moteur::comptes;

// The score is 100 less the error as a percentage of the largest turnover, floored at 0: a
// forecast of 50 against 100 misses by 50 out of 200, which gives 75. A forecast of zero or less
// scores 0 outright, where the error alone would leave 50 for a forecast of 0.
TEST_F(ComptesTest, TurnoverForecastIsScoredAgainstTheLargestTurnover) {
  CA[0][1] = 100, CA[1][1] = 200;  // the market's largest turnover is 200
  struct Cas {
    const char* nom;
    float prevision, validite;
  };
  const Cas cas[] = {
      {"exact", 100, 100},
      {"off by half the largest turnover", 200, 50},
      {"below the turnover, off by a quarter", 50, 75},
      {"off by more than the largest turnover", 350, 0},
      {"nothing forecast", 0, 0},
      {"a negative forecast", -50, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    CAPREV[0][1] = c.prevision;
    comptes::ValiditePrevisions(1);
    EXPECT_EQ(CA_MAX[1], 200);
    EXPECT_FLOAT_EQ(ValiditeCAPrevisionnel[0][1], c.validite);
  }

  // No firm with a positive turnover: every forecast scores 100, even none at all.
  CA[0][1] = 0, CA[1][1] = -10;
  CAPREV[0][1] = 0, CAPREV[1][1] = 5000;
  comptes::ValiditePrevisions(1);
  EXPECT_EQ(CA_MAX[1], 0);
  EXPECT_EQ(ValiditeCAPrevisionnel[0][1], 100);
  EXPECT_EQ(ValiditeCAPrevisionnel[1][1], 100);
}

// Losses count by their size, so firm 0's -100 sets the scale rather than firm 1's 40. Unlike
// turnover, a forecast of 0 is scored like the others: it misses 40 by 40 out of 100, which gives
// 60.
TEST_F(ComptesTest, ResultForecastIsScoredAgainstTheLargestAbsoluteResult) {
  RESULTAT[0][1] = -100, RESULTAT[1][1] = 40;  // largest absolute result 100
  RESPREV[0][1] = -150;
  RESPREV[1][1] = 0;
  comptes::ValiditePrevisions(1);
  EXPECT_EQ(RES_ABS_MAX[1], 100);
  EXPECT_EQ(ValiditeResultatPrevisionnel[0][1], 50);
  EXPECT_EQ(ValiditeResultatPrevisionnel[1][1], 60);

  RESPREV[1][1] = 250;
  comptes::ValiditePrevisions(1);
  EXPECT_EQ(ValiditeResultatPrevisionnel[1][1], 0);

  // The forecasts of -150 and 250 are still in place, yet both score 100 because there is no
  // result to measure them against.
  RESULTAT[0][1] = 0, RESULTAT[1][1] = 0;
  comptes::ValiditePrevisions(1);
  EXPECT_EQ(ValiditeResultatPrevisionnel[0][1], 100);
  EXPECT_EQ(ValiditeResultatPrevisionnel[1][1], 100);
}

// The two figures are the percentage change from this year's sales to the base, times 0.9 and 1.1:
// 1100 against 1000 is +10, hence 9 and 11. A base of 0 is a change of -100, hence -90 and -110.
TEST_F(ComptesTest, NextYearsDemandFramesTheSalesForecast) {
  NombreAnnees = 7;
  MULTIPLICATEURDEMANDE = 0.5f;
  // The curves are filled for all years, so a base of 0 comes from the year being computed and not
  // from an empty curve.
  for (int a = 0; a <= NB_ANNEES_MAX; ++a) {
    Demande[0][a] = 1100;  // 1100 x 0.5 x 2 firms
    Demande[1][a] = 900;
    Demande[2][a] = 4000;
  }
  struct Cas {
    const char* nom;
    int annee;
    float base[3], figures[3][2];
  };
  // 1000 units of A and B sold this year, none of C.
  const Cas cas[] = {
      {"a year within the game", 3, {1100, 900, 4000}, {{9, 11}, {-9, -11}, {0, 0}}},
      {"the game's last year", 7, {0, 0, 0}, {{-90, -110}, {-90, -110}, {0, 0}}},
      {"a year after the game's end", 8, {1100, 900, 4000}, {{9, 11}, {-9, -11}, {0, 0}}},
      {"year 10 of a shorter game: the curves end there", 10, {0, 0, 0}, {{-90, -110}, {-90, -110}, {0, 0}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const int a = c.annee;
    // With no sales of C there is nothing to divide by, and its figures are 0 even when its base
    // is 4000.
    VentesTotalesReellesA[a] = 1000, VentesTotalesReellesB[a] = 1000, VentesTotalesReellesC[a] = 0;
    comptes::DemandeAnneeSuivante(a);
    const float bases[] = {DTAPrevAnneeSuivante[a], DTBPrevAnneeSuivante[a], DTCPrevAnneeSuivante[a]};
    const float figures[3][2] = {{PrevisionVenteA1[a], PrevisionVenteA2[a]},
                                 {PrevisionVenteB1[a], PrevisionVenteB2[a]},
                                 {PrevisionVenteC1[a], PrevisionVenteC2[a]}};
    for (int p = 0; p < 3; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(bases[p], c.base[p]);
      EXPECT_FLOAT_EQ(figures[p][0], c.figures[p][0]);
      EXPECT_FLOAT_EQ(figures[p][1], c.figures[p][1]);
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
