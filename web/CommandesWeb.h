#pragma once
// The main window's commands of a web game that only talk to the service and keep the game's
// web state: the padlocks that lock and unlock the current web turn, the return to the previous
// turn, and the conversion of a web game into a local one. Each takes the window as the parent
// of the web module's wait panels and messages.
//
// The state follows the service: the lock flag changes only when the service took the lock or
// the unlock, and after any failed exchange the turn and its lock are read back from it, so the
// padlocks never show a state the teams do not see on the site.

#include <functional>

class QWidget;

namespace tn {

class WebModule;

// Locks (or unlocks) the teams' orders of turn TourWeb. True when the service took it.
bool VerrouillerAnneeWeb(WebModule& module, QWidget* parent);
bool DeverrouillerAnneeWeb(WebModule& module, QWidget* parent);

// The game file could not be written: the error line and the save-failure message.
void SignalerSauvegardeImpossible();

// The previous turn is offered only from turn 2 on.
bool PeutRevenirTourWebPrecedent();

// After its question (Yes, No, Cancel), locks the turn that was open and makes the previous one
// current on the service, open to the teams again. True when the animator answered Yes. The
// year shown and the game in memory do not change.
bool RevenirTourWebPrecedent(WebModule& module, QWidget* parent);

// After its question, the game forgets its web identifier and its file is rewritten by
// `sauvegarder` (1 when written); nothing is sent, the game stays on the site. A file that cannot
// be written is reported and the identifier put back, as the file still holds it. True when the
// game became local.
bool TransformerEnPartieLocale(const std::function<int()>& sauvegarder);

// Without a question, the local game is created on the service; only then its stored orders, its
// parameters, its results and the synchronisation date go up, and the server moves to the
// game's current year, open to the teams while that year's decisions are not stored and locked
// once they are. The file is rewritten by
// `sauvegarder` in every case, with the new identifier when the service created the game (which
// it keeps even when the file cannot be written: the game exists on the service). True when the
// game became a web game.
bool ConvertirEnPartieWeb(WebModule& module, QWidget* parent, const std::function<int()>& sauvegarder);

}  // namespace tn
