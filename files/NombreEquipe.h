#pragma once
// How a number that a team hands in is read, on every road it comes by (a team order file, the web
// service's sheet): blanks around it, one sign, decimal digits with at most one decimal point, "."
// or ",". Anything else is refused whole, never read in part: "12 000", "1,2,3", "0x10", "1.5abc"
// and "1e5" would each be read as another number than the team wrote. Standard library only.

#include <string_view>

namespace tn {

enum class LectureNombre {
  Lu,         // a number, in `valeur`
  Vide,       // nothing but blanks
  Illisible,  // some other text, or a number no 32-bit float holds (too large, or too small
              // to be told from 0)
  NonEntier,  // a count with a fraction
};

struct NombreEquipe {
  LectureNombre lecture = LectureNombre::Vide;
  float valeur = 0.0f;  // the nearest float when Lu, else 0; never -0
};

// `entier`: the number is a count (hires, lay-offs, machines, strike days), whole ("12.0" is 12).
NombreEquipe LireNombreEquipe(std::string_view texte, bool entier = false);

}  // namespace tn
