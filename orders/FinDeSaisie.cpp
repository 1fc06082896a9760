#include "orders/FinDeSaisie.h"

#include "model/GameData.h"
#include "orders/FeuilleOrdre.h"
#include "orders/LigneSousTraitance.h"
#include "services/Messages.h"

#include <string>

namespace tn {

namespace {
namespace TN_FICHIER {

// The firms whose sheets look never filled in (no wage, no selling price) bring one question, that
// names them, before the year is computed from the sheets. False when the animator goes back to the
// sheets; what was stored stays stored.
bool SaisiesCompletesConfirmees(const DemandeAlerte& alerte) {
  if (!AlerteSaisieIncompleteActive || !alerte) return true;
  const std::vector<int> vides = FeuillesVides();
  if (vides.empty()) return true;
  std::string entreprises;
  for (const int e : vides) entreprises += "\n" + std::to_string(e + 1) + " - " + NomEntreprise[e];
  const ReponseAlerte reponse = alerte(
      Msg(vides.size() == 1 ? "Ordre_ConfirmeSaisieComplete1" : "Ordre_ConfirmeSaisieCompletePlusieurs") +
          "\n" + entreprises + "\n\n" + Msg("Ordre_ConfirmeSaisieComplete2"),
      Msg("Ordre_ConfirmeSaisieComplete_Title"));
  if (reponse.nePlusRappeler) AlerteSaisieIncompleteActive = 0;
  // Only Yes computes the year: the window closed without a choice goes back to the sheets.
  return reponse.reponse == Reponse::Oui;
}

// Typing on the sheet shown or on the sub-contracting tab that no move, print or end has stored.
bool SaisieEnAttente(const FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes) {
  return feuille.SaisieNonEnregistree || lignes.NonEcrites();
}

}  // namespace TN_FICHIER
}  // namespace

bool EnregistrerSaisie(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes) {
  // A contract line that does not read, or half filled in, is refused before the sheet is stored:
  // nothing is. (A field left empty on a line with both its parties reads as no number, and is
  // named so.)
  if (!lignes.ChampsLisibles() || !lignes.LignesCompletes()) return false;
  if (!feuille.EnregistrerFeuilleControlee()) return false;
  if (lignes.Ecrire()) feuille.OrdresModifies = true;
  return true;
}

EnregistrementProvisoire::EnregistrementProvisoire(FeuilleOrdre& feuille_)
    : feuille(feuille_),
      tables([](Famille f) {
        return f == Famille::Decision || f == Famille::Animateur || f == Famille::SousTraitance ||
               f == Famille::Personnalisation;
      }),
      ordresModifies(feuille_.OrdresModifies),
      nomsModifies(feuille_.NomsModifies),
      saisieNonEnregistree(feuille_.SaisieNonEnregistree) {}

EnregistrementProvisoire::~EnregistrementProvisoire() {
  if (garde) return;
  tables.Restaurer();
  feuille.OrdresModifies = ordresModifies;
  feuille.NomsModifies = nomsModifies;
  feuille.SaisieNonEnregistree = saisieNonEnregistree;
}

bool EnregistrementProvisoire::Enregistrer(const SousTraitanceOrdre& lignes) {
  return EnregistrerSaisie(feuille, lignes);
}

bool EnregistrerPourCommande(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes,
                             const std::function<bool()>& commande) {
  EnregistrementProvisoire provisoire(feuille);
  if (!provisoire.Enregistrer(lignes) || !commande()) return false;
  provisoire.Garder();
  return true;
}

std::vector<int> FeuillesVides() {
  const int a = AnneeCourante;
  std::vector<int> vides;
  for (int f = 0; f < NombreEntreprises; ++f)
    if (SAL[f][a] == 0.0f && PVA[f][a] == 0.0f && PVB[f][a] == 0.0f && PVC[f][a] == 0.0f) vides.push_back(f);
  return vides;
}

bool BouttonFinClick(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, const DemandeAlerte& alerte) {
  // A web game's past turn is read-only: the form closes whatever the following steps decide.
  const bool fermer = FeuilleOrdre::PartieWeb() && AnneeCourante != TourWeb;
  // The never-filled question reads the sheets as stored: the one shown is stored for it, and put
  // back unless the form closes.
  EnregistrementProvisoire provisoire(feuille);
  if (!provisoire.Enregistrer(lignes)) return fermer;
  if (!TN_FICHIER::SaisiesCompletesConfirmees(alerte) && !fermer) return false;
  provisoire.Garder();
  return true;
}

bool FermetureSansEffet(const FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes) {
  return !feuille.SaisieNonEnregistree && !lignes.NonEcrites() && !feuille.OrdresModifies;
}

bool FermerSaisie(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, BoitesDialogue& dialogues,
                  const DemandeAlerte& alerte) {
  EnregistrementProvisoire provisoire(feuille);
  if (TN_FICHIER::SaisieEnAttente(feuille, lignes)) {
    // Dropping the typing still computes the year from the sheets stored on the way.
    const std::string question =
        Msg("Ordre_FermerSaisieNonEnregistree") + "\n\n" + Msg("Ordre_FermerSaisieOui") + "\n" +
        Msg(feuille.OrdresModifies ? "Ordre_FermerSaisieNonCalcul" : "Ordre_FermerSaisieNon") + "\n" +
        Msg("Ordre_FermerSaisieAnnuler");
    switch (dialogues.Question(question, Msg("Ordre_FermerSaisieNonEnregistree_Title"),
                               Boutons::OuiNonAnnuler, Reponse::Annuler, Reponse::Annuler, Icone::Question)) {
      case Reponse::Oui:
        if (!provisoire.Enregistrer(lignes)) return false;
        break;
      case Reponse::Non:
        break;
      default:
        return false;
    }
  }
  // Orders stored on the way are computed once the form is closed: the same question as at the
  // end of entry comes first.
  if (feuille.OrdresModifies && !TN_FICHIER::SaisiesCompletesConfirmees(alerte)) return false;
  provisoire.Garder();
  return true;
}

}  // namespace tn
