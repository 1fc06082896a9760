#include "shell/EchangesWeb.h"

#include <algorithm>

#include "model/GameData.h"
#include "platform/Dialogues.h"
#include "platform/DocumentXml.h"
#include "services/Logger.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"
#include "shell/MenuPrinc.h"
#include "web/CommandesWeb.h"
#include "web/WebModule.h"
#include "web/WebOrdre.h"

namespace tn {

namespace {

// The log-in of an opening is asked again until it succeeds or the animator cancels the settings
// dialog; past this many refusals the opening goes on as if cancelled, so that a service that
// keeps refusing cannot hold the program in the loop.
constexpr int TENTATIVES_CONNEXION_OUVERTURE = 10;

void Avancer(const Progression& progression, int position) {
  if (progression) progression(position);
}

void EchecImportPartieWeb() {
  Dialogues().Message(Msg("EcranPrincipal_ImportPartieWebEchec"),
                      Msg("EcranPrincipal_ImportPartieWebEchec_Titre"), Icone::Aucune);
}

bool SeConnecter(WebModule& module, QWidget* parent) {
  for (int essai = 0; essai < TENTATIVES_CONNEXION_OUVERTURE; ++essai) {
    const int resultat = module.authentification(parent);
    if (resultat == Connecte) return true;
    if (resultat == ConnexionAnnulee) return false;
  }
  return false;
}

// The server's turn, when it is one of the game's years; the animator is told otherwise.
bool LireTour(WebModule& module, QWidget* parent, int& tour) {
  if (!module.lireTourCourant(parent, tour) || tour < 1 || tour > NombreAnnees || tour >= NB_ANNEES_SLOTS) {
    EchecImportPartieWeb();
    return false;
  }
  return true;
}

void SignalerNouveauxOrdres() {
  Dialogues().Message(Msg("EcranPrincipal_NouveauxOrdresSurSite"), Msg("EcranPrincipal_OrdreRecuperesWeb"),
                      Icone::Aucune);
}

}  // namespace

ComparaisonSite ComparerOrdresSite(WebModule& module, QWidget* parent, int annee) {
  ComparaisonSite resultat;
  WebOrdre ordres;
  {
    AttenteWebEnCours attente(module, parent, "0");
    if (!ordres.Recuperer(module, parent)) return resultat;
  }
  // No reply, or one that is no XML, tells nothing about the teams: it must not pass for a site
  // where nobody entered, nor for one that agrees.
  DocumentXml document;
  if (ordres.ReponseWeb.empty() || !document.Charger(ordres.ReponseWeb)) {
    if (!ordres.ReponseWeb.empty()) {
      LogErreur("Ordres du site illisibles : " + ordres.ReponseWeb);
      Erreur(Msg("EcranPrincipal_OrdresSiteIllisibles"), Msg("EcranPrincipal_OrdresSiteIllisibles_Title"));
    }
    return resultat;
  }
  resultat.lue = true;
  ordres.ImporterOrdres(annee, true, true);
  resultat.ordresModifies = ordres.OrdresModifies;
  resultat.saisieIncomplete = ordres.OrdresManquants;
  return resultat;
}

OuvertureWeb OuvrirPartieWeb(WebModule& module, QWidget* parent, const Progression& progression) {
  OuvertureWeb ouverture;
  module.attenteDansDialogue = true;
  struct Compacte {
    WebModule& module;
    ~Compacte() { module.attenteDansDialogue = false; }
  } compacte{module};
  Avancer(progression, 20);
  const bool connecte = SeConnecter(module, parent);
  Avancer(progression, 40);
  if (!connecte) {
    EchecImportPartieWeb();
    return ouverture;
  }
  int tour = TourWeb;
  if (!LireTour(module, parent, tour)) return ouverture;
  ouverture.tourLu = true;
  TourWeb = tour;
  AnneeCourante = tour;
  Avancer(progression, 60);
  ouverture.site = ComparerOrdresSite(module, parent, TourWeb);
  Avancer(progression, 100);
  if (ouverture.site.ordresModifies) SignalerNouveauxOrdres();
  ouverture.decisionsStockees = OrdresEnregistres[TourWeb] != 0;
  return ouverture;
}

OuvertureWeb RelirePartieWebChargee(WebModule& module, QWidget* parent) {
  OuvertureWeb ouverture;
  int tour = TourWeb;
  if (!LireTour(module, parent, tour)) return ouverture;
  ouverture.tourLu = true;
  TourWeb = tour;
  ouverture.decisionsStockees = OrdresEnregistres[TourWeb] != 0;
  ouverture.site = ComparerOrdresSite(module, parent, TourWeb);
  return ouverture;
}

void ChangerTourWeb(WebModule& module, QWidget* parent) {
  VerrouillerAnneeWeb(module, parent);
  int tour = TourWeb;
  if (!module.changementTourCourant(parent, AnneeCourante)) {
    // The service kept its turn: show the one it has.
    if (module.lireTourCourant(parent, tour)) TourWeb = tour;
    return;
  }
  TourWeb = AnneeCourante;
  // Only the lock is taken from the reply: the turn is the one just made current.
  module.lireTourCourant(parent, tour);
}

void EchangeWebSauvegarde(MenuPrinc& menu, WebModule& module, QWidget* parent, const std::string& message,
                          bool sousAutreNom) {
  EtatActions& a = menu.actions;
  if (ParametresWebModifies != 0 && module.updatePartie(parent)) ParametresWebModifies = 0;
  if (module.uploadResultats(parent, -1)) ResultatsWebEnvoyes = 1;
  module.updateDateSynchro(parent);

  const ComparaisonSite site = ComparerOrdresSite(module, parent, AnneeCourante);
  if (!site.lue) {
    // Saved, but nothing is known of the teams' orders: the turn stays open and the save is
    // offered again to try once more.
    a.cadreOrdres = false;
    a.cadreSauvegarde = true;
    menu.DesactiverAnneeSuivante();
    return;
  }
  if (site.ordresModifies) {
    Dialogues().Message(Msg("EcranPrincipal_NouveauxOrdresSurSite"), message, Icone::Aucune);
    a.cadreOrdres = true;
    a.cadreSauvegarde = false;
    menu.DesactiverAnneeSuivante();
    return;
  }
  if (site.saisieIncomplete &&
      Dialogues().Question(Msg("EcranPrincipal_SaisieEntreprisesIncomplete"),
                           message + " - " + Msg("EcranPrincipal_ConfirmationFinTour"), Boutons::OuiNon,
                           Reponse::Oui, Icone::Aucune) == Reponse::Oui) {
    a.cadreOrdres = true;
    if (!sousAutreNom) a.cadreSauvegarde = false;
    return;
  }
  if (!VerrouillerAnneeWeb(module, parent)) {
    // The teams could still change their orders: the next year waits for a lock that holds.
    a.cadreSauvegarde = true;
    menu.DesactiverAnneeSuivante();
    return;
  }
  Dialogues().Message(Msg("EcranPrincipal_OrdresValides"),
                      message + " - " + Msg("EcranPrincipal_AccesProchainTour"), Icone::Aucune);
  a.cadreOrdres = false;
  a.cadreSauvegarde = false;
  menu.ActiverAnneeSuivante();
  a.cadreAnneeSuivante = true;
}

bool CreerPartieWeb(WebModule& module, QWidget* parent, const std::function<int()>& sauvegarder,
                    const Progression& progression) {
  Avancer(progression, 20);
  if (!module.creationPartie(parent)) return false;
  Avancer(progression, 40);
  if (NouvellePartieAvecHistorique != 0) {
    module.uploadOrdres(parent);
    Avancer(progression, 60);
    if (module.uploadResultats(parent, -1)) ResultatsWebEnvoyes = 1;
    if (AnneeCourante + 1 <= NombreAnnees && module.changementTourCourant(parent, AnneeCourante + 1))
      TourWeb = AnneeCourante + 1;
    Avancer(progression, 80);
  }
  // The game exists on the service now: a file without its identifier would lose the link.
  if (!sauvegarder || sauvegarder() == 0) SignalerSauvegardeImpossible();
  Avancer(progression, 100);
  return true;
}

bool ResynchroniserAnnees(MenuPrinc& menu, WebModule& module, QWidget* parent,
                          const std::function<void(int position, int maximum)>& progression,
                          const std::function<void()>& calculerAnnee) {
  const int annees = std::min(NombreAnnees, NB_ANNEES_MAX);
  const auto avancer = [&](int position) {
    if (progression) progression(position, annees + 1);
  };
  if (module.updatePartie(parent)) ParametresWebModifies = 0;
  WebOrdre ordres;
  {
    AttenteWebEnCours attente(module, parent, "0");
    if (!ordres.Recuperer(module, parent) || ordres.ReponseWeb.empty()) return false;
    avancer(1);
    for (int a = 1; a <= annees; ++a) {
      ordres.ImporterOrdres(a, true, false);
      avancer(a);
    }
    avancer(annees);
  }
  // The results sent must be those of the orders just imported.
  const int courante = AnneeCourante;
  for (int a = 1; a <= annees; ++a) {
    AnneeCourante = a;
    if (calculerAnnee) calculerAnnee();
  }
  AnneeCourante = courante;
  if (AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS) AnneeSauvegardee[AnneeCourante] = 0;
  menu.PartieModifiee = true;
  menu.ActiverSauvegarde(true);
  menu.actions.cadreSauvegarde = true;
  if (module.uploadResultats(parent, -1)) ResultatsWebEnvoyes = 1;
  return true;
}

}  // namespace tn
