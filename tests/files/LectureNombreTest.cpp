/*
 * Checks how LireNombreTexte turns one text into either a value or a cause of refusal, depending
 * on the kind of field, the road the text came by and the type that stores it. A table gives the
 * expected result of each text by kind, once for typed roads and once for the program's own files,
 * and the first test runs it through every listed road with Verifier comparing. The other tests
 * cover what the table cannot show: the sign of zero and the width of the stored type.
 */
#include "files/LectureNombre.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace tn {
namespace {
namespace TN_FICHIER {

// What one text gives in one kind of field: a value, or the cause of its refusal.
struct Attendu {
  LectureNombre lecture = LectureNombre::Lu;
  // Written as a double for the table; Verifier narrows it to a float, and ignores it when a
  // refusal is expected.
  double valeur = 0.0;
};

constexpr Attendu V{LectureNombre::Vide};
constexpr Attendu I{LectureNombre::Illisible};
constexpr Attendu E{LectureNombre::NonEntier};
constexpr Attendu S{LectureNombre::Separateur};
constexpr Attendu A{LectureNombre::Ambigu};
constexpr Attendu H{LectureNombre::HorsPlage};
constexpr Attendu N(double v) {
  return {LectureNombre::Lu, v};
}

// The order here is the column order of tape and ecrit, since the same index g picks the kind and
// the expected result. Reordering one without the other would check the wrong kind.
constexpr std::array GENRES{GenreNombre::Compte, GenreNombre::MontantEntier, GenreNombre::Monnaie,
                            GenreNombre::Taux};
constexpr std::array ROUTES_TAPEES{RouteNombre::Saisie, RouteNombre::Equipe};
constexpr std::array ROUTES_ECRITES{RouteNombre::PartieSauvegardee, RouteNombre::FichierMonnaie,
                                    RouteNombre::Profils};

// One text, by kind of field (count, whole amount, money, rate): as people type it (a box, a team's
// order file or web sheet) and as this program's files hold it (saved game, currency file, profiles).
struct Cas {
  const char* texte;
  std::array<Attendu, 4> tape;
  std::array<Attendu, 4> ecrit;
};

// A typed separator that may group thousands is not guessed at: "1,500" is Separateur for a count,
// Ambigu for money and 1.5 for a rate. "0,500" and "1234,500" cannot be grouped numbers, so they
// read as 0.5 and 1234.5 for money and are NonEntier for a count. Written files take only the
// point, so there "1.500" is 1.5 and "1,500" is Illisible. They also take exponents, which typed
// text may not use.
const Cas CAS[] = {
    {"1500", {N(1500), N(1500), N(1500), N(1500)}, {N(1500), N(1500), N(1500), N(1500)}},
    {"1,000", {S, S, A, N(1)}, {I, I, I, I}},
    {"1.000", {S, S, A, N(1)}, {N(1), N(1), N(1), N(1)}},
    {"1,500", {S, S, A, N(1.5)}, {I, I, I, I}},
    {"1.500", {S, S, A, N(1.5)}, {E, E, N(1.5), N(1.5)}},
    {"999,999", {S, S, A, N(999.999)}, {I, I, I, I}},
    {"3.000", {S, S, A, N(3)}, {N(3), N(3), N(3), N(3)}},
    {"12,50", {E, E, N(12.5), N(12.5)}, {I, I, I, I}},
    {"12.50", {E, E, N(12.5), N(12.5)}, {E, E, N(12.5), N(12.5)}},
    {"0,05", {E, E, N(0.05), N(0.05)}, {I, I, I, I}},
    {"0,500", {E, E, N(0.5), N(0.5)}, {I, I, I, I}},
    {"1234,500", {E, E, N(1234.5), N(1234.5)}, {I, I, I, I}},
    {"12,0", {S, S, N(12), N(12)}, {I, I, I, I}},
    {"12.0", {S, S, N(12), N(12)}, {N(12), N(12), N(12), N(12)}},
    {"5.", {S, S, N(5), N(5)}, {N(5), N(5), N(5), N(5)}},
    {".5", {E, E, N(0.5), N(0.5)}, {E, E, N(0.5), N(0.5)}},
    {"1,000,000", {S, S, I, I}, {I, I, I, I}},
    {"1.000,50", {S, S, I, I}, {I, I, I, I}},
    {"12 000", {I, I, I, I}, {I, I, I, I}},
    {"1e5", {I, I, I, I}, {N(1e5), N(1e5), N(1e5), N(1e5)}},
    {"1.5E-1", {I, I, I, I}, {E, E, N(0.15), N(0.15)}},
    {"1e", {I, I, I, I}, {I, I, I, I}},
    {"1e39", {I, I, I, I}, {H, H, H, H}},
    {"1e-50", {I, I, I, I}, {H, H, H, H}},
    {"340282366920938463463374607431768211456", {H, H, H, H}, {H, H, H, H}},
    {" \t42\r", {N(42), N(42), N(42), N(42)}, {N(42), N(42), N(42), N(42)}},
    {"+7", {N(7), N(7), N(7), N(7)}, {N(7), N(7), N(7), N(7)}},
    {"-3", {N(-3), N(-3), N(-3), N(-3)}, {N(-3), N(-3), N(-3), N(-3)}},
    {"", {V, V, V, V}, {V, V, V, V}},
    {"  ", {V, V, V, V}, {V, V, V, V}},
    {"-", {I, I, I, I}, {I, I, I, I}},
    {",", {I, I, I, I}, {I, I, I, I}},
    {"abc", {I, I, I, I}, {I, I, I, I}},
    {"0x10", {I, I, I, I}, {I, I, I, I}},
    {"1.5abc", {I, I, I, I}, {I, I, I, I}},
    {"nan", {I, I, I, I}, {I, I, I, I}},
    {"--1", {I, I, I, I}, {I, I, I, I}},
};

void Verifier(const NombreLu& lu, const Attendu& attendu) {
  EXPECT_EQ(lu.lecture, attendu.lecture);
  // A float field holds the float nearest the text.
  const double valeur = attendu.lecture == LectureNombre::Lu ? static_cast<float>(attendu.valeur) : 0.0;
  // The comparison is exact, and a refusal must leave the value at 0.0.
  EXPECT_EQ(lu.valeur, valeur);
}

TEST(LectureNombre, ATextGivesOneValueOrOneRefusalByKindOnEveryRoadOfItsForm) {
  for (const Cas& cas : CAS)
    for (std::size_t g = 0; g < GENRES.size(); ++g) {
      for (const RouteNombre route : ROUTES_TAPEES) {
        // The expectations sit in Verifier, so without this trace a failure would not tell which
        // text, kind and road it came from.
        SCOPED_TRACE(std::string("typed «") + cas.texte + "» kind " + std::to_string(g) + " road " +
                     std::to_string(static_cast<int>(route)));
        Verifier(LireNombreTexte(cas.texte, GENRES[g], route), cas.tape[g]);
      }
      for (const RouteNombre route : ROUTES_ECRITES) {
        SCOPED_TRACE(std::string("written «") + cas.texte + "» kind " + std::to_string(g) + " road " +
                     std::to_string(static_cast<int>(route)));
        Verifier(LireNombreTexte(cas.texte, GENRES[g], route), cas.ecrit[g]);
      }
    }
}

// Needs signbit, because -0.0 == 0.0 and the comparison in Verifier would accept either sign.
TEST(LectureNombre, MinusZeroIsZeroWhenTypedAndStaysWhatAFileOfTheProgramWrote) {
  for (const RouteNombre route : ROUTES_TAPEES)
    EXPECT_FALSE(std::signbit(LireNombreTexte("-0", GenreNombre::Monnaie, route).valeur));
  for (const RouteNombre route : ROUTES_ECRITES)
    EXPECT_TRUE(std::signbit(LireNombreTexte("-0", GenreNombre::Monnaie, route).valeur));
}

TEST(LectureNombre, TheStoredTypeBoundsAndRoundsTheValue) {
  // Kind and road stay fixed so that only the width changes between calls.
  const auto lire = [](const char* texte, LargeurNombre largeur) {
    return LireNombreTexte(texte, GenreNombre::Compte, RouteNombre::PartieSauvegardee, largeur);
  };
  // 16777217 is 2^24 + 1, the first whole number a float cannot hold: Reel gives 16777216, while
  // Entier and Double keep it.
  EXPECT_EQ(lire("16777217", LargeurNombre::Entier).valeur, 16777217.0);
  EXPECT_EQ(lire("16777217", LargeurNombre::Reel).valeur, 16777216.0);
  EXPECT_EQ(lire("16777217", LargeurNombre::Double).valeur, 16777217.0);
  // The lowest 32-bit integer is accepted; 2147483648, one above the highest, is refused rather
  // than wrapped.
  EXPECT_EQ(lire("-2147483648", LargeurNombre::Entier).valeur, -2147483648.0);
  EXPECT_EQ(lire("2147483648", LargeurNombre::Entier).lecture, LectureNombre::HorsPlage);
  EXPECT_EQ(lire("3.000", LargeurNombre::Entier).valeur, 3.0);
  EXPECT_EQ(lire("3.5", LargeurNombre::Entier).lecture, LectureNombre::NonEntier);
  // An integer of the files is written in plain digits.
  EXPECT_EQ(lire("1e3", LargeurNombre::Entier).lecture, LectureNombre::Illisible);
  // The same text is HorsPlage in the table, where the value must fit a float, whose largest is
  // about 3.4e38.
  EXPECT_EQ(LireNombreTexte("1e39", GenreNombre::Taux, RouteNombre::PartieSauvegardee, LargeurNombre::Double)
                .valeur,
            1e39);
  // A float is rounded once from the text, never through a double.
  EXPECT_EQ(LireNombreTexte("0.1", GenreNombre::Taux, RouteNombre::PartieSauvegardee).valeur,
            static_cast<double>(0.1f));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
