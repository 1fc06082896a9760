#include "tests/model/engine/PremieresEtapesFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using DemandeMarche = test::PremieresEtapesFixture;

TEST_F(DemandeMarche, DemandIsTheCurveTimesTheMultiplierTimesTheFirms) {
  Demande[0][2] = 1000;
  Demande[1][2] = 400;
  Demande[2][2] = 0;
  MULTIPLICATEURDEMANDE = 1.5f;
  NombreEntreprises = 4;
  AnneeCourante = 2;
  moteur::DemandeMarche();
  EXPECT_EQ(DTA[2], 6000.0f);
  EXPECT_EQ(DTB[2], 2400.0f);
  EXPECT_EQ(DTC[2], 0.0f);
}

TEST_F(DemandeMarche, FreeProductsLoseTheirBudgetsAndOnlyPositivePricesAreSales) {
  NombreEntreprises = 4;
  const float prix[4] = {0, 100, 200, -50};
  for (int i = 0; i < 4; ++i) {
    PVA[i][1] = prix[i];
    PBA[i][1] = 500;
    QLA[i][1] = 300;
    PBB[i][1] = 70;  // nobody offers B
    QLB[i][1] = 30;
  }
  moteur::DemandeMarche();

  EXPECT_EQ(PBA[0][1], 0.0f);  // offered at price 0: the decision itself is corrected
  EXPECT_EQ(QLA[0][1], 0.0f);
  EXPECT_EQ(PBA[3][1], 500.0f);  // a negative price keeps its budgets
  EXPECT_EQ(QLA[3][1], 300.0f);
  EXPECT_EQ(NA[1], 2);
  EXPECT_EQ(PVMOYA[1], 125.0f);  // (0 + 100 + 200 - 50) / 2: the negative price is in the sum
  EXPECT_EQ(COTOTA[1], 1500.0f);
  EXPECT_EQ(COMOYA[1], 750.0f);

  EXPECT_EQ(NB[1], 0);
  EXPECT_EQ(PVMOYB[1], 0.0f);
  EXPECT_EQ(COTOTB[1], 0.0f);
  EXPECT_EQ(COMOYB[1], 0.0f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PBB[i][1], 0.0f);
}

TEST_F(DemandeMarche, WithoutSellersTheMeanPriceKeepsThePlainSum) {
  PVC[0][1] = -20;
  PVC[1][1] = -10;
  moteur::DemandeMarche();
  EXPECT_EQ(NC[1], 0);
  EXPECT_EQ(PVMOYC[1], -30.0f);
}

TEST_F(DemandeMarche, RigidityRewardsSalesWellAboveTheMean) {
  // Sales of firm 0 as multiples of the mean seller's, one, two and three years back
  // (a negative multiple stands for a year without sellers).
  struct Cas {
    int annee;
    float multiples[3];
    float rigidite;
  };
  const Cas cas[] = {
      {1, {9, 9, 9}, 0},                         // year 0 has no sellers: three indices of 1 give 0
      {2, {2, 0, 0}, 1},                         // twice the mean last year
      {2, {4, 0, 0}, 2}, {2, {1.99f, 0, 0}, 0},  // 1.99 times is an index of 1
      {2, {0, 0, 0}, 0},                         // sold nothing while others did
      {3, {1, 3, 0}, 1},                         // three times the mean two years ago
      {3, {2, 3, 0}, 2}, {4, {0, 0, 6}, 1},      // six times the mean three years ago
      {4, {2, 3, 6}, 3}, {4, {-1, -1, -1}, 0},   // no sellers in any of the three years
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "year " << c.annee << ", multiples " << c.multiples[0] << " "
                                    << c.multiples[1] << " " << c.multiples[2]);
    for (int recul = 1; recul <= 3; ++recul) {
      const int y = c.annee - recul;
      if (y < 1) continue;
      const bool vendeurs = c.multiples[recul - 1] >= 0;
      NA[y] = vendeurs ? 3 : 0;
      VTAavantRealoc[y] = vendeurs ? 300 : 0;
      VAavantRealoc[0][y] = vendeurs ? c.multiples[recul - 1] * 100 : 0;
      NC[y] = 3;  // product C: firm 0 always sold four times the mean
      VTCavantRealoc[y] = 300;
      VCavantRealoc[0][y] = 400;
    }
    AnneeCourante = c.annee;
    moteur::DemandeMarche();
    EXPECT_EQ(RigiditeA[0][c.annee], c.rigidite);
    const float rigiditeC[] = {0, 0, 2, 3, 3};  // 12 div 6, then + 8 div 6, then + 4 div 6
    EXPECT_EQ(RigiditeC[0][c.annee], rigiditeC[c.annee]);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
