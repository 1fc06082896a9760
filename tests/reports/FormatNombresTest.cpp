// The number texts of the reports: the interface language's decimal separator, fixed decimals and
// the general form with its exponent bounds, and the whole-number and cut helpers of the builders.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reports/FormatNombres.h"
#include "reports/Rapport.h"
#include "tests/support/CanvasEnregistreur.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(TexteGeneral, FifteenSignificantDigitsWithTheGivenSeparator) {
  struct Cas {
    double valeur;
    char separateur;
    const char* attendu;
  };
  const Cas cas[] = {
      {0, ',', "0"},
      {-0.0, ',', "0"},
      {1500, ',', "1500"},
      {0.25, ',', "0,25"},
      {0.25, '.', "0.25"},
      {-2.5, ',', "-2,5"},
      {12.3f, '.', "12.3000001907349"},  // a float widened exactly
      {0.4f, ',', "0,400000005960464"},
      {1.0 / 3, ',', "0,333333333333333"},
      {0.00001, ',', "0,00001"},  // the last value in fixed notation
      {0.0000099, ',', "9,9E-6"},
      {1.5e-7, ',', "1,5E-7"},
      {-1.5e-7, '.', "-1.5E-7"},
      {999999999999999, ',', "999999999999999"},
      {1e15, ',', "1E15"},
      {1.25e20, '.', "1.25E20"},
      {9999999999999999.0, ',', "1E16"},  // rounded to 15 digits first
      {123456.7890123456, ',', "123456,789012346"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(TexteGeneral(c.valeur, c.separateur), c.attendu);
  }
  EXPECT_EQ(TexteGeneral(std::numeric_limits<double>::quiet_NaN(), ','), "NAN");
  EXPECT_EQ(TexteGeneral(-std::numeric_limits<double>::infinity(), ','), "-INF");
}

TEST(TexteReel, ExactDecimalsHalvesAwayFromZero) {
  struct Cas {
    float valeur;
    int decimales;
    const char* attendu;
  };
  const Cas cas[] = {
      {1234567.5f, 2, "1234567,50"},
      {0, 2, "0,00"},
      {-0.004f, 2, "0,00"},
      {2.5f, 0, "3"},
      {-2.5f, 0, "-3"},
      {0.125f, 2, "0,13"},
      {-7.25f, 1, "-7,3"},
      {12, 1, "12,0"},
      {2e10f, 2, "2E+10"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(TexteReel(c.valeur, c.decimales, ','), c.attendu);
  }
}

TEST(SeparateurDecimal, TheInterfacesSeparatorUnlessGiven) {
  DefinirSeparateurDecimal(',');
  EXPECT_EQ(TexteGeneral(0.5), "0,5");
  EXPECT_EQ(Rapport::TexteReel(1.5f, 2), "1,50");
  DefinirSeparateurDecimal('.');
  EXPECT_EQ(TexteGeneral(0.5), "0.5");
  EXPECT_EQ(Rapport::TexteReel(1.5f, 2), "1.50");
  EXPECT_EQ(TexteGeneral(0.5, ','), "0,5");
  DefinirSeparateurDecimal(std::nullopt);
}

TEST(RapportTextes, WholeNumbersAndCutTexts) {
  EXPECT_EQ(Rapport::TexteEntier(2.5f), "3");
  EXPECT_EQ(Rapport::TexteEntier(-2.5f), "-3");
  EXPECT_EQ(Rapport::TexteEntier(12345678.0f), "12345678");
  test::CanvasEnregistreur canvas;  // 6 units a character
  EXPECT_EQ(Rapport::TronquerTexte(canvas, "", 10), "");
  EXPECT_EQ(Rapport::TronquerTexte(canvas, "abc", 18), "abc");
  EXPECT_EQ(Rapport::TronquerTexte(canvas, "abcdef", 20), "ab\u2026");
  EXPECT_EQ(Rapport::TronquerTexte(canvas, "W", 2), "W");
}

// A figure is rounded on the exact digits of its double, half away from zero: a stored value just
// under a half goes down, an exact half up, from the largest double to the smallest.
TEST(TexteChiffres, RoundedOnTheDoublesExactDigits) {
  struct Cas {
    double valeur;
    int decimales;  // negative: significant digits (TexteGeneralChiffres)
    const char* attendu;
  };
  const Cas cas[] = {
      {0.125, 2, "0,13"},
      {2.675, 2, "2,67"},  // 2.67499999999999982236431605997495353221893310546875
      {9.995, 2, "9,99"},
      {1.005, 2, "1,00"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {1e-300, 2, "0,00"},
      {1234567.891, 1, "1234567,9"},
      {2.5, -1, "3"},
      {0.000123456, -3, "0,000123"},
      {5e-324, -3, "4,94E-324"},
      {1.7976931348623157e308, -4, "1,798E308"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    EXPECT_EQ(c.decimales >= 0 ? TexteFixeChiffres(c.valeur, c.decimales, 15, ',')
                               : TexteGeneralChiffres(c.valeur, -c.decimales, ','),
              c.attendu);
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
