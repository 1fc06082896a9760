#pragma once
// The yearly cycle as one value: where the year on show stands between its orders, its save and
// the next year, what is unsaved besides its orders, and for a web game what the last save sent
// and read for which turn. Every command of the cycle is a function from the cycle and what
// happened to the next cycle, and the commands and red frames of the main window are a function of
// the cycle and a read-only view of the game. Nothing here talks to the animator, the engine, the
// file or the service: MenuPrinc does, and keeps the value.

#include <string>
#include <vector>

#include "setup/Parametre.h"

namespace tn {

// The commands that the yearly cycle switches, each a button with its menu item, and the three
// red frames, each behind the button of an action the animator is expected to take next.
struct EtatActions {
  bool visualisations = false;  // rankings, charts, scatter plot, reports, synthesis, studies
  bool sauvegarde = false;
  bool anneeSuivante = false;
  bool anneePrecedente = false;
  bool cadreOrdres = false;  // enter the current year's orders
  bool cadreSauvegarde = false;
  bool cadreAnneeSuivante = false;
  // Print items that need results, and the blank order sheets, which never do.
  bool impressionOrdres = false;
  bool impressionRapports = false;
  bool impressionSynthese = false;
  bool impressionFeuillesVierges = true;
  // A web game's commands that name a turn: the site's orders imported (developer menu), never for
  // a turn nobody knows; the teams sent back to the turn before, from turn 2 on.
  bool importOrdresWeb = true;
  bool revenirTourWebPrecedent = false;
  bool operator==(const EtatActions&) const = default;
};

// Where the year on show stands in the yearly cycle: the one state from which the commands, the
// red frames, the save's marking and the questions about unsaved work are all derived.
enum class EtatCycle {
  SaisieOrdres,         // the year waits for its orders
  AnneeASauvegarder,    // orders or parameters accepted since the last save: the save is expected
  AnneeSauvegardee,     // saved (a web game: its results sent and its turn locked): next year
  HorsTourWeb,          // a web game's year other than the server's turn: replayed, never saved
  TourWebInconnu,       // a web game whose server turn could not be read
  EchangeWebEnAttente,  // saved on the server's turn, but its results not sent or the turn open
  OrdresSiteEnAttente,  // the site's orders differ from the game's, or a team has not entered
};

// What the last comparison told of the teams' orders of the server's turn.
enum class OrdresSite { Inconnus, Egaux, Differents, Incomplets };

// What the cycle reads of the game in memory, and never changes.
struct VueJeu {
  bool partieWeb = false;
  int anneeCourante = 1;
  int nombreAnnees = 1;
  // The year on show is in its file as memory holds it (the game's AnneeSauvegardee of that year).
  bool anneeSauvee = false;
  // A web game: the server's turn (-1 unknown), its lock, and the turn whose results went out.
  int tourWeb = -1;
  bool tourVerrouille = false;
  int tourResultatsWeb = -1;
};

// The game in memory as the cycle reads it.
VueJeu VueDuJeu();

// The cycle of the year on show.
struct Cycle {
  // The year's orders: its decisions accepted (stored in the file it was opened from, or taken by
  // the order form). Until then the year waits for its orders, and no save marks it as played.
  bool decisionsAcceptees = false;
  // Orders were accepted since the last save, load or opening of a game. Only those three clear
  // it: a look at a view in between must not silence the question about unsaved work.
  bool ordresNonSauves = false;
  // The unsaved work besides the orders: a firm's name or colour changed; parameters applied, and
  // what the editor reported changed, each once, in the order it first changed.
  bool entreprisesModifiees = false;
  bool parametresModifies = false;
  std::vector<ChangementParametre> parametresNommes = {};
  // A web game: what the last comparison of the server's turn told. It belongs to the turn
  // `tourDesEchanges`: it counts only while that is the server's turn, and is forgotten when
  // orders or parameters change its results. Whether the turn's results went out is a fact of the
  // game (TourResultatsWeb), recorded in its file.
  OrdresSite ordresSite = OrdresSite::Inconnus;
  int tourDesEchanges = -1;
  bool operator==(const Cycle&) const = default;
};

// --- What is read -------------------------------------------------------------------------------

// The server's turn is one of the game's years.
bool TourConnu(const VueJeu& vue);
// The results of the server's turn are on the site as the game holds them.
bool ResultatsWebDuTour(const VueJeu& vue);
// Orders accepted on the year on show are not in its file: the question of the previous year and
// the unsaved work name them.
bool OrdresAnneeNonSauves(const Cycle& cycle, const VueJeu& vue);
EtatCycle EtatDe(const Cycle& cycle, const VueJeu& vue);
EtatActions ActionsDe(const Cycle& cycle, const VueJeu& vue);

// The kinds of unsaved work, each named by one line of the questions before quitting, a new game
// or a load.
struct NonSauve {
  bool ordres = false;
  bool entreprises = false;
  bool parametres = false;
  // A web turn whose save has not sent its results and locked it.
  bool echangeWeb = false;
  bool Aucun() const { return !ordres && !entreprises && !parametres && !echangeWeb; }
  bool operator==(const NonSauve&) const = default;
};
NonSauve NonSauveDe(const Cycle& cycle, const VueJeu& vue);

// --- What changes it ----------------------------------------------------------------------------

// The year waits for its orders, nothing unsaved.
Cycle AttendreOrdres(Cycle cycle);
// A game opened (title screen, load): its year computed when its decisions are stored, waiting for
// them otherwise; nothing unsaved; the exchanges of `tourWeb` not yet read.
Cycle OuvrirCycle(bool decisionsStockees, int tourWeb);
// A web game made current on the server's turn: waiting for the turn's orders while they are not
// stored; otherwise computed with nothing of its orders unsaved and what the site's orders of
// `tourWeb` told (Inconnus when the turn could not be read).
Cycle OuvrirSurTour(Cycle cycle, bool decisionsStockees, int tourWeb, OrdresSite site);
// The server's turn is to be compared again: what is recorded afterwards belongs to `tourWeb`.
Cycle OublierEchanges(Cycle cycle, int tourWeb);
// What the comparison of the site's orders told after a save.
Cycle NoterOrdresSite(Cycle cycle, OrdresSite site);
// The order form accepted the year's orders: computed, unsaved; on the server's turn, the turn's
// comparison is forgotten.
Cycle AccepterOrdres(Cycle cycle, const VueJeu& vue);
// Orders changed without the order form (the site's orders of the year imported): unsaved.
Cycle ModifierOrdres(Cycle cycle);
// The teams' orders of every year imported from the site and computed: the year decided, unsaved.
Cycle ImporterOrdres(Cycle cycle);
// A firm renamed or recoloured.
Cycle ModifierEntreprises(Cycle cycle);
// The parameter editor closed: `changements` named once each; applied (or naming something), the
// parameters are unsaved and, for a web game, the turn's comparison forgotten.
Cycle AppliquerParametres(Cycle cycle, const VueJeu& vue, bool appliques,
                          const std::vector<ChangementParametre>& changements);
// Another year reached: its decisions accepted or waiting.
Cycle ChangerAnnee(Cycle cycle, bool decisionsAcceptees);
// The game written. Nothing but the orders stays unsaved; the orders stay so after a save under
// another name of a year decided (the file saved earlier still lacks them).
Cycle Sauver(Cycle cycle, bool sousAutreNom);
// The game reopened on the service's turn (`rouvert`): the work unsaved before stays unsaved.
Cycle GarderTravailNonSauve(Cycle rouvert, const Cycle& avant);

}  // namespace tn
