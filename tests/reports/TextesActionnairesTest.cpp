// The shareholders' and banker's sentences shared by the synthesis and the financial report, and
// the sums of the exceptional items.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using TextesActionnaires = test::RapportFixture;

// Checks the sentences Rapport composes from the yearly globals, and the two static sums of
// exceptional items. Each test fills the slot of one firm and year, then compares the whole text
// with the catalogue messages it is joined from, so a changed separator or number format fails as
// surely as a wrong amount. The dividend sentence is optional and is absent when no usable payout
// ratio exists.
TEST_F(TextesActionnaires, SatisfactionBandsAreFixedAndStrict) {
  struct Cas {
    float score;
    const char* cle;
  };
  // The upper bound of a band is excluded: 2.99 is still under 3, while 3 itself moves to the next
  // key. Only an exact 0 has the key of its own, so -1 falls in the lowest band.
  const Cas cas[] = {
      {0, "Rapports_satisfaction_0"},           {0.5f, "Rapports_satisfaction_moins_3"},
      {2.99f, "Rapports_satisfaction_moins_3"}, {3, "Rapports_satisfaction_moins_4"},
      {4.5f, "Rapports_satisfaction_moins_5"},  {5, "Rapports_satisfaction_moins_6"},
      {6, "Rapports_satisfaction_moins_7"},     {7.99f, "Rapports_satisfaction_moins_8"},
      {8, "Rapports_satisfaction_plus_8"},      {10, "Rapports_satisfaction_plus_8"},
      {-1, "Rapports_satisfaction_moins_3"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.score);
    SatisfActionnaires[1][AnneeCourante] = c.score;
    EXPECT_STREQ(Rapport::CleSatisfaction(c.score), c.cle);
    EXPECT_EQ(rapport.TexteSatisfactionActionnaires(1),
              Msg("Rapports_satisfaction_lesactionnairessont") + " " + Msg(c.cle));
  }
}

TEST_F(TextesActionnaires, DistributableResultIsTheFloorOfTheQuotient) {
  struct Cas {
    float espere;
    float ratio;
    const char* montant;
  };
  // The amount is the hoped dividend divided by the ratio: 617.45 / 0.5 = 1234.9, shown as 1 234.
  // The negative case tells a floor from a truncation, since -1234.1 must give -1 235.
  const Cas cas[] = {
      {1234.9f, 1, "1 234"},
      {-1234.1f, 1, "-1 235"},
      {617.45f, 0.5f, "1 234"},
      {0, 0.4f, "0"},
  };
  const std::string debut = Msg("Rapports_Comptable_DividendesReels1") + " " +
                            Msg("Rapports_Comptable_DividendesReels2") + "\u00a0: ";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.montant);
    DividendeEspere[0][AnneeCourante] = c.espere;
    RATIODIVIDENDES = c.ratio;
    EXPECT_EQ(rapport.TexteDividendesReels(0), debut + c.montant);
  }
}

TEST_F(TextesActionnaires, NoDistributableResultWithoutAPayoutRatio) {
  DividendeEspere[0][AnneeCourante] = 1000;
  // NaN fails every ordered comparison, so a plain test for zero or less would let it through.
  // 1e-40 is positive, but 1000 / 1e-40 exceeds the range of a float.
  for (float ratio : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(), 1e-40f}) {
    SCOPED_TRACE(ratio);
    RATIODIVIDENDES = ratio;
    EXPECT_EQ(rapport.TexteDividendesReels(0), std::nullopt);
  }
}

TEST_F(TextesActionnaires, InvestmentCeilingEvenAtZero) {
  const auto phrase = [](const char* montant) {
    return Msg("Rapports_Uninvestissementenmachinese enrecherchesuperieura") + " " + montant + " " +
           Msg("Rapports_nestpossiblequaveclautorisationdubanquier");
  };
  // Nothing has been set yet: a zero ceiling still yields a sentence, unlike the dividend text.
  EXPECT_EQ(rapport.TexteInvestissementMaximum(1), phrase("0"));
  CAPFIRAISONNABLE[1][AnneeCourante] = 125000;
  EXPECT_EQ(rapport.TexteInvestissementMaximum(1), phrase("125 000"));
}

TEST_F(TextesActionnaires, AmountsFollowTheDisplayCurrency) {
  AfficherEnMonnaieDouble();
  CAPFIRAISONNABLE[1][AnneeCourante] = 125000;
  DividendeEspere[1][AnneeCourante] = 1234.9f;
  RATIODIVIDENDES = 1;
  EXPECT_NE(rapport.TexteInvestissementMaximum(1).find(" 250 000 "), std::string::npos);
  // The floor comes before the conversion: 1234.9 gives 1234, then 2 468. Converting first would
  // give 2 469.
  EXPECT_TRUE(rapport.TexteDividendesReels(1)->ends_with("\u00a0: 2 468"));
}

TEST_F(TextesActionnaires, ExceptionalItemsAddUpWhateverTheirSigns) {
  CHARGEEXCEPTIONNELLEMONTANT[1][2][0] = 100;
  CHARGEEXCEPTIONNELLEMONTANT[1][2][1] = -30;
  CHARGEEXCEPTIONNELLEMONTANT[1][2][2] = 5.5f;
  PRODUITEXCEPTIONNELMONTANT[1][2][0] = 40;
  PRODUITEXCEPTIONNELMONTANT[1][2][2] = -40;
  PRODUITEXCEPTIONNELMONTANT[1][3][1] = 9;
  // 100 - 30 + 5.5: a negative item lowers the sum. The other checks show that years and firms are
  // kept apart.
  EXPECT_EQ(Rapport::SommeChargesExceptionnelles(1, 2), 75.5f);
  EXPECT_EQ(Rapport::SommeProduitsExceptionnels(1, 2), 0);
  EXPECT_EQ(Rapport::SommeProduitsExceptionnels(1, 3), 9);
  EXPECT_EQ(Rapport::SommeChargesExceptionnelles(0, 2), 0);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
