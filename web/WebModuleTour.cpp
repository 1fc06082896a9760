// The server's turn of a web game: reading it, moving it, locking it, and the date of the last
// synchronisation.

#include <charconv>
#include <optional>

#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/DocumentXml.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "web/NombreWeb.h"
#include "web/WebModule.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr const char* OK = "<OK>";

void MessageEchecAcces(const std::string& texte) {
  SignalerEchecWeb(texte, Msg("WebModuleEchecAcces_Title"));
}

// A turn outside the game's years names no year of the teams: nothing is sent for it.
bool RefuserTour(const char* commande, int tour) {
  if (TourWebValide(tour)) return false;
  LogErreur(std::string(commande) + " : tour " + EntierWeb(tour) + " hors de la partie, rien n'est envoyé");
  return true;
}

// An integer written in decimal, blanks around it allowed; nothing for any other text.
std::optional<int> EntierTour(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return std::nullopt;
  const auto fin = texte.find_last_not_of(" \t\r\n") + 1;
  int valeur = 0;
  const char* premier = texte.data() + debut;
  const char* dernier = texte.data() + fin;
  const auto [p, erreur] = std::from_chars(premier, dernier, valeur);
  if (erreur != std::errc() || p != dernier) return std::nullopt;
  return valeur;
}

std::string Id() {
  return EntierWeb(webIdPartie);
}

}  // namespace TN_FICHIER
}  // namespace

bool WebModule::lireTourCourant(QWidget* parent, int& tour) {
  AttenteWebEnCours attente(*this, parent, Msg("WebModule_tourcourant"));
  if (authentification(parent) == ConnexionRefusee) return false;

  const std::optional<std::string> reponse =
      post(parent, AdresseWeb("app-info-tour.php5", {{"idPartie", TN_FICHIER::Id()}}));
  if (!reponse) {
    TN_FICHIER::MessageEchecAcces(Msg("WebModule_ImpossibleRecupererTourCourant"));
    return false;
  }
  const auto refuser = [](const std::string& raison) {
    LogErreur("getTourCourant : " + raison);
    TN_FICHIER::MessageEchecAcces(Msg("WebModule_ImpossibleRecupererTourCourant"));
    return false;
  };

  DocumentXml document;
  std::string erreur;
  if (!document.Charger(*reponse, &erreur)) return refuser("réponse illisible : " + erreur);
  const ElementXml racine = document.Racine();
  const std::optional<std::string> texteTour = racine.PremierEnfant("tour").Texte();
  const std::optional<std::string> texteLock = racine.PremierEnfant("lock").Texte();

  // A turn outside the game would put the program on a year that does not exist.
  const std::optional<int> lu = texteTour ? TN_FICHIER::EntierTour(*texteTour) : std::nullopt;
  if (!lu || *lu < 1 || *lu > NombreAnnees) {
    return refuser("tour invalide \"" + texteTour.value_or("") + "\" dans : " + *reponse);
  }
  tour = *lu;
  if (texteLock && !texteLock->empty()) {
    // A lock that is no number counts as locked: the safe side for the teams' orders.
    TourWebVerrouille = TN_FICHIER::EntierTour(*texteLock).value_or(1) == 1;
  }
  return true;
}

int WebModule::getTourCourant(QWidget* parent) {
  int tour = 1;
  return lireTourCourant(parent, tour) ? tour : 1;
}

bool WebModule::changementTourCourant(QWidget* parent, int tour, bool verrouille) {
  if (TN_FICHIER::RefuserTour("changementTourCourant", tour)) return false;
  AttenteWebEnCours attente(*this, parent, Msg("WebModule_changementTourCourant"));
  if (authentification(parent) == ConnexionRefusee) return false;
  const std::optional<std::string> reponse =
      post(parent, AdresseWeb("app-change-tour.php5", {{"idPartie", TN_FICHIER::Id()},
                                                       {"tour", EntierWeb(tour)},
                                                       {"lock", verrouille ? "true" : "false"}}));
  if (!reponse) return false;  // already shown by the request layer
  if (reponse->rfind(TN_FICHIER::OK, 0) == 0) return true;
  LogErreur("changementTourCourant : réponse inattendue du service web : " + *reponse);
  TN_FICHIER::MessageEchecAcces(LibelleDeuxPoints(Msg("WebModule_problemeChangementTour")) + " " +
                                CitationReponse(*reponse));
  return false;
}

bool WebModule::lockTour(QWidget* parent, bool lock, int tour) {
  if (TN_FICHIER::RefuserTour("lockTour", tour)) return false;
  AttenteWebEnCours attente(*this, parent, "0");
  if (authentification(parent) == ConnexionRefusee) return false;
  std::optional<std::string> reponse;
  try {
    reponse = post(parent, AdresseWeb("app-tn-lock-tour.php5", {{"action", lock ? "lock" : "unlock"},
                                                                {"idPartie", TN_FICHIER::Id()},
                                                                {"tour", EntierWeb(tour)}}));
  } catch (...) {
    TN_FICHIER::MessageEchecAcces(Msg("WebModule_ImpossibleVerrouiller"));
    return false;
  }
  if (!reponse) return false;  // already shown by the request layer
  // A page that a server or a proxy answers in its place, or a reply cut short, is no lock: the
  // teams could still change their orders.
  if (reponse->rfind(TN_FICHIER::OK, 0) == 0) return true;
  LogErreur(std::string("lockTour : réponse inattendue du service web à la demande de ") +
            (lock ? "verrouillage" : "déverrouillage") + " : " + *reponse);
  TN_FICHIER::MessageEchecAcces(Msg("WebModule_ImpossibleVerrouiller") + "\n\n" + CitationReponse(*reponse));
  return false;
}

void WebModule::updateDateSynchro(QWidget* parent) {
  LogDebug("updateDateSynchro : START");
  AttenteWebEnCours attente(*this, parent, "0");
  post(parent, AdresseWeb("app-update-date-synchro-partie.php5", {{"idPartie", TN_FICHIER::Id()}}));
  LogDebug("updateDateSynchro : END");
}

}  // namespace tn
