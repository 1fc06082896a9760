#include "orders/ImportOrdres.h"

#include "files/Persistence.h"
#include "orders/FeuilleOrdre.h"
#include "orders/LigneSousTraitance.h"

namespace tn {

int ImporterOrdres(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes,
                   const std::vector<std::string>& fichiers, ConfirmationImport& confirmation) {
  // Stored without the checks, as printing every sheet does: the animator may be half-way through.
  feuille.EnregistrerOrdres();
  if (lignes.Ecrire()) feuille.OrdresModifies = true;
  int blocs = 0;
  for (const std::string& fichier : fichiers)
    blocs += Persistence::Instance().ImporterFichier(fichier, confirmation, feuille.entrepriseCourante);
  if (blocs > 0) feuille.OrdresModifies = true;
  feuille.AfficherOrdres();
  return blocs;
}

}  // namespace tn
