// The limits of a firm's financing decisions, read from the end of the year before: what the order
// form shows and checks, and what a sheet entered on the web site is brought to.

#include "model/PlafondsFinancement.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Sets the limits of firm 2 at the end of year 3. The tests then ask for year 4, so a limit read
// from the year of the decision would miss these values.
class PlafondsFinancement : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    determinationDividendesParDirigeants = 1;
    RATIODIVIDENDES = 0.4f;
    // The maximum is the expected dividend over the ratio: 100 / 0.4 = 250.
    DividendeEspere[2][3] = 100.0f;  // a maximum of 250
    // The half separates two rules: 1500.5 entered is kept as it is, while 1900 is cut to the
    // whole amount 1500.
    EmpruntMax[2][3] = 1500.5f;
    BANQUE[2][3] = 800.0f;
  }
};

TEST_F(PlafondsFinancement, EachValueIsKeptWithinItsLimitOrBroughtToIt) {
  struct Cas {
    const char* nom;
    const TableauEntrepriseAnnee* table;
    float saisie, retenue;
    MotifPlafond motif;
  };
  // The table passed tells which limit applies. QPA has none, so even 1e9 comes back unchanged and
  // without a reason.
  const Cas cas[] = {
      {"DividendAtItsMaximum", &DividendeSaisi, 250.0f, 250.0f, MotifPlafond::Aucun},
      {"DividendAbove", &DividendeSaisi, 251.0f, 250.0f, MotifPlafond::DividendeMaximum},
      {"LoanWithinACapacityWithAFraction", &EmpruntAnnuel, 1500.5f, 1500.5f, MotifPlafond::Aucun},
      {"LoanAboveIsCutToAWholeAmount", &EmpruntAnnuel, 1900.0f, 1500.0f, MotifPlafond::EmpruntMaximum},
      {"PlacementAbove", &PlacementTresorerie, 801.0f, 800.0f, MotifPlafond::TresorerieDisponible},
      {"AnotherDecisionStands", &QPA, 1e9f, 1e9f, MotifPlafond::Aucun},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const ValeurRetenue v = PlafonnerFinancement(*c.table, 2, 4, c.saisie);
    EXPECT_EQ(v.valeur, c.retenue);
    EXPECT_EQ(v.motif, c.motif);
  }
}

TEST_F(PlafondsFinancement, WithoutCapacityOrCashTheFieldIsClosedAt0) {
  // A negative limit counts as none at all: the retained value is 0, not -300.
  for (const float limite : {0.0f, -300.0f}) {
    SCOPED_TRACE(limite);
    EmpruntMax[2][3] = BANQUE[2][3] = limite;
    EXPECT_TRUE(EmpruntFerme(2, 4));
    EXPECT_TRUE(PlacementFerme(2, 4));
    const ValeurRetenue emprunt = PlafonnerFinancement(EmpruntAnnuel, 2, 4, 1900.0f);
    EXPECT_EQ(emprunt.valeur, 0.0f);
    // The reason differs from the one given when a positive limit is exceeded, EmpruntMaximum.
    EXPECT_EQ(emprunt.motif, MotifPlafond::SansCapaciteEmprunt);
    const ValeurRetenue placement = PlafonnerFinancement(PlacementTresorerie, 2, 4, 500.0f);
    EXPECT_EQ(placement.valeur, 0.0f);
    EXPECT_EQ(placement.motif, MotifPlafond::SansTresorerie);
    // Nothing entered, nothing brought down.
    EXPECT_EQ(PlafonnerFinancement(EmpruntAnnuel, 2, 4, 0.0f).motif, MotifPlafond::Aucun);
  }
}

TEST_F(PlafondsFinancement, NoDividendLimitWhenTheManagersDoNotDecideItOrTheRatioIs0) {
  EXPECT_EQ(DividendeMaximum(2, 4), 250.0f);
  RATIODIVIDENDES = 0.0f;
  // An empty result means no limit. With a ratio of 0 there is nothing to divide by, so no maximum
  // can be derived.
  EXPECT_FALSE(DividendeMaximum(2, 4));
  RATIODIVIDENDES = 0.4f;
  determinationDividendesParDirigeants = 0;
  EXPECT_FALSE(DividendeMaximum(2, 4));
  // The same entry would come back as 250 if the limit still applied.
  EXPECT_EQ(PlafonnerFinancement(DividendeSaisi, 2, 4, 9999.0f).valeur, 9999.0f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
