#pragma once
// How the text of a number is read, whatever road brings it: a box the animator types in, a team's
// order file or web sheet, a saved game, the currency file, the ranking profiles. One reading for
// all of them, so that a text means one thing everywhere; where a text could mean two numbers it is
// refused, by its cause, never guessed.
//
// Two forms of writing exist:
// - what people type (a box, a team's file or sheet): "." and "," are both the decimal separator,
//   whatever the keyboard or the system; no exponent. A separator may also be a thousands
//   separator to the one who typed it, so "1,500" (one to three digits, a separator, exactly three
//   digits) is refused where it could be a sum of money, and a whole field (a count, a whole
//   amount) takes no separator at all: "1,000" units is refused rather than read as 1.
// - what this program writes to its own files (saved games, currency file, profiles): "." only,
//   and exponents ("1e-05", "1.23457e+06"), as the writer puts them; "," is no part of it.
// In both, blanks and control characters around the number are ignored and one sign is taken.
// Standard library only.

#include <string_view>

#include "model/GenreNombre.h"

namespace tn {

// The outcome of reading a number's text: the number, or why it was refused.
enum class LectureNombre {
  Lu,          // a number
  Vide,        // nothing but blanks
  Illisible,   // not a number in the road's form ("abc", "12 000", "1,2,3" for an amount, "0x10",
               // "1e5" typed, "1,5" in a saved game)
  NonEntier,   // a whole field holding a fraction ("12,5" units, "2.5" for a count in a file)
  Separateur,  // a whole field typed with a separator ("1,000", "12,0", "1.000.000"): the
               // separator could be a thousands or a decimal one, and a whole number needs none
  Ambigu,      // a sum of money or a quantity typed "1,500" or "1.500": one thousand five hundred
               // or one and a half
  HorsPlage,   // a number beyond what the asked type holds (too large, or too small to be told
               // from 0)
};

// Where the text comes from, which decides its form of writing (see above).
enum class RouteNombre {
  Saisie,             // typed in a box of a window
  Equipe,             // a team's order file or web sheet
  PartieSauvegardee,  // a saved game
  FichierMonnaie,     // the currency settings file
  Profils,            // the ranking profiles file
};

// The type the value is stored in: the range it must fit and the rounding it gets.
enum class LargeurNombre {
  Reel,    // a 32-bit float, rounded once from the text
  Double,  // a 64-bit double
  Entier,  // a 32-bit signed integer (in this program's files, plain digits, "3." or "3.000")
};

struct NombreLu {
  LectureNombre lecture = LectureNombre::Vide;
  // When Lu: the value in the asked type, widened to a double (exact for each type); else 0. Typed
  // and team values never give -0 ("-0" is 0); a file of this program keeps the -0 it wrote.
  double valeur = 0.0;

  bool Lu() const { return lecture == LectureNombre::Lu; }
};

NombreLu LireNombreTexte(std::string_view texte, GenreNombre genre, RouteNombre route,
                         LargeurNombre largeur = LargeurNombre::Reel);

// The road writes "." only, with exponents (this program's own files).
constexpr bool FormeEcrite(RouteNombre route) {
  return route == RouteNombre::PartieSauvegardee || route == RouteNombre::FichierMonnaie ||
         route == RouteNombre::Profils;
}

}  // namespace tn
