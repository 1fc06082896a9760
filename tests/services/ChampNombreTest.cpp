/*
 * Checks how number fields turn text into values and back. LireNombre parses text, more strictly
 * for some kinds of field, TexteNombre formats a value, and FiltrerSaisieNombre decides on one
 * keystroke. The separator tests change the default QLocale or the override, which outlast a test,
 * so they put them back.
 */
#include "services/ChampNombre.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "tests/support/qt/ServicesDeTest.h"

namespace tn {
namespace {
namespace TN_FICHIER {

TEST(ChampNombre, ReadsZeroAndLargeNumbersThatOnlyARateRefuses) {
  EXPECT_EQ(LireNombre("0"), 0.0);
  EXPECT_EQ(LireNombre("0,000"), 0.0);
  EXPECT_EQ(LireNombre("1500000"), 1500000.0);
  EXPECT_EQ(LireNombre("12,25"), 12.25);
  EXPECT_EQ(LireNombre("12.25"), 12.25);
  for (const char* refuse : {"", ".", "1e3", "1,2.3"}) {
    SCOPED_TRACE(refuse);
    EXPECT_EQ(LireNombre(refuse), std::nullopt);
  }
}

TEST(ChampNombre, ReadsAFieldByItsKindAsEveryRoadDoes) {
  EXPECT_EQ(LireNombre("1,500"), 1.5);
  // A Monnaie field refuses three digits after the separator, where the default kind reads "1,500"
  // as 1.5.
  EXPECT_EQ(LireNombre("1,500", GenreNombre::Monnaie), std::nullopt);
  EXPECT_EQ(LireNombre("1,50", GenreNombre::Monnaie), 1.5);
  EXPECT_EQ(LireNombre("1,000", GenreNombre::Compte), std::nullopt);
  EXPECT_EQ(LireNombre("1000", GenreNombre::Compte), 1000.0);
}

TEST(ChampNombre, ShowsTheAskedDecimalsWithTheGivenSeparator) {
  EXPECT_EQ(TexteNombre(2.5, 2, ','), "2,50");
  EXPECT_EQ(TexteNombre(2.5, 0, ','), "2");  // ties to even, as to_chars rounds
  EXPECT_EQ(TexteNombre(-0.125, 3, '.'), "-0.125");
  EXPECT_EQ(TexteNombre(1234567.0, 1, ','), "1234567,0");
}

TEST(ChampNombre, TheSeparatorFollowsTheLocaleUnlessATestSetsIt) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  EXPECT_EQ(SeparateurDecimal(), ',');
  DefinirSeparateurDecimal('.');
  EXPECT_EQ(SeparateurDecimal(), '.');
  // Passing nullopt lifts the override, so the next check reads the locale again.
  DefinirSeparateurDecimal(std::nullopt);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  EXPECT_EQ(SeparateurDecimal(), '.');
  QLocale::setDefault(QLocale::system());
}

TEST(ChampNombre, TheSeparatorFollowsTheInterfaceLanguageWhateverTheLocale) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  {
    // The block limits the services' life; while they run in French the comma wins over the
    // English locale.
    test::ServicesDeTest francais{"00"};
    EXPECT_EQ(SeparateurDecimal(), ',');
  }
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  {
    test::ServicesDeTest anglais{"01"};
    EXPECT_EQ(SeparateurDecimal(), '.');
  }
  QLocale::setDefault(QLocale::system());
}

TEST(ChampNombre, AFieldTakesOneSeparatorShownAsTheInterfaceOne) {
  EXPECT_EQ(FiltrerSaisieNombre(U'.', "3", ','), ',');
  EXPECT_EQ(FiltrerSaisieNombre(U',', "3", '.'), '.');
  // The comma already in "3,1" blocks a second one, while a digit still passes.
  EXPECT_EQ(FiltrerSaisieNombre(U',', "3,1", ','), std::nullopt);
  EXPECT_EQ(FiltrerSaisieNombre(U'0', "3,1", ','), '0');
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
