/*
 * Reads a team's number at float width, so the final cast is exact.
 */
#include "files/NombreEquipe.h"

namespace tn {

NombreEquipe LireNombreEquipe(std::string_view texte, GenreNombre genre) {
  const NombreLu lu = LireNombreTexte(texte, genre, RouteNombre::Equipe);
  return {lu.lecture, static_cast<float>(lu.valeur)};
}

}  // namespace tn
