// Floating-point values as the web service receives them, whatever the locale.

#include "web/NombreWeb.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace tn {
namespace {
namespace TN_FICHIER {

// Pins the text that doubles and integers take on their way to the web service. One table of cases
// runs twice, under the locale in force and under a French one with a decimal comma, and both runs
// expect the same strings. NaN and infinity are expected as "0".
void VerifierFormats() {
  struct Cas {
    double valeur;
    const char* attendu;
  };
  // A float widens to double first, so 0.0001f falls just below 0.0001 and takes an exponent,
  // while the double 0.0001 stays decimal.
  const Cas cas[] = {
      {0.1f, "0.100000001490116"},
      {0.00001f, "9.99999974737875E-6"},
      {0.0001f, "9.99999974737875E-5"},
      {12.3f, "12.3000001907349"},
      {0.05f, "0.0500000007450581"},
      {1500, "1500"},
      {1e20f, "1.00000002004088E20"},
      {1e15, "1E15"},
      {-1, "-1"},
      {0, "0"},
      {-0.0, "0"},
      {0.5, "0.5"},
      {0.0001, "0.0001"},
      {999999999999999.0, "999999999999999"},
      {-1.5e-300, "-1.5E-300"},
      {1e100, "1E100"},
      {0.25f, "0.25"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(NombreWeb(c.valeur), c.attendu);
  }
  EXPECT_EQ(NombreWeb(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(NombreWeb(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(EntierWeb(-12), "-12");
  EXPECT_EQ(EntierWeb(0), "0");
}

TEST(NombreWebTest, GeneralFormatWithFifteenSignificantDigitsAndADot) {
  VerifierFormats();
}

TEST(NombreWebTest, TheSameUnderALocaleWithADecimalComma) {
  // Copied into a string because the next setlocale call may overwrite the returned buffer.
  const std::string ancienne = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) GTEST_SKIP() << "no French locale";
  VerifierFormats();
  std::setlocale(LC_ALL, ancienne.c_str());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
