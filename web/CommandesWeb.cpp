#include "web/CommandesWeb.h"

#include <string>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/EchecEcriture.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "web/WebModule.h"

namespace tn {

namespace {

// The turn and its lock as the service holds them; a turn that cannot be read leaves both as
// they were (the web module has told the user).
void RelireTourWeb(WebModule& module, QWidget* parent) {
  int tour = TourWeb;
  if (module.lireTourCourant(parent, tour)) TourWeb = tour;
}

bool Verrou(WebModule& module, QWidget* parent, bool verrouiller) {
  // A turn never read stays unread: the module refuses it, and nothing is asked of the service.
  if (!TourWebValide(TourWeb)) return module.lockTour(parent, verrouiller, TourWeb);
  if (!module.lockTour(parent, verrouiller, TourWeb)) {
    RelireTourWeb(module, parent);
    return false;
  }
  TourWebVerrouille = verrouiller ? 1 : 0;
  return true;
}

// The server's turn of a game just converted is the game's current year: open while that year's
// decisions are not stored, so that the teams enter them; closed to the teams once they are, the
// next year then opening the next turn.
void PlacerTourConversion(WebModule& module, QWidget* parent) {
  const int annee = AnneeCourante;
  if (!TourWebValide(annee)) {
    LogErreur("ConvertirEnPartieWeb : année courante " + std::to_string(annee) + " hors de la partie");
    return;
  }
  const bool decidee = OrdresEnregistres[annee] != 0;
  if (annee != TourWeb) {
    // A decided year is made the server's turn closed: the teams never find it open.
    if (!module.changementTourCourant(parent, annee, decidee)) {
      RelireTourWeb(module, parent);
      return;
    }
    TourWeb = annee;
    TourWebVerrouille = 0;
  }
  if (decidee) VerrouillerAnneeWeb(module, parent);
}

}  // namespace

void SignalerSauvegardeImpossible() {
  // The file as it is on disk ("Alpha.Stn" stays so) and the cause the system gave.
  const std::string fichier = TexteChemin(CibleSauvegarde(NomFichierPartie));
  const std::string cause = TexteCauseEcriture(Persistence::Instance().echecSauvegarde);
  LogErreur("Sauvegarde impossible : " + fichier + " (" + cause + ")");
  Erreur(Composer(Msg("Persistence_SauvegardeImpossible"), {fichier, cause}),
         Msg("Persistence_SauvegardeImpossible_Title"));
}

bool VerrouillerAnneeWeb(WebModule& module, QWidget* parent) {
  return Verrou(module, parent, true);
}

bool DeverrouillerAnneeWeb(WebModule& module, QWidget* parent) {
  return Verrou(module, parent, false);
}

bool PeutRevenirTourWebPrecedent() {
  return TourWebValide(TourWeb) && TourWeb > 1;
}

bool RevenirTourWebPrecedent(WebModule& module, QWidget* parent) {
  if (!PeutRevenirTourWebPrecedent()) return false;
  const std::string texte = Msg("EcranPrincipal_WebRetourTourPrecedentAlerte") + " " +
                            std::to_string(AnneeInitiale + TourWeb - 2) + " ?";
  if (Dialogues().Question(texte, Msg("EcranPrincipal_WebRetourTourPrecedentAlerte_Titre"),
                           Boutons::OuiNonAnnuler, Reponse::Non, Icone::Avertissement) != Reponse::Oui)
    return false;
  VerrouillerAnneeWeb(module, parent);
  TourWeb = TourWeb - 1;
  if (!module.changementTourCourant(parent, TourWeb)) {
    // The service kept its turn: show the one it has.
    RelireTourWeb(module, parent);
    return true;
  }
  // Only the lock is taken from the reply: the turn is the one just asked for.
  int tour = TourWeb;
  module.lireTourCourant(parent, tour);
  return true;
}

bool TransformerEnPartieLocale(const std::function<int()>& sauvegarder) {
  if (Dialogues().Question(Msg("EcranPrincipal_WebConversionEnNormale"),
                           Msg("EcranPrincipal_WebConversionEnNormale_Titre"), Boutons::OuiNonAnnuler,
                           Reponse::Non, Icone::Avertissement) != Reponse::Oui)
    return false;
  const int ancien = webIdPartie;
  webIdPartie = -1;
  if (!sauvegarder || sauvegarder() == 0) {
    webIdPartie = ancien;
    SignalerSauvegardeImpossible();
    return false;
  }
  return true;
}

bool ConvertirEnPartieWeb(WebModule& module, QWidget* parent, const std::function<int()>& sauvegarder) {
  const bool creee = module.creationPartie(parent);
  if (creee) {
    // A game just created on the service has its first turn open to the teams.
    TourWebVerrouille = 0;
    module.uploadOrdres(parent);
    if (module.updatePartie(parent)) ParametresWebModifies = 0;
    module.uploadResultats(parent, -1);
    module.updateDateSynchro(parent);
    PlacerTourConversion(module, parent);
  }
  if (!sauvegarder || sauvegarder() == 0) SignalerSauvegardeImpossible();
  return creee;
}

}  // namespace tn
