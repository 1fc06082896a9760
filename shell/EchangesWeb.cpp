#include "shell/EchangesWeb.h"

#include <algorithm>
#include <functional>
#include <string>

#include "files/Persistence.h"
#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "shell/MenuPrinc.h"
#include "web/CommandesWeb.h"
#include "web/WebModule.h"
#include "web/WebOrdre.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The log-in of an opening is asked again until it succeeds or the animator cancels the settings
// dialog; past this many refusals the opening goes on as if cancelled, so that a service that
// keeps refusing cannot hold the program in the loop.
constexpr int TENTATIVES_CONNEXION_OUVERTURE = 10;

void Avancer(const Progression& progression, int position) {
  if (progression) progression(position);
}

// Only refused credentials are asked again: a service out of reach, or one that opens no
// session, would fail the same way at every attempt.
bool SeConnecter(WebModule& module, QWidget* parent) {
  int resultat = ConnexionRefusee;
  for (int essai = 0; essai < TENTATIVES_CONNEXION_OUVERTURE && resultat == ConnexionRefusee; ++essai)
    resultat = module.authentification(parent);
  return resultat == Connecte;
}

// The server's turn, when it is one of the game's years. Otherwise the game stays without a
// turn (TourWeb -1), which keeps its web commands, its save and its next year off, and the
// animator is told once how to try again.
bool LireTour(WebModule& module, QWidget* parent, int& tour, bool connecter) {
  EtapeWeb etape("EcranPrincipal_ImportPartieWebEchec", "EcranPrincipal_ImportPartieWebEchec_Titre");
  if ((connecter && !SeConnecter(module, parent)) || !module.lireTourCourant(parent, tour) ||
      !TourWebValide(tour)) {
    TourWeb = -1;
    etape.Echouer();
    return false;
  }
  return true;
}

// A step of a save that failed because the service refused the log-in is done again once the
// animator logged in anew through the credentials dialog; cancelled, it stays undone and its step
// says so.
bool AvecReconnexion(WebModule& module, QWidget* parent, const std::function<bool()>& etape) {
  if (etape()) return true;
  if (module.derniereConnexion != ConnexionRefusee || !SeConnecter(module, parent)) return false;
  return etape();
}

// The service's turn and lock read before a step of the save that would change them: false when
// the save stops there, `issue` then saying whether the service was found elsewhere (the game is
// to reopen on its turn) or could not be read (the step `cleEchec` says so). `resultatsEnvoyes`: the
// results and the synchronisation date already went out, which the messages say.
bool TourServiceAttendu(WebModule& module, QWidget* parent, IssueEchangeWeb& issue, const char* cleEchec,
                        bool resultatsEnvoyes = false) {
  EtapeWeb lecture(cleEchec);
  PositionTourWeb position = PositionTourWeb::Illisible;
  AvecReconnexion(module, parent, [&] {
    position = VerifierTourWeb(module, parent, resultatsEnvoyes);
    return position != PositionTourWeb::Illisible;
  });
  if (position == PositionTourWeb::Ailleurs) {
    issue.serviceAilleurs = true;
    return false;
  }
  if (position == PositionTourWeb::Illisible) {
    lecture.Echouer();
    return false;
  }
  return true;
}

// The step that sends the orders a creation left owed: its message says what the service holds of
// the turn, as just read from it (the conversion may have locked it).
const char* EtapeOrdresEnSuspens() {
  return TourWebVerrouille != 0 ? "EtapeWeb_OrdresEnSuspens_TourVerrouille" : "EtapeWeb_OrdresEnSuspens";
}

void SignalerNouveauxOrdres(const ComparaisonSite& site) {
  Dialogues().Message(site.ecarts, Msg("EcranPrincipal_OrdreRecuperesWeb"), Icone::Aucune);
}

}  // namespace TN_FICHIER
}  // namespace

ComparaisonSite ComparerOrdresSite(WebModule& module, QWidget* parent, int annee) {
  ComparaisonSite resultat;
  EtapeWeb etape("EtapeWeb_Ordres");
  WebOrdre ordres;
  // No reply, or a page that is not the orders document, tells nothing about the teams: it must
  // not pass for a site where nobody entered, nor for one that agrees.
  if (!ordres.Recuperer(module, parent)) {
    etape.Echouer();
    return resultat;
  }
  resultat.lue = true;
  ordres.ImporterOrdres(annee, true, true);
  // A sheet left out would leave that firm's orders empty in the year computed and published.
  resultat.ordresModifies = ordres.OrdresModifies || !ordres.Refus.empty();
  resultat.saisieIncomplete = ordres.OrdresManquants;
  for (const int e : ordres.EntreprisesModifiees) resultat.equipesModifiees.push_back(e + 1);
  for (const RefusOrdreWeb& refus : ordres.Refus) resultat.equipesRefusees.push_back(refus.entreprise + 1);
  resultat.ecarts = ordres.TexteEcarts(Msg("EcranPrincipal_NouveauxOrdresSurSite"));
  return resultat;
}

OuvertureWeb OuvrirPartieWeb(WebModule& module, QWidget* parent, const Progression& progression) {
  OuvertureWeb ouverture;
  module.attenteDansDialogue = true;
  struct Compacte {
    WebModule& module;
    ~Compacte() { module.attenteDansDialogue = false; }
  } compacte{module};
  TN_FICHIER::Avancer(progression, 20);
  int tour = TourWeb;
  const bool lu = TN_FICHIER::LireTour(module, parent, tour, true);
  TN_FICHIER::Avancer(progression, 40);
  if (!lu) return ouverture;
  ouverture.tourLu = true;
  TourWeb = tour;
  AnneeCourante = tour;
  {
    // What a conversion left owed goes before the comparison; failing, the save tries again.
    EtapeWeb etape("EtapeWeb_OrdresEnSuspens");
    EnvoyerOrdresEnSuspens(module, parent);
  }
  TN_FICHIER::Avancer(progression, 60);
  ouverture.site = ComparerOrdresSite(module, parent, TourWeb);
  TN_FICHIER::Avancer(progression, 100);
  if (ouverture.site.ordresModifies) TN_FICHIER::SignalerNouveauxOrdres(ouverture.site);
  ouverture.decisionsStockees = OrdresEnregistres[TourWeb] != 0;
  return ouverture;
}

IssueCommandeWeb ChangerTourWeb(WebModule& module, QWidget* parent, int annee) {
  EtapeWeb etape("EcranPrincipal_ChangementTourEchec", "EcranPrincipal_ChangementTourEchec_Title");
  if (!TourWebValide(TourWeb) || !TourWebValide(annee)) {
    LogErreur("ChangerTourWeb : tour " + std::to_string(TourWeb) + " vers " + std::to_string(annee) +
              " hors de la partie");
    etape.Echouer();
    return IssueCommandeWeb::Abandonnee;
  }
  // The turn is moved only from where the service really is: a copy of the game left behind would
  // otherwise open to the teams a turn another copy has decided and locked.
  switch (VerifierTourWeb(module, parent)) {
    case PositionTourWeb::Attendue:
      break;
    case PositionTourWeb::Ailleurs:
      return IssueCommandeWeb::ServiceAilleurs;
    case PositionTourWeb::Illisible:
      etape.Echouer();
      return IssueCommandeWeb::Abandonnee;
  }
  // Orders a conversion left owed reach the site before its turn moves on.
  if (!EnvoyerOrdresEnSuspens(module, parent)) {
    etape.Echouer();
    return IssueCommandeWeb::Abandonnee;
  }
  // A year already decided is never opened to the teams: its orders could change after its results.
  const bool decidee = OrdresEnregistres[annee] != 0;
  if (!VerrouillerAnneeWeb(module, parent)) {
    // The year left open is the one to say: its orders can still change under its results.
    etape.Echouer(Composer(Msg("EcranPrincipal_ChangementTourVerrouEchec"), {AnneeInitiale + TourWeb - 1}));
    return IssueCommandeWeb::Abandonnee;
  }
  int tour = TourWeb;
  if (!module.changementTourCourant(parent, annee, decidee)) {
    // The service kept its turn, or moved and lost its reply: what it holds decides.
    if (!module.lireTourCourant(parent, tour) || tour != annee) {
      if (TourWebValide(tour)) TourWeb = tour;
      etape.Echouer();
      return IssueCommandeWeb::Abandonnee;
    }
    LogErreur("ChangerTourWeb : le service est passé au tour " + std::to_string(annee) +
              " malgré l'échec de la demande");
  }
  TourWeb = annee;
  // Only the lock is taken from the reply: the turn is the one just made current.
  module.lireTourCourant(parent, tour);
  // The move is made: a decided year the site leaves open is told, the padlock then offering the lock.
  if (decidee && TourWebVerrouille == 0 && !VerrouillerAnneeWeb(module, parent))
    etape.Echouer(Composer(Msg("TourWeb_VerrouillageEchec"),
                           {std::to_string(AnneeInitiale + TourWeb - 1),
                            Msg(TourWebVerrouille != 0 ? "TourWeb_EtatVerrouille" : "TourWeb_EtatOuvert")}));
  return IssueCommandeWeb::Faite;
}

IssueEchangeWeb EchangeWebSauvegarde(WebModule& module, QWidget* parent,
                                     const std::function<int()>& sauvegarder, const std::string& message,
                                     bool /*sousAutreNom*/) {
  // Whatever stops the steps below leaves the turn open with its save still to do.
  IssueEchangeWeb issue;
  if (!TourWebValide(TourWeb)) {
    // Without the server's turn nothing may be sent for a turn; the save is off until it is read.
    LogErreur("EchangeWebSauvegarde : tour du serveur inconnu, rien n'est envoyé");
    return issue;
  }
  // A log-in refused in the middle of the save: the box of the refusal says what follows.
  const ConsequencesEchec consequences(module, Msg("EcranPrincipal_SauvegardeConnexionRefusee"),
                                       module.cleReponsePerdue);
  // Nothing goes out for a turn the service has left: a late copy would send old results and
  // lock a turn again.
  if (!TN_FICHIER::TourServiceAttendu(module, parent, issue, "EtapeWeb_LectureTour")) return issue;
  {
    // Orders of the years played before the game went on the site, which it did not take then:
    // without them the comparison below would find the teams' sheets missing.
    EtapeWeb etape(TN_FICHIER::EtapeOrdresEnSuspens());
    if (!TN_FICHIER::AvecReconnexion(module, parent,
                                     [&] { return EnvoyerOrdresEnSuspens(module, parent); })) {
      etape.Echouer();
      return issue;
    }
  }
  if (ParametresWebModifies != 0 && module.updatePartie(parent)) ParametresWebModifies = 0;
  {
    // The teams would find the turn closed with no results to read: nothing after this step
    // goes out without them.
    EtapeWeb etape("EtapeWeb_Resultats");
    if (!TN_FICHIER::AvecReconnexion(module, parent, [&] { return module.uploadResultats(parent, -1); })) {
      etape.Echouer();
      return issue;
    }
  }
  // The record beside the file says that this turn's results went out, so that a reopened game
  // knows it without taking a lock for it.
  TourResultatsWeb = TourWeb;
  if (!sauvegarder || sauvegarder() == 0)
    LogErreur("EchangeWebSauvegarde : l'envoi des résultats n'a pas pu être noté à côté du fichier");
  module.updateDateSynchro(parent);

  ComparaisonSite site;
  {
    EtapeWeb ordres("EtapeWeb_Ordres");
    TN_FICHIER::AvecReconnexion(module, parent, [&] {
      site = ComparerOrdresSite(module, parent, AnneeCourante);
      return site.lue;
    });
    if (!site.lue) {
      // Nothing is known of the teams' orders.
      ordres.Echouer();
      return issue;
    }
  }
  if (site.ordresModifies) {
    Dialogues().Message(site.ecarts, message, Icone::Aucune);
    issue.ordresSite = OrdresSite::Differents;
    return issue;
  }
  // Only an explicit No closes a turn that some teams have not typed: the box closed without a
  // choice waits for them, as Yes does.
  if (site.saisieIncomplete &&
      Dialogues().Question(Msg("EcranPrincipal_SaisieEntreprisesIncomplete"),
                           message + " - " + Msg("EcranPrincipal_ConfirmationFinTour"), Boutons::OuiNon,
                           Reponse::Oui, Reponse::Oui, Icone::Aucune) != Reponse::Non) {
    issue.ordresSite = OrdresSite::Incomplets;
    return issue;
  }
  issue.ordresSite = OrdresSite::Egaux;
  // The upload, the comparison and the animator's answer took time, in which another copy of the
  // game may have moved the service: the lock goes only to the turn the service holds now. Unread,
  // the turn stays unlocked, and its step says so.
  if (!TN_FICHIER::TourServiceAttendu(module, parent, issue, "EtapeWeb_Verrou", true)) return issue;
  EtapeWeb verrou("EtapeWeb_Verrou");
  if (!TN_FICHIER::AvecReconnexion(module, parent, [&] { return VerrouillerAnneeWeb(module, parent); })) {
    // The teams could still change their orders: the next year waits for a lock that holds.
    verrou.Echouer();
    return issue;
  }
  // On the last year there is no next turn to announce.
  const std::string titre =
      AnneeCourante < NombreAnnees ? message + " - " + Msg("EcranPrincipal_AccesProchainTour") : message;
  Dialogues().Message(Msg("EcranPrincipal_OrdresValides"), titre, Icone::Aucune);
  return issue;
}

int PremiereAnneeSansDecisions() {
  const int derniere = std::clamp<int>(NombreAnnees, 1, NB_ANNEES_SLOTS - 1);
  for (int a = 1; a < derniere; ++a)
    if (OrdresEnregistres[a] == 0) return a;
  return derniere;
}

bool CreerPartieWeb(WebModule& module, QWidget* parent, const std::function<int()>& sauvegarder,
                    const Progression& progression) {
  // The game ends with its file written again: what that write needs is checked first, and again
  // when the log-in box is answered and after the log-in, so that the site never gets a game that no
  // file of this run holds.
  if (!EcriturePartieAvantCreation()) return false;
  TN_FICHIER::Avancer(progression, 20);
  if (!module.creationPartie(parent, [] { return EcriturePartieAvantCreation(); })) return false;
  TN_FICHIER::Avancer(progression, 40);
  if (NouvellePartieAvecHistorique != 0) {
    // The game is on the site from here on: a failure says so in its one box, and what the site
    // did not take is sent by the next exchange.
    SuiteCreationWeb suite(module);
    bool complete = EnvoyerOrdresHistorique(module, parent);
    TN_FICHIER::Avancer(progression, 60);
    const bool resultats = module.uploadResultats(parent, -1);
    // The teams start on the first year the history leaves to them; a history of every year
    // leaves none, and its last turn is closed to them.
    if (!PlacerTourPartieCreee(module, parent, PremiereAnneeSansDecisions())) complete = false;
    if (!complete || !resultats) suite.Echouer();
    // The file written below says whether the turn's results went out.
    TourResultatsWeb = resultats && TourWebValide(TourWeb) && OrdresEnregistres[TourWeb] != 0 ? TourWeb : -1;
    TN_FICHIER::Avancer(progression, 80);
  }
  // The game exists on the service now: a file without its identifier would lose the link.
  EcrirePartieCreeeSurSite(sauvegarder);
  TN_FICHIER::Avancer(progression, 100);
  return true;
}

bool ResynchroniserAnnees(MenuPrinc& menu, WebModule& module, QWidget* parent,
                          const std::function<void(int position, int maximum)>& progression,
                          const std::function<void()>& calculerAnnee) {
  const int annees = std::min(NombreAnnees, NB_ANNEES_MAX);
  const auto avancer = [&](int position) {
    if (progression) progression(position, annees + 1);
  };
  if (!TourWebValide(TourWeb)) {
    // The opening could not read the server's turn: it is read again first, as a new opening
    // would, and nothing goes out for a game still without one.
    menu.OuvrirSurTourWeb();
    if (!TourWebValide(TourWeb)) return false;
  }
  if (module.updatePartie(parent)) ParametresWebModifies = 0;
  WebOrdre ordres;
  if (!ordres.Recuperer(module, parent)) return false;
  // The results sent must be those of the orders just imported. Year by year: a sheet's financing
  // limits are read from the end of the year before, computed again first from its own orders.
  const int courante = AnneeCourante;
  {
    AttenteWebEnCours attente(module, parent, "0");
    avancer(1);
    for (int a = 1; a <= annees; ++a) {
      ordres.ImporterOrdres(a, true, false);
      AnneeCourante = a;
      if (calculerAnnee) calculerAnnee();
      avancer(a);
    }
    avancer(annees);
  }
  AnneeCourante = courante;
  // The file no longer holds what went out: the save sends it again.
  menu.AnneesResynchronisees();
  module.uploadResultats(parent, -1);
  return true;
}

}  // namespace tn
