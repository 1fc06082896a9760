#pragma once
// The start-up of the program and its end: the edition, the working folder, the translation
// catalogue, the log, the web module, the interface language, the screen check, the printer, the
// currency manager and the start-up sound, in that order; and their release at the end of the
// run. What needs a window or the machine (the language dialog, the screen's size, the web
// module) comes from the caller, so that tests run the same steps with fakes.

#include <functional>
#include <optional>
#include <string>

#include "files/FichierTexte.h"  // CauseEchecEcriture

namespace tn {

class SortieImpression;

struct ActionsDemarrage {
  // Shows the language choice; true when a language was applied. Shown until one is, or until the
  // animator cancels it.
  std::function<bool()> choisirLangue;
  // Creates the web-service client, when the edition offers web games.
  std::function<void()> creerModuleWeb;
  // The size of the primary screen in the units windows are laid out in, and the desktop's scaling
  // of it (1.5 at 150 %): its pixels are the size times the scaling.
  std::function<void(int& largeur, int& hauteur, double& echelle)> tailleEcran;
  // The printer set upright; the run's printer when none is given.
  SortieImpression* imprimante = nullptr;
};

// Runs the start-up steps up to the opening of a game. Returns the value of "Monnaie" in the
// settings store, which decides whether the currency settings are offered; nothing when the
// animator cancelled the choice of the language, which ends the program (nothing kept: the next
// start asks again).
std::optional<std::string> Demarrer(const ActionsDemarrage& actions);

// The interface language: the one kept in the settings store when the language list has it,
// otherwise the animator's choice; then the help file of that language. False when the animator
// cancelled the choice.
bool ChoisirLangueDemarrage(const std::function<bool()>& choisirLangue);

// A new currency manager with the one currency of the run, in the interface language, as both
// reference and display currency.
void InitialiserGestionnaireMonnaie();

// After a change of language: the run's own currency takes its name and symbol in the new language
// and becomes the reference and display currency again; the currencies the animator made stay,
// with their symbols, units and rates.
void TraduireGestionnaireMonnaie();

// The start-up sound, beside the program.
std::string CheminSonDemarrage();

// The catalogue's code of the system's language, by its locale: "00" for French, "01" otherwise.
std::string LangueSysteme();

// The one box of a start-up whose working folder cannot be created or written, before any language
// is chosen: in the system's language, naming the folder and the cause, and saying that settings and
// games will not be kept.
void SignalerDossierTravailInutilisable(CauseEchecEcriture cause);

// Closes the log; nothing may write to it afterwards.
void FermerLog();

// The end of the run: the log, the currency manager and the catalogue go, in that order.
void Arreter();

}  // namespace tn
