#pragma once
// The services of the run. The start-up (shell/Demarrage) creates them in a fixed order, installs
// them and frees them at the end; each is reached through its accessor, which a test points at its
// own instance through tests/support/qt/ServicesDeTest.h:
//   Catalogue()              the translation catalogue      services/Messages.h
//   Journal()                the application log            services/Logger.h
//   Monnaies()               the currency manager           services/GestionnaireMonnaie.h
//   Persistence::Instance()  the game-file object           files/Persistence.h
//   Printer()                the printer                    platform/Imprimante.h
//   Dialogues()              the message boxes              platform/Dialogues.h
//   Profils()                the ranking profiles           model/Profil.h
// Controllers take the services they use by reference; the accessors are only the default wiring.

#include "files/Persistence.h"

namespace tn {

class GestionnaireMonnaie;

// The one currency a run starts with, reference and display at once, named in the current
// language.
void AjouterMonnaieDemarrage(GestionnaireMonnaie& gestionnaire);

// After a game's load: the display and reference currencies it was saved with (indices), which
// the load could not select because this run has not set them up, are taken back from the
// currency file; when that file does not hold them, a message names the currency in which the
// game's amounts are now shown and typed.
void ReprendreMonnaiesPartie(int courante, int reference);

// What the game files need of the other services, bound to the accessors in use at each call.
ServicesPersistence ServicesDuProgramme();

}  // namespace tn
