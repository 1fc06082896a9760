#pragma once
// A new game: the choice of its file, of its origin (a scenario of the program or another saved
// game) and of its number of firms, then its creation: the origin loaded, every year computed, the
// file written. The dialog (setup/ui/NouvPartie.h) shows this state and calls it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/Persistence.h"

namespace tn {

class BoitesDialogue;

// ---- Names and folders.

// True when the file's name holds ".STN" in any letter case (the game files' one rule,
// SeparerNomFichier).
bool ContientExtensionPartie(std::string_view nom);

// The game's path without extension from the file the animator chose, by the game files' one rule
// (SeparerNomFichier): everything before the last ".STN" of the file's name, in any letter case.
// A name typed without ".STN" is taken whole, the extension to be added to it as a save dialog
// adds its own. Nothing when no file is named: an empty name, a folder's, or ".STN" alone.
std::optional<std::string> NomPartieChoisi(std::string_view chemin);

struct DateJour {
  int annee = 0, mois = 0, jour = 0;
};
DateJour DateDuJourSysteme();

// The file name proposed for a new game: `debut`, "-", the edition tag, "-", the date as
// year-month-day without leading zeros, then ".STN".
std::string NomFichierPropose(std::string_view debut, std::string_view tag, const DateJour& date);

// A scenario's name in the list, from its file name: the text after the first "#" (from the start
// when there is none) up to the first ".", each "_" shown as a blank.
std::string NomEntreeScenario(std::string_view nomFichier);

// The description shown for a scenario: its header's lines 1 to 9 in order, one a line, without
// the empty ones and those that are "0".
std::string TexteDescription(const std::array<std::string, 9>& lignes);

// The saved games' folder (the working folder + "STN") and the scenarios' folder beside the
// program, each ending with "/".
std::string DossierParties();
std::string DossierScenarios();

// Extension of the scenario files in the scenarios' folder.
inline constexpr std::string_view EXTENSION_SCENARIO = ".STNScenario";

struct EntreeScenario {
  std::string nom;      // as listed
  std::string fichier;  // file name in the scenarios' folder; "-" for another game
};

// The scenario files of `dossier`, by name.
std::vector<EntreeScenario> ListerScenarios(const std::string& dossier);

// The sub-folders and the saved games (name ending with ".STN", in any case) of a folder, each
// sorted by name.
std::vector<std::string> ListerSousDossiers(const std::string& dossier);
std::vector<std::string> ListerParties(const std::string& dossier);

// ---- Creating the game.

struct ChoixNouvellePartie {
  int nombreEntreprises = 2;
  // The scenario file to start from; empty to start from another game.
  std::string scenario;
  std::string autrePartie;  // the other game's file
  int anneesHistorique = 0;
  bool web = false;
};

// What the creation needs beyond the game data. The web creation is the branch of a game played
// through the web service; a local game never takes it.
struct ServicesCreation {
  BoitesDialogue* dialogues = nullptr;  // the message boxes; null for tn::Dialogues()
  std::function<int()> sauvegarder;     // writes the game; empty for the game-file object's save
  // Creates the saved game on the web service, sends it the orders and results, and saves it
  // again; false when the game could not be created there (the web module has said why).
  std::function<bool()> creationWeb;
};

// Loads the scenario file `chemin` as the start of a new game of `n` firms. False, after a
// message, when it does not load. Each firm receives the first firm's sheet of every year unless
// the scenario defines every firm, whose number of firms then stays.
bool ChargerScenario(const std::string& chemin, int n, BoitesDialogue& dialogues);

// Computes every year of the game from the first, marks the years before AnneeCourante as saved and
// puts AnneeCourante on the year to go on from (1 when it was 0).
void CalculerAnneesNouvellePartie();

// The whole creation into NomFichierPartie: origin, computation, save, web. True once the game is
// created and written (NouvellePartieCreee is then set); false leaves the dialog open, after a
// message when something failed. A firm count outside 2 to 10 changes nothing.
bool CreerNouvellePartie(const ChoixNouvellePartie& choix, const ServicesCreation& services);

// ---- The dialog's state.

class NouvellePartie {
 public:
  // Resets the game data to the new-game defaults, as the dialog does when it is created.
  explicit NouvellePartie(BoitesDialogue& dialogues);
  ~NouvellePartie();

  // Asks for the game's file through `demanderFichier` (initial folder, proposed name -> the chosen
  // path, nothing when cancelled) until a valid name is given, settles an existing file of that name
  // and fills the scenario list.
  enum class Preparation { Annulee, Refusee, Prete };
  using DemandeFichier =
      std::function<std::optional<std::string>(const std::string& dossier, const std::string& nomPropose)>;
  Preparation Executer(const DemandeFichier& demanderFichier, const DateJour& aujourdhui);

  // The game's path without extension, once chosen.
  const std::string& NomPartie() const { return nomPartie_; }
  // True when a file of that name exists and is to be replaced by the new game's save.
  bool Remplace() const { return remplace_; }

  // The list: the scenarios, then, with the scenario feature, the entry for another game.
  const std::vector<EntreeScenario>& Entrees() const { return entrees_; }
  int EntreeChoisie() const { return entree_; }
  void ChoisirEntree(int index);
  bool AutrePartieChoisie() const;

  // What the dialog shows for the entry chosen.
  const std::string& Description() const { return description_; }
  bool NombreEntreprisesVisible() const { return nombreVisible_; }
  bool OKActif() const;

  // The other game, chosen in the file list.
  void ChoisirAutrePartie(const std::string& chemin) { autrePartie_ = chemin; }
  const std::string& AutrePartie() const { return autrePartie_; }

  // The dialog's lists as texts: a text that is not a whole number counts as in the dialog.
  void ChoisirNombreEntreprises(const std::string& texte);
  void ChoisirAnneesHistorique(const std::string& texte);
  void ChoisirWeb(bool web) { web_ = web; }
  bool Web() const { return web_; }

  // The OK button. True once the game is created and written.
  bool Creer(const ServicesCreation& services);
  bool Creee() const { return creee_; }

  // The Cancel button: no game is open any more.
  void Annuler();

 private:
  void RemplirListe();

  BoitesDialogue& dialogues_;
  Persistence::Entete enteteAvant_;
  std::string nomPartie_;
  bool remplace_ = false;
  std::vector<EntreeScenario> entrees_;
  int entree_ = -1;
  std::string description_;
  bool nombreVisible_ = true;
  std::string autrePartie_;
  int nombreEntreprises_ = 2;
  int anneesHistorique_ = 0;
  bool web_ = false;
  bool creee_ = false;
};

}  // namespace tn
