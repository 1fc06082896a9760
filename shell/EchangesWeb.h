#pragma once
// The exchanges of a web game along the main road: the server's turn when a game opens or loads,
// the move of the turn at the next year, what follows a save (upload, comparison with the orders
// the teams entered on the site, lock of the turn), the creation of a new web game, and the two
// commands of the settings and developer menus that push a whole game to the service.
//
// Every exchange takes the window that owns it as the parent of the web module's wait panels and
// messages. A failure is told by the web module (or here when nobody else would) and loses
// nothing: the game in memory and its file stay as they were, and the web state is read back
// from the service rather than guessed.

#include <functional>
#include <string>
#include <vector>

#include "shell/Cycle.h"
#include "web/CommandesWeb.h"

class QWidget;

namespace tn {

class MenuPrinc;
class WebModule;

// How far a multi-step exchange has gone, for the wait dialog's progress bar.
using Progression = std::function<void(int position)>;

// The teams' orders of year `annee` on the site compared with the game's, nothing copied. The
// site's values are taken as the order sheet keeps them (a loan without borrowing capacity is 0),
// so that a comparison after an import never asks for an import that changes nothing.
struct ComparaisonSite {
  bool lue = false;  // the site's orders were read
  // A team that entered has a value other than the game's, or a sheet the import leaves out (a
  // negative value): either way the turn must stay open.
  bool ordresModifies = false;
  bool saisieIncomplete = false;      // a team has not entered its orders of the year
  std::vector<int> equipesModifiees;  // from 1
  std::vector<int> equipesRefusees;   // from 1
  std::string ecarts;                 // the message that names them
};
ComparaisonSite ComparerOrdresSite(WebModule& module, QWidget* parent, int annee);

// The web step of opening a game (the title screen's new game with history, or a saved web game):
// logs in (the animator may cancel), reads the server's turn, makes it the current year, sends the
// orders a creation left owed and compares the site's orders of that turn with the game's. `tourLu` false:
// the game has no turn (TourWeb -1) and opens on the year the title screen set; the animator was told once
// how to try again.
struct OuvertureWeb {
  bool tourLu = false;
  bool decisionsStockees = true;  // the turn's decisions are in the game file
  ComparaisonSite site;
};
OuvertureWeb OuvrirPartieWeb(WebModule& module, QWidget* parent, const Progression& progression = {});

// Next year into year `annee`, which the server has not reached: the service's turn and lock read
// first, the orders a creation left owed sent, then the old turn locked and `annee` made the server's turn,
// open to the teams while its decisions are not stored and locked once they are. Faite once the server's turn
// is `annee`. A service found elsewhere than the game thought gets nothing (ServiceAilleurs: the game is to
// reopen on its turn). A failure is told once and reads the turn and its lock back from the
// service (a move the service made without its reply counts as made); Abandonnee, the game then
// stays on its year.
IssueCommandeWeb ChangerTourWeb(WebModule& module, QWidget* parent, int annee);

// What the exchange that follows a save found.
struct IssueEchangeWeb {
  // The service was on another turn or lock than the game thought: nothing was sent, and the game
  // is to reopen on the service's turn.
  bool serviceAilleurs = false;
  // What the comparison of the site's orders with the game's told; Inconnus when it was not read
  // (a step before it failed).
  OrdresSite ordresSite = OrdresSite::Inconnus;
};

// What follows the write of a web game (save or save under another name): the service's turn and
// lock read (a service elsewhere gets nothing), the orders a creation left owed
// (EnvoyerOrdresEnSuspens), the parameters when they changed, the results of every stored year, the
// synchronisation date, then the comparison with the site's orders. Equal and complete (or incomplete and
// confirmed) locks the turn and opens the next year, once the service's turn and lock, read again, are still
// those the save began on (otherwise nothing is locked, and the game is to reopen on the service's turn);
// otherwise the orders frame points at what is left to do. Once the results went out, the game is written
// again by `sauvegarder`, with the record beside its file that says so (TourResultatsWeb). A step refused for
// the log-in is done again once the animator logged in anew. `message` is the saved message, the title of
// what is shown here.
IssueEchangeWeb EchangeWebSauvegarde(WebModule& module, QWidget* parent,
                                     const std::function<int()>& sauvegarder, const std::string& message,
                                     bool sousAutreNom);

// The first year whose decisions are not stored, the last year when every year's are.
int PremiereAnneeSansDecisions();

// The new-game dialog's web branch, after the local file was written: once the file's next write
// is allowed and possible, before anything is sent, once the log-in box is answered and after the
// log-in (EcriturePartieAvantCreation, which may ask or tell: nothing is sent otherwise), the
// game created on the service, its history's orders and results sent, the first year without
// stored decisions made the server's turn, open to the teams (the last year, locked, when the
// history holds them all), turn 1 locked first when the history decided it (PlacerTourPartieCreee),
// the file written again with its web identifier (when it is not, the
// animator is told: EcrirePartieCreeeSurSite). A failure after the creation is told once, with what
// the site holds (SuiteCreationWeb). False when the write was declined or the service did
// not create the game (the file then stays a local game's).
bool CreerPartieWeb(WebModule& module, QWidget* parent, const std::function<int()>& sauvegarder,
                    const Progression& progression = {});

// Resynchronisation of every year with the site (developer menu): the parameters sent again, the
// teams' orders of every year fetched, then each year imported and recomputed from the first and the
// game marked changed (its file no longer holds what is in memory, so quitting asks), then the
// results of the recomputed years sent. A game whose server turn was never read is first opened
// again on the service's turn (MenuPrinc::OuvrirSurTourWeb). `progression` gets
// (position, maximum). False when nothing could be fetched or no turn read: nothing was imported
// nor sent.
bool ResynchroniserAnnees(MenuPrinc& menu, WebModule& module, QWidget* parent,
                          const std::function<void(int position, int maximum)>& progression,
                          const std::function<void()>& calculerAnnee);

}  // namespace tn
