// The scale routines shared by every drawing of values against an axis.

#include "services/Echelles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tn {
namespace {
namespace TN_FICHIER {

// Both bounds belong to the stretch: indices 1 to 4 hold 3, -2, 7 and 5. The 9 at index 0 and the
// -8 at index 5 are more extreme than anything inside, so reading one element too far at either
// end would change a result.
TEST(ValeurExtreme, FindsTheLargestAndTheSmallestOfTheStretchOnly) {
  const float serie[] = {9.0f, 3.0f, -2.0f, 7.0f, 5.0f, -8.0f};
  EXPECT_EQ(ValeurExtreme(serie, 1, 4, 1), 7.0f);
  EXPECT_EQ(ValeurExtreme(serie, 1, 4, -1), -2.0f);
  EXPECT_EQ(ValeurExtreme(serie, 1, 4, 0), 3.0f) << "any other direction gives the first value";
}

// With bounds 1 and 0 there is nothing to walk through, yet the value at the first index still
// comes back, so a caller gets a number from the series even for a reversed stretch.
TEST(ValeurExtreme, AStretchOfOneValueOrReversedGivesItsFirstValue) {
  const float serie[] = {4.0f, 1.0f, 6.0f};
  EXPECT_EQ(ValeurExtreme(serie, 1, 1, 1), 1.0f);
  EXPECT_EQ(ValeurExtreme(serie, 1, 0, -1), 1.0f);
}

// Comparisons with a NaN are false, so the one at index 1 cannot replace the 2 held before it, and
// the search goes on to 5 and -1.
TEST(ValeurExtreme, ANanNeverWins) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float serie[] = {2.0f, nan, 5.0f, -1.0f};
  EXPECT_EQ(ValeurExtreme(serie, 0, 3, 1), 5.0f);
  EXPECT_EQ(ValeurExtreme(serie, 0, 3, -1), -1.0f);
}

// The extremes sit on the first and last indices, so a loop that stops one short loses the 10. The
// two numbers after the bounds, 100 and 200 and then 0 and 0, leave the results alone.
TEST(MinMaxSerie, IncludesBothEnds) {
  const float serie[] = {-3.0f, 1.0f, 2.0f, 10.0f};
  float min = 0, max = 0;
  MinMaxSerie(serie, 0, 3, 100, 200, &min, &max);
  EXPECT_EQ(min, -3.0f);
  EXPECT_EQ(max, 10.0f);
  const float egales[] = {4.5f, 4.5f, 4.5f};
  MinMaxSerie(egales, 0, 2, 0, 0, &min, &max);
  EXPECT_EQ(min, 4.5f);
  EXPECT_EQ(max, 4.5f);
}

struct CasEchelle {
  const char* nom;
  float min, max;
  int hauteur;
  float echelle;
  int decalage;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const CasEchelle& c, std::ostream* os) {
  *os << c.nom;
}

class CalculerEchelleCas : public ::testing::TestWithParam<CasEchelle> {};

TEST_P(CalculerEchelleCas, ScalesFromZeroOrTheNegativeMinimum) {
  const CasEchelle& c = GetParam();
  // The -7 values are markers: the horizontal offset must be overwritten with 0, while the
  // horizontal scale must come back untouched.
  float echelleX = -7.0f, echelleY = 0.0f;
  int decalageX = -7, decalageY = -7;
  // The range runs from zero or from a negative minimum. For -50 to 150 over 400, the scale is 400
  // / 200 = 2 and the offset 50 x 2 = 100; for 10 to 30 over 300, it is 300 / 30 = 10. A reversed,
  // empty or tiny range counts as 1, so -5 to -5 over 400 gives 400 and 2000.
  CalculerEchelle(c.min, c.max, c.hauteur, 999, &echelleX, &echelleY, &decalageX, &decalageY);
  EXPECT_FLOAT_EQ(echelleY, c.echelle);
  EXPECT_EQ(decalageY, c.decalage);
  EXPECT_EQ(decalageX, 0);
  EXPECT_EQ(echelleX, -7.0f) << "the horizontal scale is the caller's";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cas, CalculerEchelleCas, ::testing::Values(
    CasEchelle{"Positive",          0.0f,   200.0f, 400, 2.0f,          0},
    CasEchelle{"NegativeMinimum", -50.0f,   150.0f, 400, 2.0f,        100},
    CasEchelle{"StartsAtZero",     10.0f,    30.0f, 300, 10.0f,         0},
    CasEchelle{"AllZero",           0.0f,     0.0f, 250, 250.0f,        0},
    CasEchelle{"Tiny",              0.0f, 0.0000005f, 250, 250.0f,      0},
    CasEchelle{"Reversed",         -1.0f,    -3.0f,  80, 80.0f,        80},
    CasEchelle{"EqualNegative",    -5.0f,    -5.0f, 400, 400.0f,     2000},
    CasEchelle{"OffsetCutTowardZero", -0.9f, 2.1f, 9, 3.0f,            2}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

struct CasEchelles {
  const char* nom;
  float xMin, xMax, yMin, yMax;
  int hauteur, largeur;
  float echelleX, echelleY;
  int decalageX, decalageY;
};

void PrintTo(const CasEchelles& c, std::ostream* os) {
  *os << c.nom;
}

class CalculerEchellesCas : public ::testing::TestWithParam<CasEchelles> {};

TEST_P(CalculerEchellesCas, ScalesBothAxesAndTakesOnlyAnExactlyEmptyRangeAsEmpty) {
  const CasEchelles& c = GetParam();
  float echelleX = 0, echelleY = 0;
  int decalageX = -7, decalageY = -7;
  // Here a reversed or tiny range is divided as it is: 0 to -2 over a width of 300 gives -150. A
  // range of exactly zero counts as 1, so the scale becomes the full width, 640.
  CalculerEchelles(c.xMin, c.xMax, c.yMin, c.yMax, c.hauteur, c.largeur, &echelleX, &echelleY, &decalageX,
                   &decalageY);
  EXPECT_FLOAT_EQ(echelleX, c.echelleX);
  EXPECT_FLOAT_EQ(echelleY, c.echelleY);
  EXPECT_EQ(decalageX, c.decalageX);
  EXPECT_EQ(decalageY, c.decalageY);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cas, CalculerEchellesCas, ::testing::Values(
    CasEchelles{"BothPositive",      0.0f, 10.0f,    0.0f, 200.0f, 400, 500, 50.0f,          2.0f,   0,   0},
    CasEchelles{"NegativeMinima",   -5.0f,  5.0f,  -50.0f, 150.0f, 400, 500, 50.0f,          2.0f, 250, 100},
    CasEchelles{"TinyRangeDivides",  0.0f, 0.0000005f, 0.0f, 10.0f, 100, 300, 300.0f / 0.0000005f, 10.0f, 0, 0},
    CasEchelles{"EmptyXRange",       0.0f,  0.0f,   10.0f,  30.0f, 300, 640, 640.0f,        10.0f,   0,   0},
    CasEchelles{"ReversedDivides",   0.0f, -2.0f,    0.0f,  -4.0f, 100, 300, -150.0f,      -25.0f,   0,   0},
    CasEchelles{"OffsetsCutTowardZero", -0.9f, 2.1f, -0.9f, 2.1f, 9, 9, 3.0f,          3.0f,   2,   2}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

TEST(CalculerEchelles, AnOffsetOfMinusTwoPointSevenIsStoredAsMinusTwo) {
  float echelleX = 0, echelleY = 0;
  int decalageX = 0, decalageY = 0;
  // A reversed horizontal range from -0.27: scale 1 / -0.1 = -10, offset -(-0.27 x -10) = -2.7.
  CalculerEchelles(-0.27f, -0.37f, -0.5f, 0.5f, 10, 1, &echelleX, &echelleY, &decalageX, &decalageY);
  EXPECT_FLOAT_EQ(echelleX, -10.0f);
  // Conversion to int cuts toward zero; rounding down would store -3.
  EXPECT_EQ(decalageX, -2);
  EXPECT_FLOAT_EQ(echelleY, 10.0f);
  EXPECT_EQ(decalageY, 5);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
