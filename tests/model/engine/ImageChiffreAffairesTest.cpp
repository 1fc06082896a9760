#include "model/engine/Etapes.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Two firms in year 2; every product open to both (no research threshold).
class ImageChiffreAffaires : public test::GameFixture {
 protected:
  static constexpr int a = 2;

  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 2;
    AnneeCourante = a;
    VALSTOCKAGEA = 2.0f;
    VALSTOCKAGEB = 3.0f;
    VALSTOCKAGEC = 5.0f;
  }

  static void Niveaux(int i, float prix, float communication, float qualite) {
    NiveauPrixA[i] = NiveauPrixB[i] = NiveauPrixC[i] = prix;
    NiveauCommunicationA[i] = NiveauCommunicationB[i] = NiveauCommunicationC[i] = communication;
    NiveauQualiteA[i] = NiveauQualiteB[i] = NiveauQualiteC[i] = qualite;
  }
};

TEST_F(ImageChiffreAffaires, DestroyedStockIsBookedApartAfterTheChangeOfStockAndMarksTheImage) {
  STA[0][a - 1] = 100.0f;
  STA[0][a] = 150.0f;
  STB[0][a] = 10.0f;
  STC[0][a] = 4.0f;
  LIQUIDER_A[0][a] = 1.0f;
  Niveaux(0, 5, 4, 4);
  moteur::ImageChiffreAffaires();

  EXPECT_EQ(VariationStockA[0][a], 50.0f);
  EXPECT_EQ(VARIATIONDESTOCKDEA[0][a], 100.0f);
  EXPECT_EQ(DEPRECIATIONSTOCKA[0][a], 300.0f);
  EXPECT_EQ(DEPRECIATIONSTOCKB[0][a], 0.0f);
  EXPECT_EQ(DEPRECIATIONSTOC[0][a], 300.0f);
  EXPECT_EQ(STA[0][a], 0.0f);
  EXPECT_EQ(STB[0][a], 10.0f);
  EXPECT_EQ(STOCKS[0][a], 50.0f);  // 10 x 3 + 4 x 5
  EXPECT_EQ(IMAA[0][a], -3.0f);
  EXPECT_EQ(IMAB[0][a], 13.0f);
}

TEST_F(ImageChiffreAffaires, ADestructionOrderOtherThanOneDoesNothing) {
  for (float ordre : {0.5f, 2.0f, -1.0f}) {
    SCOPED_TRACE(ordre);
    STA[0][a] = 150.0f;
    LIQUIDER_A[0][a] = ordre;
    Niveaux(0, 3, 2, 2);
    moteur::ImageChiffreAffaires();
    EXPECT_EQ(STA[0][a], 150.0f);
    EXPECT_EQ(DEPRECIATIONSTOCKA[0][a], 0.0f);
    EXPECT_EQ(STOCKS[0][a], 300.0f);
    EXPECT_EQ(IMAA[0][a], 7.0f);
  }
}

// B needs 1000 of cumulated research, C 1000 + 500.
TEST_F(ImageChiffreAffaires, ImageOfAProductNotYetOpenSaysWhetherItOpensNextYear) {
  RECHPRODB = 1000.0f;
  RECHPRODC = 500.0f;
  Niveaux(0, 4, 2, 2);
  const struct {
    float avant, apres;
    float imageB, imageC;
  } cas[] = {
      {800, 1200, -2, -1}, {800, 900, -1, -1}, {1000, 1000, 8, -1}, {1000, 1500, 8, -2}, {1500, 1500, 8, 8},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.avant);
    SCOPED_TRACE(c.apres);
    BUDGETRECHERCHECUMULE[0][a - 1] = c.avant;
    BUDGETRECHERCHECUMULE[0][a] = c.apres;
    moteur::ImageChiffreAffaires();
    EXPECT_EQ(IMAA[0][a], 8.0f);
    EXPECT_EQ(IMAB[0][a], c.imageB);
    EXPECT_EQ(IMAC[0][a], c.imageC);
  }

  // A destruction wins over the state of the research.
  BUDGETRECHERCHECUMULE[0][a - 1] = 0.0f;
  BUDGETRECHERCHECUMULE[0][a] = 0.0f;
  LIQUIDER_C[0][a] = 1.0f;
  moteur::ImageChiffreAffaires();
  EXPECT_EQ(IMAB[0][a], -1.0f);
  EXPECT_EQ(IMAC[0][a], -3.0f);
}

TEST_F(ImageChiffreAffaires, TurnoverAddsTheUnitsSoldToOtherFirmsAndToTheAnimator) {
  VentesReellesA[0][a] = 100.0f;
  PVA[0][a] = 10.0f;
  VentesReellesB[0][a] = 50.0f;
  PVB[0][a] = 20.0f;
  VentesReellesC[0][a] = 7.0f;  // no price: no turnover
  const int animateur = NombreEntreprises;
  AchatSsTraitACalcule[1][0][a] = 10.0f;  // firm 1 buys from firm 0
  PrixSsTraitA[1][0][a] = 7.0f;
  AchatSsTraitCCalcule[animateur][0][a] = 5.0f;
  PrixSsTraitC[animateur][0][a] = 4.0f;
  AchatSsTraitBCalcule[1][0][a] = -3.0f;  // no quantity: no income
  PrixSsTraitB[1][0][a] = 100.0f;
  AchatSsTraitACalcule[0][1][a] = 8.0f;  // firm 0 buys from firm 1
  PrixSsTraitA[0][1][a] = 6.0f;
  moteur::ImageChiffreAffaires();

  EXPECT_EQ(ChiffreDaffaireProduitA[0][a], 1000.0f);
  EXPECT_EQ(ChiffreDaffaireProduitB[0][a], 1000.0f);
  EXPECT_EQ(ChiffreDaffaireProduitC[0][a], 0.0f);
  EXPECT_EQ(VENTES[0][a], 2000.0f);
  EXPECT_EQ(ProduitSsTraitance[0][a], 90.0f);
  EXPECT_EQ(CA[0][a], 2090.0f);
  EXPECT_EQ(ProduitSsTraitance[1][a], 48.0f);
  EXPECT_EQ(CA[1][a], 48.0f);
}

// The income is added to the firm's cell buyer by buyer, A, B, C, the cell being stored at each
// addition: once it holds 2^24, a float cannot take one more unit, so the two single units
// bought after the large order are lost, as the stored table loses them.
TEST_F(ImageChiffreAffaires, SubContractingIncomeIsStoredAtEachAddition) {
  const int animateur = NombreEntreprises;
  AchatSsTraitACalcule[1][0][a] = 4194304.0f;  // x 4 = 16777216
  PrixSsTraitA[1][0][a] = 4.0f;
  AchatSsTraitBCalcule[1][0][a] = 1.0f;
  PrixSsTraitB[1][0][a] = 1.0f;
  AchatSsTraitCCalcule[animateur][0][a] = 1.0f;
  PrixSsTraitC[animateur][0][a] = 1.0f;
  moteur::ImageChiffreAffaires();
  EXPECT_EQ(ProduitSsTraitance[0][a], 16777216.0f);
  EXPECT_EQ(CA[0][a], 16777216.0f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
