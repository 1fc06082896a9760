#include "orders/FinDeSaisie.h"

#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "orders/LigneSousTraitance.h"
#include "services/Messages.h"

namespace tn {

namespace {

// A firm whose sheet looks never filled in (no wage, no selling price) brings a question before
// the year is computed from it. False when the animator goes back to the sheets; what was stored
// stays stored.
bool SaisiesCompletesConfirmees(const DemandeAlerte& alerte) {
  const int a = AnneeCourante;
  for (int f = 0; f < NombreEntreprises; ++f) {
    if (!AlerteSaisieIncompleteActive) break;
    if (SAL[f][a] != 0.0f || PVA[f][a] != 0.0f || PVB[f][a] != 0.0f || PVC[f][a] != 0.0f) continue;
    if (!alerte) continue;
    const ReponseAlerte reponse =
        alerte(Msg("Ordre_ConfirmeSaisieComplete1") + "\n\n" + Msg("Ordre_ConfirmeSaisieComplete2"),
               Msg("Ordre_ConfirmeSaisieComplete_Title"));
    if (reponse.nePlusRappeler) AlerteSaisieIncompleteActive = 0;
    if (reponse.reponse == Reponse::Non) return false;
  }
  return true;
}

}  // namespace

bool EnregistrerSaisie(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes) {
  // A contract line that does not read is refused before the sheet is stored: nothing is.
  if (!lignes.ChampsLisibles()) return false;
  if (!feuille.EnregistrerFeuilleControlee()) return false;
  if (lignes.Ecrire()) feuille.OrdresModifies = true;
  return true;
}

bool BouttonFinClick(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, const DemandeAlerte& alerte) {
  // A web game's past turn is read-only: the form closes whatever the following steps decide.
  const bool fermer = FeuilleOrdre::PartieWeb() && AnneeCourante != TourWeb;
  if (!EnregistrerSaisie(feuille, lignes)) return fermer;
  return SaisiesCompletesConfirmees(alerte) || fermer;
}

bool FermetureSansEffet(const FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes) {
  return !feuille.SaisieNonEnregistree && !lignes.NonEcrites() && !feuille.OrdresModifies;
}

bool FermerSaisie(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, BoitesDialogue& dialogues,
                  const DemandeAlerte& alerte) {
  if (feuille.SaisieNonEnregistree || lignes.NonEcrites()) {
    // Dropping the typing still computes the year from the sheets stored on the way.
    const std::string question =
        Msg("Ordre_FermerSaisieNonEnregistree") + "\n\n" + Msg("Ordre_FermerSaisieOui") + "\n" +
        Msg(feuille.OrdresModifies ? "Ordre_FermerSaisieNonCalcul" : "Ordre_FermerSaisieNon") + "\n" +
        Msg("Ordre_FermerSaisieAnnuler");
    switch (dialogues.Question(question, Msg("Ordre_FermerSaisieNonEnregistree_Title"),
                               Boutons::OuiNonAnnuler, Reponse::Annuler, Icone::Question)) {
      case Reponse::Oui:
        if (!EnregistrerSaisie(feuille, lignes)) return false;
        break;
      case Reponse::Non:
        break;
      default:
        return false;
    }
  }
  // Orders stored on the way are computed once the form is closed: the same question as at the
  // end of entry comes first.
  return !feuille.OrdresModifies || SaisiesCompletesConfirmees(alerte);
}

}  // namespace tn
