// The line primitives and the Windows-1252 codec: how every value of every game file looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ios>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "files/Cp1252.h"
#include "files/Persistence.h"

namespace tn {
namespace {
namespace TN_FICHIER {

std::string Reel(float v) {
  std::ostringstream flux;
  EcrireReel(flux, v);
  return flux.str();
}

struct CasReel {
  float valeur;
  const char* ligne;
};

const CasReel kCasReels[] = {
    {100.0f, "100"},         {0.25f, "0.25"},
    {0.1f, "0.1"},           {123456.0f, "123456"},
    {1500000.0f, "1.5e+06"}, {1234567.0f, "1.23457e+06"},
    {0.000123f, "0.000123"}, {0.00001f, "1e-05"},
    {-3.0f, "-3"},           {0.0f, "0"},
    {0.0001f, "0.0001"},     {0.00001234f, "1.234e-05"},
    {100000.0f, "100000"},   {1000000.0f, "1e+06"},
    {1e38f, "1e+38"},        {-2.5e-7f, "-2.5e-07"},
};

std::string ReelExact(float v) {
  std::ostringstream flux;
  EcrireReelExact(flux, v);
  return flux.str();
}

// A value entered: the six-digit text when it reads back as the same float, else the fewest
// digits that do, nine at most.
const CasReel kCasReelsExacts[] = {
    {1234567.0f, "1234567"},
    {154.3125f, "154.3125"},
    {9999999.0f, "9999999"},
    {123456.78f, "123456.78"},
    {0.3333333f, "0.3333333"},
    {2147483647.0f, "2.1474836e+09"},
    {3.4028235e38f, "3.4028235e+38"},
    {1.17549435e-38f, "1.1754944e-38"},
    {-1234567.0f, "-1234567"},
    {1.234567e-7f, "1.234567e-07"},
    {16777215.0f, "16777215"},
    {0.0212345f, "0.0212345"},
    {0.1f, "0.1"},
    {0.33334f, "0.33334"},
    {1500000.0f, "1.5e+06"},
    {0.01f, "0.01"},
    {-3.0f, "-3"},
    {0.0f, "0"},
};

void VerifierReels() {
  for (const CasReel& c : kCasReels) {
    SCOPED_TRACE(c.ligne);
    EXPECT_EQ(Reel(c.valeur), std::string(c.ligne) + "\r\n");
  }
  for (const CasReel& c : kCasReelsExacts) {
    SCOPED_TRACE(c.ligne);
    EXPECT_EQ(ReelExact(c.valeur), std::string(c.ligne) + "\r\n");
  }
}

// A locale whose decimal point is a comma and that groups thousands, as French settings do.
struct PointVirgule : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return ' '; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(LignesFichier, FloatsUseSixSignificantDigitsAndAPoint) {
  VerifierReels();
}

// Whatever the float, what is written reads back as that very float; a value of six significant
// digits or fewer keeps the six-digit text, so that the files of ordinary values keep their bytes.
TEST(LignesFichier, EnteredValuesReadBackAsTheSameFloat) {
  std::mt19937 tirage(20261215);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::vector<float> valeurs;
  for (const CasReel& c : kCasReels) valeurs.push_back(c.valeur);
  for (const CasReel& c : kCasReelsExacts) valeurs.push_back(c.valeur);
  for (int k = 0; k < 20000; ++k) {
    const float v = std::bit_cast<float>(bits(tirage));
    if (std::isnormal(v) || v == 0.0f) valeurs.push_back(v);
  }
  for (int k = 0; k < 2000; ++k) {
    // Six significant digits or fewer: the text of today.
    const float v = std::uniform_int_distribution<int>(1, 999999)(tirage) *
                    std::pow(10.0f, static_cast<float>(std::uniform_int_distribution<int>(-12, 12)(tirage)));
    const std::string six = Reel(v);
    float relu = 0;
    std::from_chars(six.data(), six.data() + six.size() - 2, relu);
    if (relu == v) {
      EXPECT_EQ(ReelExact(v), six);
    }
  }
  // Below the normal range too, where several six-digit texts read back as the same float.
  for (const float v : {std::numeric_limits<float>::denorm_min(), 1e-40f, -2.50945e-41f, 9.18361e-40f})
    valeurs.push_back(v);
  for (const float v : valeurs) {
    const std::string texte = ReelExact(v);
    std::istringstream lecture(texte);
    const float relu = LireReel(lecture);
    ASSERT_FALSE(lecture.fail()) << v;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(relu), std::bit_cast<std::uint32_t>(v)) << texte;
    // The six-digit text whenever it reads back as the float.
    std::istringstream six(Reel(v));
    if (LireReel(six) == v) {
      EXPECT_EQ(texte, Reel(v));
    }
    // Else the fewest digits that do: one digit fewer would not read back.
    const std::string mantisse = texte.substr(0, texte.find('e'));
    const auto debut = mantisse.find_first_not_of("-0.");
    const auto chiffres = static_cast<int>(
        std::count_if(mantisse.begin() + static_cast<std::ptrdiff_t>(std::min(debut, mantisse.size())),
                      mantisse.end(), [](char c) { return c >= '0' && c <= '9'; }));
    if (chiffres > 6) {
      char moins[40];
      const auto fin = std::to_chars(moins, moins + sizeof moins, static_cast<double>(v),
                                     std::chars_format::general, chiffres - 1)
                           .ptr;
      float relu2 = 0;
      std::from_chars(moins, fin, relu2);
      EXPECT_NE(relu2, v) << texte << " has more digits than it needs";
    }
  }
  for (const double v : {1234567.891, -1.0, 0.1, 2147483647.0, 1.0 / 3.0, 1e300}) {
    std::ostringstream flux;
    EXPECT_TRUE(EcrireDoubleExact(flux, v));
    std::istringstream lecture(flux.str());
    EXPECT_EQ(LireDouble(lecture), v) << flux.str();
  }
  std::ostringstream flux;
  EcrireDoubleExact(flux, 1234567.891);
  EcrireDoubleExact(flux, -1.0);
  EXPECT_FALSE(EcrireReelExact(flux, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(flux.str(), "1234567.891\r\n-1\r\n0\r\n");
}

TEST(LignesFichier, NumbersIgnoreAStreamLocaleWithADecimalComma) {
  const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new PointVirgule));
  VerifierReels();
  std::ostringstream flux;  // a stream made now takes the comma locale
  EcrireEntier(flux, 1234567);
  EcrireDouble(flux, 1.5);
  EXPECT_EQ(flux.str(), "1234567\r\n1.5\r\n");
  std::istringstream lecture("2.5\r\n");
  EXPECT_FLOAT_EQ(LireReel(lecture), 2.5f);
  std::locale::global(avant);
}

TEST(LignesFichier, NumbersIgnoreTheSystemFrenchLocale) {
  if (std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) GTEST_SKIP() << "no fr_FR.UTF-8 locale here";
  std::locale::global(std::locale("fr_FR.UTF-8"));
  VerifierReels();
  std::istringstream lecture("2.5\r\n");
  EXPECT_FLOAT_EQ(LireReel(lecture), 2.5f);
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
}

TEST(LignesFichier, NonFiniteValuesAreWrittenAsZeroAndReported) {
  for (const double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
    std::ostringstream flux;
    EXPECT_FALSE(EcrireDouble(flux, v));
    EXPECT_FALSE(EcrireReel(flux, static_cast<float>(v)));
    EXPECT_EQ(flux.str(), "0\r\n0\r\n");
  }
  std::ostringstream flux;
  EXPECT_TRUE(EcrireDouble(flux, -1.0));
  EXPECT_EQ(flux.str(), "-1\r\n");
}

TEST(LignesFichier, TextsAndIntegersAreSingleWindows1252Lines) {
  std::ostringstream flux;
  EcrireLigne(flux, "");
  EcrireLigne(flux, "Donn\u00e9es \u20ac");                // é and the euro sign have bytes of their own
  EcrireLigne(flux, "Bonne ann\u00e9e\r\n\u00e0 tous\n");  // a line break would shift the file
  EcrireLigne(flux, "Crise \u2192 fin \U0001F600");        // characters the code page lacks
  EcrireEntier(flux, -1);
  EcrireEntier(flux, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(flux.str(),
            "\r\n"
            "Donn\xE9"
            "es \x80\r\n"
            "Bonne ann\xE9"
            "e  \xE0 tous \r\n"
            "Crise ? fin ?\r\n"
            "-1\r\n"
            "-2147483648\r\n");
}

TEST(LignesFichier, AStreamThatCouldNotBeOpenedTakesNothing) {
  std::ostringstream flux;
  flux.setstate(std::ios::failbit);
  EcrireLigne(flux, "x");
  EcrireReel(flux, 1.0f);
  EcrireEntier(flux, 1);
  EXPECT_EQ(flux.str(), "");
}

TEST(Cp1252, RoundTripsEveryByteAndReplacesWhatItCannotHold) {
  std::string tous;
  for (int o = 1; o < 256; ++o) tous += static_cast<char>(o);
  EXPECT_EQ(cp1252::DepuisUtf8(cp1252::VersUtf8(tous)), tous);

  EXPECT_EQ(cp1252::VersUtf8("\x80\x9C\xE9\xFF"), "\u20ac\u0153\u00e9\u00ff");
  EXPECT_EQ(cp1252::DepuisUtf8("\u0160\u2122\u00a0"), "\x8A\x99\xA0");
  // Runs of ASCII between other characters, a NUL among them, both ways.
  const std::string_view melange("Prix\0 \u00e9t\u00e9 \u20ac A", 17);
  const std::string_view octets("Prix\0 \xE9t\xE9 \x80 A", 13);
  EXPECT_EQ(cp1252::DepuisUtf8(melange), octets);
  EXPECT_EQ(cp1252::VersUtf8(octets), melange);
  // Malformed UTF-8: a lone continuation byte, a truncated sequence, an overlong "/", a surrogate.
  EXPECT_EQ(cp1252::DepuisUtf8("a\x80"
                               "b\xC3"),
            "a?b?");
  EXPECT_EQ(cp1252::DepuisUtf8("\xC0\xAF"), "??");
  EXPECT_EQ(cp1252::DepuisUtf8("\xED\xA0\x80"), "???");
}

TEST(Cp1252, ALetterWhoseAccentIsTypedApartIsWrittenAsTheLetterTypedWhole) {
  struct Cas {
    const char* utf8;
    const char* octets;
  };
  const Cas cas[] = {
      {"Cafe\u0301", "Caf\xE9"},  // after a run of ASCII, at the end
      {"De\u0301cision Ame\u0301lie",
       "D\xE9"
       "cision Am\xE9lie"},  // inside a word
      {"C\u0327a S\u030Cko\u0308",
       "\xC7"
       "a \x8Ak\xF6"},  // cedilla, caron, diaeresis
      {"Y\u0308 y\u0308 A\u030A", "\x9F \xFF \xC5"},
      {"\u212B \u212A", "\xC5 K"},  // the singletons composition replaces
      // A mark the code page cannot join to the letter before it stays a character it cannot hold.
      {"\u00e9\u0301 x\u0301 \u0301", "\xE9? x? ?"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cp1252::DepuisUtf8(c.utf8), c.octets);
  }
  EXPECT_TRUE(cp1252::Contient(U'\u20ac'));
  EXPECT_TRUE(cp1252::Contient(U'\u00e9'));
  EXPECT_FALSE(cp1252::Contient(U'\u2028'));
  EXPECT_FALSE(cp1252::Contient(U'\u0301'));
}

TEST(Cp1252, UpperCaseFollowsTheCodePage) {
  std::string texte = "abz \xE9\xE0\xFE\xF7\xFF\x9A\x9C\x9E\xDF\xB5";
  cp1252::MettreEnMajuscules(texte);
  EXPECT_EQ(texte, "ABZ \xC9\xC0\xDE\xF7\x9F\x8A\x8C\x8E\xDF\xB5");
}

// ---- Reading.

TEST(LignesFichier, ReadsTextLinesWithEitherLineEnd) {
  std::istringstream flux(
      "TN9\r\nDonn\xE9"
      "es\nlone\rcr\r\n\r\nfin");
  EXPECT_EQ(LireLigne(flux), "TN9");
  EXPECT_EQ(LireLigne(flux), "Donn\u00e9es");
  EXPECT_EQ(LireLigne(flux), "lone\rcr");
  EXPECT_EQ(LireLigne(flux), "");
  EXPECT_TRUE(flux.good());
  EXPECT_EQ(LireLigne(flux), "fin");  // the last line, with no line end, is delivered
  EXPECT_FALSE(flux.fail());
  EXPECT_EQ(LireLigne(flux), "");
  EXPECT_TRUE(flux.fail());
  EXPECT_EQ(LireLigne(flux), "");
}

TEST(LignesFichier, TextLinesHoldAtMost999Bytes) {
  const std::string l999(999, 'x');
  std::istringstream juste(l999 + "\r\nsuite\r\n");
  EXPECT_EQ(LireLigne(juste), l999);
  EXPECT_EQ(LireLigne(juste), "suite");
  EXPECT_TRUE(juste.good());

  std::istringstream trop(l999 + "y\r\n");
  EXPECT_EQ(LireLigne(trop), l999);
  EXPECT_TRUE(trop.fail());
}

TEST(LignesFichier, ReadsNumbersWholeWithOnlyBlanksAfterThem) {
  std::istringstream flux(
      "\r\n\r\n7\r\n"  // empty lines before a number are skipped
      "12 \t\r\n"      // blanks may follow a number on its line
      "2.000\r\n"      // a whole number written as a float: 2
      "3.\r\n"
      "1.23457e+06\r\n"  // the float nearest to 1234570
      "  -0.25e-2   \r\n"
      "5.\r\n"
      ".5\r\n"
      "-1\r\n"
      "123456789012\r\n");  // beyond 32 bits
  EXPECT_EQ(LireEntier(flux), 7);
  EXPECT_EQ(LireEntier(flux), 12);
  EXPECT_EQ(LireEntier(flux), 2);
  EXPECT_EQ(LireEntier(flux), 3);
  EXPECT_EQ(LireReel(flux), 1234570.0f);
  EXPECT_EQ(LireReel(flux), -0.0025f);
  EXPECT_EQ(LireReel(flux), 5.0f);
  EXPECT_EQ(LireDouble(flux), 0.5);
  EXPECT_EQ(LireDouble(flux), -1.0);
  EXPECT_TRUE(flux.good());
  LireEntier(flux);
  EXPECT_TRUE(flux.fail());
}

TEST(LignesFichier, NumberReadsFailOnWhatIsNotANumberReadWhole) {
  struct Cas {
    const char* texte;
    bool reel;  // read as a float, else as a whole number
    bool reussit;
  };
  const Cas cas[] = {
      {"12           \r\n", false, true},  // blanks, however many
      {"12abc\r\n", false, false},         // never the number the line starts with
      {"12abc\r\n", true, false},
      {"12,50\r\n", true, false},  // only "." is a decimal point
      {"0,05\r\n", true, false},
      {"0x10\r\n", false, false},
      {"0x10\r\n", true, false},
      {"3e\r\n", true, false},    // an exponent without digits
      {"2.5\r\n", false, false},  // a whole number has no fraction
      {"0.5\r\n", false, false},
      {"12 3\r\n", false, false},
      {"abc\r\n", false, false},
      {"-\r\n", false, false},
      {"\r\n\r\n", false, false},  // the end of the file
      {"", false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    std::istringstream flux(c.texte);
    if (c.reel)
      LireReel(flux);
    else
      LireEntier(flux);
    EXPECT_EQ(!flux.fail(), c.reussit);
  }
  std::istringstream tropGrand("1e39\r\n");
  LireReel(tropGrand);
  EXPECT_TRUE(tropGrand.fail());

  // A number that ends the file is delivered; the read after it fails, and stays failed.
  std::istringstream fin("42");
  EXPECT_EQ(LireEntier(fin), 42);
  EXPECT_FALSE(fin.fail());
  LireEntier(fin);
  EXPECT_TRUE(fin.fail());
  EXPECT_EQ(LireLigne(fin), "");
}

TEST(LignesFichier, WrittenValuesReadBack) {
  const float valeurs[] = {0.1f, 0.25f, 1234.5f, -3.0f, 1e-05f, 3.4e38f};
  std::stringstream flux;
  for (const float v : valeurs) EcrireReel(flux, v);
  EcrireLigne(flux, "Z\u00e9phyr \u20ac");
  for (const float v : valeurs) {
    SCOPED_TRACE(v);
    EXPECT_EQ(LireReel(flux), v);
  }
  EXPECT_EQ(LireLigne(flux), "Z\u00e9phyr \u20ac");
  EXPECT_TRUE(flux.good());
}

// A buffer that gives its text, then fails as a disk does: the system refuses to read.
class TamponEnPanne final : public std::streambuf {
 public:
  explicit TamponEnPanne(std::string texte) : texte_(std::move(texte)) {
    setg(texte_.data(), texte_.data(), texte_.data() + texte_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("erreur de lecture"); }

 private:
  std::string texte_;
};

TEST(LignesFichier, AReadErrorFailsTheStreamInsteadOfThrowing) {
  const std::function<void(std::istream&)> lectures[] = {
      [](std::istream& f) { LireLigne(f); },
      [](std::istream& f) { LireEntier(f); },
      [](std::istream& f) { LireReel(f); },
      [](std::istream& f) { LireDouble(f); },
  };
  for (std::size_t k = 0; k < std::size(lectures); ++k) {
    SCOPED_TRACE(k);
    TamponEnPanne tampon("12\r\n3");
    std::istream flux(&tampon);
    EXPECT_EQ(LireEntier(flux), 12);
    EXPECT_TRUE(flux.good());
    lectures[k](flux);
    EXPECT_TRUE(flux.bad());
    EXPECT_TRUE(flux.fail());
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
