/*
 * Connects the currency manager, the log and the message boxes to the code that loads and saves
 * games. The start-up currency gives a run its initial selection; a loaded game may ask for
 * others, and the callback set in ServicesDuProgramme passes its indices on to be restored. The
 * callbacks capture nothing and go through the accessors each time, so they follow whichever
 * instance is installed when they run.
 */
#include "services/Services.h"

#include <memory>
#include <utility>

#include "model/GameData.h"
#include "model/Profil.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/Imprimante.h"
#include "services/ChangementLangue.h"
#include "services/DossierTravail.h"
#include "services/EcriturePartie.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

void AjouterMonnaieDemarrage(GestionnaireMonnaie& gestionnaire) {
  gestionnaire.AjouteMonnaie(Msg("GestionnaireMonnaie_UnitéMonnetaire"),
                             Msg("GestionnaireMonnaie_UnitéMonnetaireInitials"), 0);
  // Both selections use index 0, so the manager is expected to arrive empty, with the currency
  // just added as its first.
  gestionnaire.SetMonnaieReference(0);
  gestionnaire.SetMonnaieCourante(0);
}

void ReprendreMonnaiesPartie(int courante, int reference) {
  GestionnaireMonnaie& monnaies = Monnaies();
  // A negative index asks for nothing and counts as already satisfied.
  const auto prises = [&monnaies](int c, int r) {
    return (c < 0 || monnaies.GetMonnaieCourante() == c) && (r < 0 || monnaies.GetMonnaieReference() == r);
  };
  if (prises(courante, reference)) return;
  // Each run starts with one currency: the ones the game was saved with are in the file the
  // settings dialog wrote, which the manager takes back whole when it holds them.
  GestionnaireMonnaie relu = monnaies;
  // The file is read into a copy, so a failed read or an index out of range leaves the live
  // manager as it was. Index 3, for example, needs at least four currencies in the file.
  if (RelireGestionnaireMonnaie(relu) && courante < relu.NombreMonnaies() &&
      reference < relu.NombreMonnaies()) {
    monnaies = std::move(relu);
    // A negative index keeps the selection that the reread manager came with.
    if (reference >= 0) monnaies.SetMonnaieReference(reference);
    if (courante >= 0) monnaies.SetMonnaieCourante(courante);
    return;
  }
  // The manager is unchanged on this path, so this is the currency the amounts are really shown
  // in, not the one the game asked for.
  const int montree = monnaies.GetMonnaieCourante();
  Dialogues().Message(
      Composer(Msg("Monnaie_PartieAutreMonnaie"), {monnaies.GetNom(montree), monnaies.GetSymbole(montree)}),
      TitreEdition, Icone::Information);
}

ServicesPersistence ServicesDuProgramme() {
  ServicesPersistence services;
  services.GetMonnaieCourante = [] { return Monnaies().GetMonnaieCourante(); };
  services.GetMonnaieReference = [] { return Monnaies().GetMonnaieReference(); };
  services.NombreMonnaies = [] { return Monnaies().NombreMonnaies(); };
  services.SetMonnaieCourante = [](int index) { Monnaies().SetMonnaieCourante(index); };
  services.SetMonnaieReference = [](int index) { Monnaies().SetMonnaieReference(index); };
  services.MonnaiesChargees = [](int courante, int reference) {
    ReprendreMonnaiesPartie(courante, reference);
  };
  services.Erreur = [](const std::string& texte) { LogErreur(texte); };
  services.Message = [](const std::string& texte, const std::string& titre) {
    Dialogues().Message(texte, titre, Icone::Aucune);
  };
  services.AutoriserEcriturePartie = [] { return AutoriserEcriturePartie(); };
  return services;
}

}  // namespace tn
