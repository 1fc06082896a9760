#pragma once
// The decisions of the main window, kept apart from the window so that tests drive them without
// one: which commands are enabled and which red frame points at the next expected action, which
// menu items and pictures the edition, its modules and the game in memory show, and the texts
// the window's labels take from the game. The window (shell/ui/MenuPrinc.h) only mirrors this
// state onto its controls.

#include <functional>
#include <string>
#include <vector>

#include "orders/FinDeSaisie.h"
#include "setup/Parametre.h"
#include "shell/Cycle.h"
#include "shell/Documentation.h"
#include "shell/EchangesWeb.h"
#include "web/CommandesWeb.h"

namespace tn {

class GestionnaireMonnaie;

// What the display refresh shows. The starting values are those of the window's layout: every
// entry of the documentation menu visible, the currency settings hidden until the settings store
// asks for them.
struct Visibilites {
  bool menuLangue = true;
  bool etudes = true;  // the studies button and its menu item
  bool parametrageWeb = true;
  bool imageWeb = true;   // the mark of a web game
  bool partieWeb = true;  // the web sub-menu of the settings menu
  bool convertirEnPartieWeb = true;
  bool transfoWebEnNormal = true;
  bool menuSiteWeb = true;
  bool imprimerSousTraitance = true;
  bool parametrageDesMonnaies = false;
  bool titreScenario = true;  // the scenario's title under the edition's

  // The documentation menu and its entries.
  bool menuAnimation = true;
  bool noticeParticipants = true;
  bool aideALaDecision = true;
  bool aideALaDecisionParNiveau = true;  // simplified, standard and developed
  bool aideMemoireAnimateur = true;
  bool manuelUtilisation = true;
  bool descriptifScenario = true;
  bool fichesDeCours = true;
  bool documentsFacultatifs = true;  // quiz, answers, slide show

  bool operator==(const Visibilites&) const = default;
};

// The marks of a web game's turn over the progress panel: the turn's marker and the padlock that
// tells whether the server accepts orders for that turn.
struct MarquesWeb {
  int anneeWebX = 0, anneeWebY = 0;
  int lockX = 0, lockY = 0;
  int unlockX = 0, unlockY = 0;
  bool anneeWeb = false;
  bool lock = false;
  bool unlock = false;
  bool operator==(const MarquesWeb&) const = default;
};

// What the yearly cycle needs beyond the game data: the window binds the order form, the engine,
// the writer and the save-under-another-name dialog; tests bind their own.
struct ServicesCycle {
  // The order form of the current year, shown modally: how the animator left it.
  std::function<IssueSaisie()> SaisirOrdres;
  // The engine on AnneeCourante, every firm.
  std::function<void()> CalculerAnnee;
  // Writes the game to NomFichierPartie + ".STN": 1 when written, 0 when not.
  std::function<int()> SauvegarderPartie;
  // The save-under-another-name dialog, with its warning about later years or with its plain
  // invitation. True when the animator accepted a name: NomFichierPartie then holds it.
  std::function<bool(bool avertissement)> ChoisirNom;
  // The exchanges of a web game: moving the server's turn to `annee` (Faite once it moved,
  // ServiceAilleurs when the service was found on another turn), and what follows a save (upload,
  // comparison with the site's orders, lock), which tells what it found. Unbound, a web game talks
  // to nobody.
  std::function<IssueCommandeWeb(int annee)> ChangerTourWeb;
  std::function<IssueEchangeWeb(const std::string& messageSauvegarde, bool sousAutreNom)>
      EchangeWebSauvegarde;
  // The web step of opening a saved web game: the server's turn made current and the site's
  // orders compared. Unbound, the game opens on the year the title screen set.
  std::function<OuvertureWeb()> OuvrirPartieWeb;
  // The creation of the local game on the site, which ends by `ecrire` (1 when written) once the
  // site holds it: true when the game became a web game (web/CommandesWeb.h, ConvertirEnPartieWeb).
  std::function<bool(const std::function<int()>& ecrire)> ConvertirEnPartieWeb;
};

// The commands of the yearly cycle that a red frame can point at.
enum class CommandeAttendue { FeuilleOrdres, Sauvegarde, AnneeSuivante };

// Where the keyboard starts in the main window: on the command the red frame points at; with no
// frame, on the order sheets, which change nothing until the animator types. Never on the previous
// year, which moves the game back.
CommandeAttendue CommandeAuFocus(const EtatActions& actions);

// Before the title screen offers a game: none in memory (no firm, no current year, neither kind of
// new game made), and amounts shown in the reference currency, the first of `monnaies`.
void PreparerEcranTitre(GestionnaireMonnaie& monnaies);
// The title screen closed without a game: no firm in memory.
void AucunePartieDuTitre();

class MenuPrinc {
 public:
  // The state of the year on show, and the commands and frames it gives. Every command below
  // ends by deriving `actions` from it; nothing else sets them.
  EtatCycle Etat() const;
  void DeriverActions();

  // The current year waits for its orders, nothing unsaved: only the orders are expected, nothing
  // computed can be viewed, saved or printed; the previous year unless this is the first, never
  // the next year.
  void AttendreOrdresAnnee();

  // The documentation menu of a game being opened: hidden until a document is added to it; a
  // game made from a scenario hides the edition's fixed documents, which the scenario's replace.
  void PreparerDocumentation(bool avecScenario);

  // The yearly cycle. Entering orders opens the order form and, when it changed orders or ended
  // by "Fin de saisie" on a year not saved, computes the year and points at the save.
  void ButtonOrdreClick();
  void OrdresSaisis();
  // The web orders window of the hidden menu, shown by `afficher` (true when its import changed
  // the game's orders). Its lock may have found the service on another turn: the game then goes
  // on from there, as after the order form.
  void ImporterOrdresWeb(const std::function<bool()>& afficher);
  // Next and previous year, each after its question when the year being left is unsaved. True
  // when the year changed. A web game passes to a year the server has not reached only once the
  // server's turn has moved there; reaching the server's turn itself sends nothing.
  bool ButtonSuivanteClick();
  bool BoutonPrecedentClick();

  // Saving. Save asks for another name only when the orders of a year followed by stored years
  // were changed (the later years' results may change) or when the game has no file yet; save
  // under another name always asks. Every year before the current one is then marked as stored,
  // and the current one too once its decisions were accepted: a year still waiting for its orders
  // stays so in the file, with the sheets typed so far. A web game goes on with the exchange of
  // its turn only when that turn was read, is the year shown and its decisions were accepted;
  // otherwise one message says that the game was saved on this computer only, and why. A write
  // that fails keeps the cycle as it was, puts the stored years and the file's name back, and says
  // so. True when written.
  bool ButtonSauvegardeClick();
  bool MenuSauverSousClick();

  // A firm renamed or given another colour (on the order form or in the personalisation window):
  // the save writes it, so the game counts as changed; a web game's site must hear of it too.
  void EntreprisesPersonnalisees();

  // After the parameter editor closed, `appliques` when it applied parameters or changed curves
  // (every year is then computed again): unsaved work until the next save, which a web game needs
  // before its next year (the results change). `noms`: what the editor reports it changed, added
  // to those the questions about unsaved work name; an apply that names nothing still counts, and
  // is then told by the general line.
  void ApresParametres(bool appliques, const std::vector<ChangementParametre>& changements = {});

  // A new game replaces the one in memory: true when the animator confirmed, after the question
  // that protects unsaved work when there is some.
  bool ConfirmerNouvellePartie() const;

  bool PartieWeb() const;

  // Unsaved work, which the questions before quitting, a new game or a load protect: orders
  // accepted on a year not saved, a firm's name or colour changed, parameters applied, or a web
  // turn whose save has not sent its results and locked it.
  bool TravailNonSauve() const;
  // The lines that name it, one per kind, from the catalogue; empty when there is none.
  std::vector<std::string> TravailNonSauveNomme() const;

  // Quitting: the question that protects unsaved work names what is unsaved; the plain question
  // otherwise. True when the animator answered Yes.
  bool ConfirmerQuitter() const;

  // The load command asks first when there is unsaved work or the current year's decisions are
  // not stored. True to go on.
  bool ConfirmerChargement() const;

  // The game the title screen or the load command has just put in memory, every stored year
  // counted as saved: a local game (or a new one without history) waits for the orders of its
  // current year unless that year's decisions are stored, then it opens computed; a web game opens
  // on the server's turn. Then the documentation menu of the game.
  void OuvrirPartie();

  // A web game the title screen has just put in memory, unless it is a new one without history:
  // the server's turn read and made the current year, waiting for its orders while they are not
  // stored, computed otherwise (the next year waiting while the site's orders differ, some team
  // has not entered them, the turn is still open to the teams, or its file does not record that its
  // results went out: its save's web steps are then pending). A turn that could not be read leaves the file's
  // current year, as a local game opens, with the save button and the next year off.
  void OuvrirSurTourWeb();

  // The conversion of the local game into a web game (services.ConvertirEnPartieWeb, given the
  // write): first the questions a save asks (another name when the orders of a year followed by
  // stored years were changed, or when the game has no file), then, once the game is on the site,
  // the file written as a save writes it, the work it holds then saved. Declined, refused or failed,
  // nothing is written and the game, its name and its stored years stay as they were. True when the
  // game became a web game.
  bool ConvertirEnPartieWeb();

  // After a local game became a web game: the save only on the server's turn, and the next year
  // only once the turn is locked.
  void ApresConversionWeb();

  // After the server's turn or its lock changed outside the cycle (the padlocks, the return to the
  // previous turn, the conversion into a local game).
  void ApresChangementTourWeb();

  // The documentation menu of the game in memory: the fixed entries the edition and the scenario
  // leave, and `documents`, the items added for the scenario's folder and the edition's list.
  void ComposerDocumentation();
  std::vector<DocumentMenu> documents;
  // After a change of language: a scenario folder lists the documents of the new language.
  void TraduireDocumentation();

  // The display refresh: what is shown, from the edition, its module switches and the game in
  // memory (web game or not, sub-contracting allowed); `plusieursLangues` says whether the
  // language list offers a choice. Entries of the documentation menu that the edition leaves
  // alone keep the state that the opening of the game gave them.
  void Rafraichir(bool plusieursLangues);

  // The settings store's "Monnaie" value: exactly "true" or "vrai" shows the currency settings.
  void LireOptionMonnaie(const std::string& valeur);

  // Where the web marks go, for a progress panel at (gauche, haut) of that width and years.
  static MarquesWeb PlacerMarquesWeb(int gauche, int haut, int largeur, int nombreAnnees);

  EtatActions actions;
  // What the last command did that the window alone would not show (the year computed once the
  // order form closed), for the status line; empty when there is nothing to tell.
  std::string annonce;
  Visibilites visibilites;
  ServicesCycle services;

  // The cycle of the year on show: with the game (VueDuJeu), all that the state is computed from.
  // The commands of this class replace it by the next one; the window and the web exchanges only
  // call them (tests set it to start from a given cycle).
  Cycle cycle;

  // The teams' orders of every year were imported from the site and computed: unsaved, and the
  // site no longer holds the game's results.
  void AnneesResynchronisees();
  // The service was found on another turn or lock than the game thought: the game reopens on the
  // service's turn by the opening rule (OuvrirSurTourWeb), its unsaved work still unsaved.
  void RouvrirSurTourService();

 private:
  bool documentationComposee = false;  // a game's documentation menu has been composed
  // A window's lock found the service on another turn than `tourAvant` (TourWeb is the service's
  // now): the game reopens there. True when it did.
  bool SuivreTourService(int tourAvant);
  bool Sauvegarder(bool sousAutreNom);
  // The name questions before a save's write: false when the animator declined.
  bool ChoisirNomAvantEcriture(bool sousAutreNom);
  // The write's lock taken and the years it stores marked (AvantSauvegarde puts them back).
  void PreparerEcriture();
  // After the write, for a web game: the exchange of its turn, and what it found.
  void EchangerTour(const std::string& message, bool sousAutreNom);
  bool AnneeNonSauvee() const;
  // A command's next cycle, then the commands and frames it gives.
  void Passer(Cycle suivant);
  // Why a save of a web game stays on this computer: the key of the reason's text, or null when
  // the exchange of the turn may follow.
  const char* RaisonSauvegardeLocale() const;
  // The parameters named as changed, joined; the first few only, the cut marked.
  std::string ListeParametresNommes() const;
  // The unsaved-work question of a command: the lines that name the work, then `question`.
  bool Demander(const std::string& question, const std::string& titre) const;
};

// The game's name as the window shows it: the file's last component (after its last backslash
// or slash), the whole text when there is none, read readably when it is not UTF-8 (NomLisible).
std::string NomPartieAffiche(const std::string& nomFichierPartie);

// The picture of a year: the program's folder + "MediaData/tour/" + the edition's sub-folder +
// "tour-" + the year (1 outside 1..10) + ".jpg".
std::string CheminImageTour(int editionCode, int anneeCourante);

// The main window needs a screen of at least 800 by 600 pixels.
bool EcranSuffisant(int largeur, int hauteur);

// The least room, in the points windows are laid out in, where the main window still shows every
// command without scrolling, its commands in two rows under a lower picture: its 811 points and
// frame across, and in height its least face, menu bar, status line, title bar and a taskbar. A
// 768-pixel laptop at 150 % (911 x 512) has it, and a 720-pixel one at 150 % (853 x 480).
constexpr int LARGEUR_PLACE_RANGEES = 819;
constexpr int HAUTEUR_PLACE_RANGEES = 480;
bool PlaceSuffisanteEnRangees(int largeur, int hauteur);

// The screen check of the start-up: on a smaller screen the animator is told to change the
// display by hand (the program never changes the display mode itself). True when it asked.
// `largeur` and `hauteur` are the room windows get, in the units they are laid out in: the screen's
// pixels divided by the desktop's scaling `echelle` (1.5 at 150 %). A screen large enough whose
// scaling leaves the main window less than the room of its two rows is told so: lowering the
// scaling is the cure, not another resolution. Where the room holds the two rows, nothing is said.
bool VerifierResolution(int largeur, int hauteur, double echelle = 1);

// The largest of the desktop's usual scalings (100 %, 125 %, 150 %...) at which a screen of
// `largeur` by `hauteur` pixels still leaves the main window the room of its two rows; 100 at least.
int EchelleMaximalePourcent(int largeur, int hauteur);

}  // namespace tn
