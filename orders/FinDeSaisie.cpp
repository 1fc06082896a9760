#include "orders/FinDeSaisie.h"

#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "orders/LigneSousTraitance.h"
#include "services/Messages.h"

namespace tn {

bool BouttonFinClick(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, const DemandeAlerte& alerte) {
  const int a = AnneeCourante;
  // A web game's past turn is read-only: the form closes whatever the following steps decide.
  const bool fermer = FeuilleOrdre::PartieWeb() && a != TourWeb;

  if (!feuille.FinDeSaisie()) return fermer;
  if (lignes.Ecrire()) feuille.OrdresModifies = true;

  for (int f = 0; f < NombreEntreprises; ++f) {
    if (!AlerteSaisieIncompleteActive) break;
    if (SAL[f][a] != 0.0f || PVA[f][a] != 0.0f || PVB[f][a] != 0.0f || PVC[f][a] != 0.0f) continue;
    if (!alerte) continue;
    const ReponseAlerte reponse =
        alerte(Msg("Ordre_ConfirmeSaisieComplete1") + "\n\n" + Msg("Ordre_ConfirmeSaisieComplete2"),
               Msg("Ordre_ConfirmeSaisieComplete_Title"));
    if (reponse.nePlusRappeler) AlerteSaisieIncompleteActive = 0;
    // The animator goes back to the sheets; what was stored stays stored.
    if (reponse.reponse == Reponse::Non) return fermer;
  }
  return true;
}

}  // namespace tn
