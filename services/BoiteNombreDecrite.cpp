#include "services/BoiteNombreDecrite.h"

#include "model/Bornes.h"

namespace tn {

const std::vector<BoiteNombreDecrite>& BoitesNombreServices() {
  // A rate between two currencies, kept as a float.
  static const std::vector<BoiteNombreDecrite> boites = {
      {"TFParametreMonnaie", "EditTaux", GenreNombre::Taux, LargeurNombre::Reel, 0.0, PLUS_GRAND_NOMBRE,
       DECIMALES_STOCKAGE},
  };
  return boites;
}

}  // namespace tn
