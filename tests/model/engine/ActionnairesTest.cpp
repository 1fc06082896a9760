// Dividends paid and expected, the market's mean result and the shareholders' satisfaction.

#include "model/engine/EtapesComptes.h"
#include "tests/model/engine/ComptesBuilder.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::ComptesTest;
namespace comptes = moteur::comptes;

TEST_F(ComptesTest, ExpectedDividendAbsorbsTheLossesBroughtForwardFirst) {
  RATIODIVIDENDES = 0.5f;
  struct Cas {
    float resultat, report, attendu;
  };
  // A loss brought forward is taken off the profit before the ratio: (100 - 30) x 0.5 = 35. A
  // profit brought forward adds nothing, so 100 with 50 still gives 50, and without a profit for
  // the year the result is 0 even with 500 in reserve.
  const Cas cas[] = {
      {100, 50, 50}, {100, -30, 35}, {100, -100, 0}, {100, -150, 0}, {100, 0, 50}, {-20, 500, 0}, {0, 500, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << "result " << c.resultat << ", brought forward " << c.report);
    RESULTAT[0][1] = c.resultat;
    REPORT[0][1] = c.report;
    // A leftover value, so that the cases expecting 0 prove that 0 is really written.
    DividendeEspere[0][1] = 777;
    comptes::DividendeAttendu(0, 1);
    EXPECT_EQ(DividendeEspere[0][1], c.attendu);
  }
}

// The accounts of two years for firm 0: a profit, then a loss.
class DividendesTest : public ComptesTest {
 protected:
  // The base set-up comes first, then the values of this scenario: sales of 1000 in year 1 and an
  // exceptional charge of 5000 in year 2.
  void SetUp() override {
    ComptesTest::SetUp();
    RATIODIVIDENDES = 0.5f;
    VENTES[0][1] = 1000;
    CHARGEEXCEPTIONNELLEMONTANT[0][2][0] = 5000;
  }
};

TEST_F(DividendesTest, ExpectedDividendIsPaidNextYearEvenAfterALoss) {
  // The years must be computed in order: year 2 pays what year 1 left in DividendeEspere, here
  // 1000 x 0.5 = 500.
  Calculer(1);
  Calculer(2);
  EXPECT_EQ(DividendeVerse[0][1], 0);  // nothing expected from year 0
  EXPECT_EQ(DividendeEspere[0][1], 500);
  EXPECT_EQ(DividendeVerse[0][2], 500);
  EXPECT_EQ(RESULTAT[0][2], -5000);
  EXPECT_EQ(DividendeEspere[0][2], 0);
  // It leaves the cash and the retained earnings of the year it is paid.
  EXPECT_EQ(REPORT[0][2], 1000 - 500);
  EXPECT_EQ(TresorerieAu3112[0][2], 1000 - 5000 - 500);
}

TEST_F(DividendesTest, DecidedDividendIsPaidInFullWithoutProfitOrCash) {
  // With this option on, the amount entered for the year replaces the expected dividend of the
  // year before: year 2 pays 8000, not 500.
  determinationDividendesParDirigeants = 1;
  DividendeSaisi[0][1] = 0;
  DividendeSaisi[0][2] = 8000;
  Calculer(1);
  Calculer(2);
  EXPECT_EQ(DividendeVerse[0][1], 0);
  EXPECT_EQ(DividendeVerse[0][2], 8000);
  // The payment is not held back by the cash, which ends at -12000.
  EXPECT_EQ(TresorerieAu3112[0][2], 1000 - 5000 - 8000);
}

TEST_F(ComptesTest, MeanResultOfTheFirmsInPlay) {
  // Only the first three firms count: (100 - 400 + 1200) / 3 = 300. Firm 3 is given a huge result
  // so that including it could not go unnoticed.
  NombreEntreprises = 3;
  RESULTAT[0][2] = 100, RESULTAT[1][2] = -400, RESULTAT[2][2] = 1200;
  RESULTAT[3][2] = 1e9f;  // not in play
  ResultatMoyen[2] = 55;
  comptes::ResultatMoyenMarche(2);
  EXPECT_EQ(ResultatMoyen[2], 300);
}

// Each criterion scores 0 or 1 and the mark is the sum of the weights of those met. The weights
// add up to 10, the highest mark.
TEST_F(ComptesTest, SatisfactionWeighsSixCriteria) {
  PondSatisfActionnairesBenef = 2, PondSatisfActionnairesResMoyen = 3;
  PondSatisfActionnairesVariationResultat = 1, PondSatisfActionnairesDividende = 1;
  PondSatisfActionnairesDividEspere = 2, PondSatisfActionnairesVariationDivid = 1;
  TAUXDINTERET = 0.25f;

  struct Cas {
    const char* nom;
    int annee;
    float resultat, moyen, resultatAvant;
    float dividende, dividendeAvant, capitauxAvant;
    float criteres[6];
    float note;
  };
  // In year 1 the criteria that look at the year before are granted whatever index 0 holds, hence
  // the 9999s; only the dividend's weight of 1 is lost, giving 9. Reaching the mean is enough, but
  // the result must exceed last year's. The interest is 400 x 0.25 = 100: a dividend of 100 fails
  // that criterion and 101 meets it.
  const Cas cas[] = {
      {"first year, profit above the mean, no dividend",
       1,
       500,
       200,
       9999,
       0,
       9999,
       9999,
       {1, 1, 1, 0, 1, 1},
       9},
      {"result at the mean and equal to last year's", 2, 300, 300, 300, 0, 0, 0, {1, 1, 0, 0, 0, 0}, 5},
      {"dividend exactly the interest on last year's equity",
       2,
       -10,
       0,
       -20,
       100,
       100,
       400,
       {0, 0, 1, 1, 0, 0},
       2},
      {"dividend above it and growing", 2, -10, 0, -20, 101, 100, 400, {0, 0, 1, 1, 1, 1}, 5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const int a = c.annee;
    RESULTAT[0][a] = c.resultat, RESULTAT[0][a - 1] = c.resultatAvant;
    ResultatMoyen[a] = c.moyen;
    DividendeVerse[0][a] = c.dividende, DividendeVerse[0][a - 1] = c.dividendeAvant;
    CAPITPRO[0][a - 1] = c.capitauxAvant;
    comptes::SatisfactionActionnaires(0, a);
    // The order must match that of the expected criteria in the cases, since the two arrays are
    // compared by position.
    const float obtenus[] = {SatisfActionnairesBenef[0][a],
                             SatisfActionnairesResMoyen[0][a],
                             SatisfActionnairesVariationResultat[0][a],
                             SatisfActionnairesDividende[0][a],
                             SatisfActionnairesDividEspere[0][a],
                             SatisfActionnairesVariationDivid[0][a]};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(obtenus[k], c.criteres[k]) << "criterion " << k + 1;
    EXPECT_EQ(SatisfActionnaires[0][a], c.note);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
