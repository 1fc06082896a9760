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
#include <optional>

#include "web/WebModule.h"

class QWidget;

namespace tn {

// Where the service stands against what the game believes of it (TourWeb, TourWebVerrouille).
enum class PositionTourWeb {
  Attendue,   // the service is on the game's turn, locked as the game thinks
  Ailleurs,   // another turn, or a lock the game did not set: TourWeb and its lock are the service's
  Illisible,  // nothing was read: the web module told why
};

// Reads the service's turn and lock before a step that would change them. When the service is not
// where the game thinks (another copy of the game moved it, or the site), one message names both
// turns and says that nothing was sent, under a title that says whether the year or only its lock
// differs; the game then holds the service's turn and lock, and the caller reopens it there. A step
// goes on only on Attendue. `resultatsEnvoyes`: the step comes after the results of every year and
// the synchronisation date went out (a save's lock), and the message says so rather than that
// nothing was sent.
PositionTourWeb VerifierTourWeb(WebModule& module, QWidget* parent, bool resultatsEnvoyes = false);

// What a command that changes the service's turn or lock came to.
enum class IssueCommandeWeb {
  Abandonnee,      // nothing asked of the service (the animator said no, or no turn is known)
  Faite,           // sent; the game holds what the service answered or what it reads back
  ServiceAilleurs  // the service was not where the game thought: nothing sent (see VerifierTourWeb)
};

// The first step of every command that changes the service's turn or lock: VerifierTourWeb. What
// the command came to when it stops there (nothing was sent), nothing when it goes on. `etape`,
// when given, tells a turn that could not be read.
std::optional<IssueCommandeWeb> ArretAvantCommandeWeb(WebModule& module, QWidget* parent,
                                                      EtapeWeb* etape = nullptr);

// Locks (or unlocks) the teams' orders of turn TourWeb. True when the service took it: its "<OK>",
// or, when any other reply or none came back, the lock read back from it.
bool VerrouillerAnneeWeb(WebModule& module, QWidget* parent);
bool DeverrouillerAnneeWeb(WebModule& module, QWidget* parent);

// The padlocks of the main window and of the order form, and the lock of the web orders window:
// the service's turn and lock read first, then the lock or unlock of turn TourWeb; a failure is
// told once, with what the service holds after it. The request is the web module's, or
// `envoyer`'s when given (true when the service answered "<OK>"); either way TourWebVerrouille follows
// what the service took. `pris`, when given, says whether it took it.
IssueCommandeWeb BasculerVerrouTourWeb(WebModule& module, QWidget* parent, bool verrouiller,
                                       const std::function<bool()>& envoyer = {}, bool* pris = nullptr);

// The game file could not be written: the error line and the save-failure message.
void SignalerSauvegardeImpossible();

// Before anything of a web game's creation goes to the site (ConvertirEnPartieWeb, CreerPartieWeb),
// again once the log-in box is answered, which may have stayed open meanwhile, before the log-in
// goes out, and once the log-in is done: the write of the game file that ends the creation allowed
// (Persistence's AutoriserEcriturePartie: the file still this copy's and unchanged since it read or
// wrote it, or another name chosen at its question; declined, false) and possible
// (SonderEcritureEnRemplacant: the rule of every write, and a folder that takes the write's new
// file). A write that is not possible gets the error line and one box naming the file and the
// cause. False: nothing may be sent.
bool EcriturePartieAvantCreation();

// The game has just been created on the service: its file is rewritten by `sauvegarder` with the
// new identifier. When it is not (the animator declined the question before the write, or the write
// failed), the game exists on the site without a file that holds its link: the error line and one
// message say so, name the file and why, and how to keep the link (saving it, under another name if
// need be). True when the file was written.
bool EcrirePartieCreeeSurSite(const std::function<int()>& sauvegarder);

// What follows the creation of a web game on the site (its orders, results and turn): while it
// runs, the failures of its requests go to the log, and a refused log-in's box says that the game
// is on the site. Echouer shows one message that says what the site holds and that the next
// exchange sends what it lacks; when what failed is the lock of the site's turn, decided by the game
// and left open to the teams, it says that year could not be locked and what to do.
class SuiteCreationWeb {
 public:
  explicit SuiteCreationWeb(WebModule& module);
  void Echouer();

 private:
  ConsequencesEchec consequences;
  EtapeWeb etape;
};

// The orders of the years already played, sent once the game was created on the site (its
// conversion, a new game with history). True when the site took them; otherwise they are owed, in
// the record beside the game file (SuiviSitePartie), and EnvoyerOrdresEnSuspens sends them at the
// next exchange.
bool EnvoyerOrdresHistorique(WebModule& module, QWidget* parent);

// The orders the record beside the game file says are owed to this web game, sent before anything
// that reads or locks the turn (the opening, the save, the next year); the record then forgets
// them. True when nothing is owed any more.
bool EnvoyerOrdresEnSuspens(WebModule& module, QWidget* parent);

// The service opens a game it creates on turn 1, open to the teams. A game that goes on from turn
// `tour` (its conversion: the current year; a new game with history: the first year without stored
// decisions) has turn 1, which the animator decided, locked first, then `tour` made the server's
// turn, locked when its decisions are stored. A move the service refused reads its turn back. True
// when the service took all of it.
bool PlacerTourPartieCreee(WebModule& module, QWidget* parent, int tour);

// The previous turn is offered only from turn 2 on.
bool PeutRevenirTourWebPrecedent();

// After its question (Yes, No, Cancel) and a read of the service's turn, locks the turn that was
// open and makes the previous one current on the service, open to the teams again. Abandonnee when
// the animator did not answer Yes. The year shown and the game in memory do not change: once the
// service holds the previous turn, a message says so, and how its new orders come into the game.
IssueCommandeWeb RevenirTourWebPrecedent(WebModule& module, QWidget* parent);

// After its question, the game forgets its web identifier and its file is rewritten by
// `sauvegarder` (1 when written); nothing is sent, the game stays on the site. A file that cannot
// be written is reported and the identifier put back, as the file still holds it. True when the
// game became local.
bool TransformerEnPartieLocale(const std::function<int()>& sauvegarder);

// Without a question of its own, the local game is created on the service, once the write of its
// file is allowed and possible, before anything is sent, once the log-in box is answered and after
// the log-in (EcriturePartieAvantCreation, which may ask or tell: otherwise nothing is sent nor
// written); only then its stored orders, its parameters, its results and the synchronisation date
// go up, and the server moves to the game's current year, open to the teams while that year's
// decisions are not stored and locked once they are, turn 1 locked first when it was decided
// (PlacerTourPartieCreee). Only then is the file rewritten by `sauvegarder`, with the new
// identifier (which the game keeps even when the file cannot be written: the game exists on the
// service, and EcrirePartieCreeeSurSite says so); a conversion declined, refused or failed writes
// nothing. A failure after the creation is told once, with what the site holds (SuiteCreationWeb).
// True when the game became a web game.
bool ConvertirEnPartieWeb(WebModule& module, QWidget* parent, const std::function<int()>& sauvegarder);

}  // namespace tn
