#include "files/NombreEquipe.h"

namespace tn {

NombreEquipe LireNombreEquipe(std::string_view texte, bool entier) {
  const NombreLu lu =
      LireNombreTexte(texte, entier ? GenreNombre::Compte : GenreNombre::Monnaie, RouteNombre::Equipe);
  return {lu.lecture, static_cast<float>(lu.valeur)};
}

}  // namespace tn
