/*
 * Joins the number-box rows of services, orders, parameters and rankings, in that order, into one
 * vector built on the first call and shared by reference afterwards.
 */
#include "shell/BoitesNombre.h"

#include "orders/BoitesNombreOrdres.h"
#include "setup/ControlesParametre.h"
#include "views/Classements.h"

namespace tn {

const std::vector<BoiteNombreDecrite>& BoitesNombre() {
  static const std::vector<BoiteNombreDecrite> boites = [] {
    std::vector<BoiteNombreDecrite> b;
    for (const auto* partie : {&BoitesNombreServices(), &BoitesNombreOrdres(), &BoitesNombreParametre(),
                               &BoitesNombreClassements()})
      b.insert(b.end(), partie->begin(), partie->end());
    return b;
  }();
  return boites;
}

}  // namespace tn
