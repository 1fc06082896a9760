#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "model/Arithmetic.h"
#include "services/Messages.h"
#include "services/TextesNiveaux.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Every text of the catalogue is its key behind a mark, so a test sees which key was asked.
class TextesNiveauxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = -3; n <= 14; ++n)
      catalogue.DefinirTexte("calculs_image" + std::to_string(n), "T:calculs_image" + std::to_string(n));
    for (int n = 1; n <= 8; ++n)
      catalogue.DefinirTexte("ambiance_" + std::to_string(n), "T:ambiance_" + std::to_string(n));
  }

  test::ServicesDeTest services;
  TNMessages& catalogue = services.catalogue;
};

TEST_F(TextesNiveauxTest, BrandImage) {
  for (int n = -3; n <= 14; ++n) EXPECT_EQ(TexteImage(n), "T:calculs_image" + std::to_string(n));
  for (int n : {-4, 15, INT_MIN, INT_MAX}) EXPECT_EQ(TexteImage(n), "ERREUR_IMAGE_INCONNUE") << n;
  // The report passes the stored image truncated toward zero.
  EXPECT_EQ(TexteImage(TronquerEntier(X(-2.7f))), "T:calculs_image-2");
  EXPECT_EQ(TexteImage(TronquerEntier(X(0.9f))), "T:calculs_image0");
}

TEST_F(TextesNiveauxTest, SocialAtmosphere) {
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(TexteAmbiance(static_cast<float>(n)), "T:ambiance_" + std::to_string(n));
  for (float v : {0.0f, 9.0f, 3.5f, 7.999999f, -1.0f, NAN, INFINITY})
    EXPECT_EQ(TexteAmbiance(v), "ERREUR_AMBIANCE_INCONNUE") << v;
}

TEST_F(TextesNiveauxTest, MissingKeyGivesTheMissingForm) {
  const test::ServicesDeTest vide;
  EXPECT_EQ(TexteAmbiance(3.0f), "!msg!!ambiance_3!!!");
  EXPECT_EQ(TexteImage(-1), "!msg!!calculs_image-1!!!");
}

// The program's own language files: a change of language changes the words.
TEST(TextesNiveauxLangues, FollowTheLanguageChange) {
  test::ServicesDeTest services{"00"};
  TNMessages& catalogue = services.catalogue;
  EXPECT_EQ(TexteAmbiance(8.0f), "Excellent");
  EXPECT_EQ(TexteImage(-3), "Ternie (stock détruit)");
  catalogue.ChangerLangue("01");
  EXPECT_EQ(TexteAmbiance(8.0f), "Excellent");
  EXPECT_EQ(TexteImage(-3), "Tarnished (stock destroyed)");
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
