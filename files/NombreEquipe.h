#pragma once
// A number that a team hands in, on every road it comes by (a team order file, the web service's
// sheet), read by the one reading of numbers (LectureNombre.h) in the form people type: "." or ","
// as the decimal separator, no exponent, no grouping. Standard library only.

#include <string_view>

#include "files/LectureNombre.h"

namespace tn {

struct NombreEquipe {
  LectureNombre lecture = LectureNombre::Vide;
  float valeur = 0.0f;  // the nearest float when Lu, else 0; never -0
};

// `genre`: what the field holds (VariableFeuilleOrdre::genre): a count is typed whole, without a
// separator; in a sum of money "1,500" is refused as ambiguous.
NombreEquipe LireNombreEquipe(std::string_view texte, GenreNombre genre);

}  // namespace tn
