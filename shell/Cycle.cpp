#include "shell/Cycle.h"

#include <algorithm>

#include "model/GameData.h"

namespace tn {

VueJeu VueDuJeu() {
  VueJeu vue;
  vue.partieWeb = ModuleWeb != 0 && webIdPartie != -1;
  vue.anneeCourante = AnneeCourante;
  vue.nombreAnnees = NombreAnnees;
  vue.anneeSauvee =
      AnneeCourante >= 0 && AnneeCourante < NB_ANNEES_SLOTS && AnneeSauvegardee[AnneeCourante] != 0;
  vue.tourWeb = TourWeb;
  vue.tourVerrouille = TourWebVerrouille != 0;
  vue.tourResultatsWeb = TourResultatsWeb;
  return vue;
}

bool TourConnu(const VueJeu& vue) {
  return vue.tourWeb >= 1 && vue.tourWeb <= vue.nombreAnnees && vue.tourWeb < NB_ANNEES_SLOTS;
}

bool ResultatsWebDuTour(const VueJeu& vue) {
  return TourConnu(vue) && vue.tourResultatsWeb == vue.tourWeb;
}

bool OrdresAnneeNonSauves(const Cycle& cycle, const VueJeu& vue) {
  return !vue.anneeSauvee && cycle.ordresNonSauves;
}

EtatCycle EtatDe(const Cycle& cycle, const VueJeu& vue) {
  const bool web = vue.partieWeb;
  if (web && !TourConnu(vue)) return EtatCycle::TourWebInconnu;
  if (!cycle.decisionsAcceptees) return EtatCycle::SaisieOrdres;
  // A web game's year other than the server's turn is replayed: only orders accepted on it make
  // something to save, on this computer.
  if (web && vue.anneeCourante != vue.tourWeb && !OrdresAnneeNonSauves(cycle, vue))
    return EtatCycle::HorsTourWeb;
  if (!vue.anneeSauvee || cycle.parametresModifies) return EtatCycle::AnneeASauvegarder;
  if (!web) return EtatCycle::AnneeSauvegardee;
  // What the last save sent and read tells of this turn only.
  const bool echangesDuTour = cycle.tourDesEchanges == vue.tourWeb;
  if (echangesDuTour &&
      (cycle.ordresSite == OrdresSite::Differents || cycle.ordresSite == OrdresSite::Incomplets))
    return EtatCycle::OrdresSiteEnAttente;
  // The teams may pass to the next turn only once they can read this one's results and can no
  // longer change its orders.
  if (ResultatsWebDuTour(vue) && vue.tourVerrouille) return EtatCycle::AnneeSauvegardee;
  return EtatCycle::EchangeWebEnAttente;
}

namespace {
namespace TN_FICHIER {

// The commands and frames of each state, before the rules that hold in every state.
void ActionsDeLEtat(EtatCycle etat, const Cycle& cycle, const VueJeu& vue, EtatActions& a) {
  switch (etat) {
    case EtatCycle::SaisieOrdres:
      // Parameters applied meanwhile are the only thing a save may keep before the orders.
      a.cadreOrdres = true;
      a.sauvegarde = a.cadreSauvegarde = cycle.parametresModifies;
      break;
    case EtatCycle::AnneeASauvegarder:
      a.sauvegarde = a.cadreSauvegarde = true;
      // A web game passes to its next year only once a save has locked the turn; a year before
      // the turn is replayed.
      a.anneeSuivante = !vue.partieWeb || vue.anneeCourante < vue.tourWeb;
      break;
    case EtatCycle::AnneeSauvegardee:
      a.sauvegarde = true;
      a.anneeSuivante = a.cadreAnneeSuivante = true;
      break;
    case EtatCycle::HorsTourWeb:
      // A web game is saved only on the server's turn. A year replayed before it leads back to it;
      // one past it (the teams sent back to an earlier turn) waits for that turn's save, which the
      // previous year reaches: passing on from here would skip a turn on the server.
      a.anneeSuivante = a.cadreAnneeSuivante = vue.anneeCourante < vue.tourWeb;
      break;
    case EtatCycle::TourWebInconnu:
      // Nothing may name a turn nobody knows.
      a.cadreOrdres = !cycle.decisionsAcceptees;
      break;
    case EtatCycle::EchangeWebEnAttente:
      a.sauvegarde = a.cadreSauvegarde = true;
      break;
    case EtatCycle::OrdresSiteEnAttente:
      a.sauvegarde = true;
      a.cadreOrdres = true;
      break;
  }
}

}  // namespace TN_FICHIER
}  // namespace

EtatActions ActionsDe(const Cycle& cycle, const VueJeu& vue) {
  EtatActions a;
  const bool decidee = cycle.decisionsAcceptees;
  a.visualisations = decidee;
  a.impressionRapports = a.impressionSynthese = a.impressionOrdres = decidee;
  a.impressionFeuillesVierges = true;
  a.anneePrecedente = vue.anneeCourante > 1;
  TN_FICHIER::ActionsDeLEtat(EtatDe(cycle, vue), cycle, vue, a);
  // A firm renamed or recoloured is written by the save, which the frame then points at, whatever
  // the year waits for: what the questions before quitting call unsaved, the save button keeps (a
  // year still waiting for its orders stays so in the file). Nothing names a turn nobody knows.
  if (cycle.entreprisesModifiees && EtatDe(cycle, vue) != EtatCycle::TourWebInconnu) {
    a.sauvegarde = a.cadreSauvegarde = true;
    a.cadreAnneeSuivante = false;
  }
  // The last year can only refuse: it is never offered.
  if (vue.anneeCourante >= vue.nombreAnnees) a.anneeSuivante = false;
  // A frame invites a click: never round a command that is off.
  a.cadreSauvegarde = a.cadreSauvegarde && a.sauvegarde;
  a.cadreAnneeSuivante = a.cadreAnneeSuivante && a.anneeSuivante;
  a.importOrdresWeb = !vue.partieWeb || TourConnu(vue);
  a.revenirTourWebPrecedent = vue.partieWeb && TourConnu(vue) && vue.tourWeb > 1;
  return a;
}

NonSauve NonSauveDe(const Cycle& cycle, const VueJeu& vue) {
  NonSauve t;
  t.ordres = OrdresAnneeNonSauves(cycle, vue);
  t.entreprises = cycle.entreprisesModifiees;
  t.parametres = cycle.parametresModifies;
  t.echangeWeb = EtatDe(cycle, vue) == EtatCycle::EchangeWebEnAttente;
  return t;
}

Cycle AttendreOrdres(Cycle cycle) {
  cycle.decisionsAcceptees = false;
  cycle.ordresNonSauves = false;
  cycle.entreprisesModifiees = false;
  cycle.parametresModifies = false;
  cycle.parametresNommes.clear();
  return cycle;
}

Cycle OuvrirCycle(bool decisionsStockees, int tourWeb) {
  Cycle cycle;
  cycle.decisionsAcceptees = decisionsStockees;
  cycle.tourDesEchanges = tourWeb;
  return cycle;
}

Cycle OuvrirSurTour(Cycle cycle, bool decisionsStockees, int tourWeb, OrdresSite site) {
  // The server's turn is the year the teams decide: its orders are expected until they are stored.
  if (!decisionsStockees) return AttendreOrdres(cycle);
  cycle.decisionsAcceptees = true;
  cycle.ordresNonSauves = false;
  cycle = OublierEchanges(cycle, tourWeb);
  cycle.ordresSite = site;
  return cycle;
}

Cycle OublierEchanges(Cycle cycle, int tourWeb) {
  cycle.ordresSite = OrdresSite::Inconnus;
  cycle.tourDesEchanges = tourWeb;
  return cycle;
}

Cycle NoterOrdresSite(Cycle cycle, OrdresSite site) {
  cycle.ordresSite = site;
  return cycle;
}

Cycle AccepterOrdres(Cycle cycle, const VueJeu& vue) {
  cycle.ordresNonSauves = true;
  cycle.decisionsAcceptees = true;
  // The turn's results change with its own orders: the site must have them again.
  if (vue.partieWeb && vue.anneeCourante == vue.tourWeb) cycle = OublierEchanges(cycle, vue.tourWeb);
  return cycle;
}

Cycle ModifierOrdres(Cycle cycle) {
  cycle.ordresNonSauves = true;
  return cycle;
}

Cycle ImporterOrdres(Cycle cycle) {
  cycle.ordresNonSauves = true;
  cycle.decisionsAcceptees = true;
  return cycle;
}

Cycle ModifierEntreprises(Cycle cycle) {
  cycle.entreprisesModifiees = true;
  return cycle;
}

Cycle AppliquerParametres(Cycle cycle, const VueJeu& vue, bool appliques,
                          const std::vector<ChangementParametre>& changements) {
  std::vector<ChangementParametre>& noms = cycle.parametresNommes;
  for (const ChangementParametre& c : changements)
    if (std::find(noms.begin(), noms.end(), c) == noms.end()) noms.push_back(c);
  if (appliques || !changements.empty()) {
    cycle.parametresModifies = true;
    // Every year was computed again: the turn's comparison no longer holds.
    if (vue.partieWeb) cycle = OublierEchanges(cycle, vue.tourWeb);
  }
  return cycle;
}

Cycle ChangerAnnee(Cycle cycle, bool decisionsAcceptees) {
  cycle.decisionsAcceptees = decisionsAcceptees;
  return cycle;
}

Cycle Sauver(Cycle cycle, bool sousAutreNom) {
  cycle.entreprisesModifiees = false;
  cycle.parametresModifies = false;
  cycle.parametresNommes.clear();
  if (!sousAutreNom || !cycle.decisionsAcceptees) cycle.ordresNonSauves = false;
  return cycle;
}

Cycle GarderTravailNonSauve(Cycle rouvert, const Cycle& avant) {
  rouvert.ordresNonSauves = rouvert.ordresNonSauves || avant.ordresNonSauves;
  rouvert.entreprisesModifiees = rouvert.entreprisesModifiees || avant.entreprisesModifiees;
  rouvert.parametresModifies = rouvert.parametresModifies || avant.parametresModifies;
  if (rouvert.parametresNommes.empty()) rouvert.parametresNommes = avant.parametresNommes;
  return rouvert;
}

}  // namespace tn
