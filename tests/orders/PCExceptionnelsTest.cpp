// The exceptional charge or income the animator grants a firm: refusals, the confirmation and
// what is stored, in the reference currency.

#include "orders/PCExceptionnels.h"

#include <gtest/gtest.h>

#include <string>

#include "model/GameData.h"
#include "tests/support/GameFixture.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Checks how an exceptional charge or income is granted to a firm, through one helper that submits
// both typed amounts for firm index 1. Each test starts from a charge and an income already stored
// for year 2, then looks at the returned result, the dialogues raised and the two stored cells.
// Answers are queued before the call that consumes them.
class Exceptionnels : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    services.AjouterMonnaieDemarrage();
    NombreEntreprises = 3;
    AnneeCourante = 2;
    // Different non-zero amounts, so a test can tell a cell left alone (7 or 9) from one cleared
    // to 0.
    ChargeExceptionnelleAnimateur[1][2] = 7.0f;
    ProduitExceptionnelAnimateur[1][2] = 9.0f;
  }
  bool Ok(const std::string& c, const std::string& p) {
    return EnregistrerExceptionnels(1, c, p, services.monnaies, dialogues);
  }
  test::ServicesDeTest services{std::string("00")};
  test::FauxDialogues dialogues;
};

TEST_F(Exceptionnels, BothAmountsAreRefusedAndNothingIsStored) {
  EXPECT_FALSE(Ok("500", "200"));
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(ChargeExceptionnelleAnimateur[1][2], 7.0f);
  EXPECT_EQ(ProduitExceptionnelAnimateur[1][2], 9.0f);
}

TEST_F(Exceptionnels, AChargeConfirmedIsStoredAndTheIncomeCleared) {
  dialogues.Repondre({Reponse::Oui});
  EXPECT_TRUE(Ok("500", ""));
  ASSERT_EQ(dialogues.demandes.size(), 1u);
  // "500" holds no 2, so the amount alone cannot satisfy this search.
  EXPECT_NE(dialogues.demandes[0].texte.find("2"), std::string::npos);
  EXPECT_NE(dialogues.demandes[0].texte.find("500"), std::string::npos);
  EXPECT_EQ(ChargeExceptionnelleAnimateur[1][2], services.monnaies.VersMonnaieReference(500.0f));
  EXPECT_EQ(ProduitExceptionnelAnimateur[1][2], 0.0f);
}

TEST_F(Exceptionnels, NoKeepsBothAmounts) {
  dialogues.Repondre({Reponse::Non});
  // A declined 300 must not replace the 9, nor clear the 7 on the other side.
  EXPECT_FALSE(Ok("", "300"));
  EXPECT_EQ(ChargeExceptionnelleAnimateur[1][2], 7.0f);
  EXPECT_EQ(ProduitExceptionnelAnimateur[1][2], 9.0f);
}

TEST_F(Exceptionnels, NoAmountClearsAnEarlierGrantWithoutAQuestion) {
  // "0" and an empty field both count as no amount, so 7 and 9 become 0.
  EXPECT_TRUE(Ok("0", ""));
  EXPECT_TRUE(dialogues.demandes.empty());
  EXPECT_EQ(ChargeExceptionnelleAnimateur[1][2], 0.0f);
  EXPECT_EQ(ProduitExceptionnelAnimateur[1][2], 0.0f);
}

TEST_F(Exceptionnels, APastedNegativeAmountIsRefused) {
  // Unlike "0", -40 leaves the stored 7 in place.
  EXPECT_FALSE(Ok("-40", ""));
  EXPECT_EQ(dialogues.demandes.size(), 1u);
  EXPECT_EQ(ChargeExceptionnelleAnimateur[1][2], 7.0f);
}

TEST_F(Exceptionnels, TheFieldsShowTheAmountsGrantedBefore) {
  EXPECT_EQ(TexteChargeAnimateur(1, services.monnaies), "7");
  EXPECT_EQ(TexteProduitAnimateur(1, services.monnaies), "9");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
