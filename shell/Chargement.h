#pragma once
// The load dialog's state and decisions: the choice of a saved game, its header and year list,
// then the load of a year. The window (shell/ui/Charger.h) shows this state; the title screen and
// the main window's load command drive it.

#include <functional>
#include <optional>
#include <string>

#include "files/Persistence.h"
#include "files/ReprisePartie.h"

namespace tn {

class BoitesDialogue;

class Chargement {
 public:
  // Asks for a game file in the initial folder; nothing when the animator cancels.
  using ChoixFichier = std::function<std::optional<std::string>(const std::string& dossierInitial)>;

  // What the opening needs beyond the game data. Empty members take the program's own: the open
  // dialog of the window, tn::Dialogues(). The state query of a web game is the web module's;
  // without it a web game's file is opened as a local one.
  struct Services {
    ChoixFichier choisirFichier;
    BoitesDialogue* dialogues = nullptr;
    // The game's state on the web service for webIdPartie; negative when the query failed (the
    // web module has said why).
    std::function<int()> etatPartieWeb;
  };

  Chargement();
  explicit Chargement(Services services);

  // Chooses the file (a name typed without ".STN" takes it, as a new game's and a save's do; again
  // after a folder's name), reads its header and fills the year list. `annulee` tells whether the
  // animator gave up, or the file was refused from its header (said in one box, with its cause);
  // the game in memory is then as it was.
  void OuvrirPartie();

  // Loads the chosen game and makes `annee` the current year (0 loads year 1). False after the
  // one failure message, naming the file's fault, when the file does not load: the game in memory is then
  // unchanged, and the caller goes on as if the animator had cancelled.
  bool ChargerAnnee(int annee);

  // Cancel, or the close box, after an opening: puts back what reading the header replaced.
  void Abandonner();

  // The texts of the year list's lines, in the interface language.
  std::string TexteLigne(const LigneAnnee& ligne) const;

  int annulee = 0;
  std::string nom;             // the chosen path up to its ".STN"
  std::string suffixeFichier;  // the rest of it
  int anneeSauvegarde = 0;
  int derniereAnneeProposee = 0;
  int webIdFichier = -1;
  ListeAnnees liste;

  // The folder the open dialog starts in: the working folder's saved games.
  static std::string DossierInitial();

 private:
  BoitesDialogue& Boites() const;
  void Restaurer();

  Services services_;
  // What the header reader replaces, kept from the opening until a load or an abandon.
  std::optional<Persistence::Entete> enteteAvant_;
  int webIdAvant_ = -1;
};

// Test seam: while set, every load dialog asks for its file through `choix` instead of the file
// dialog; an empty function restores the dialog.
void DefinirChoixFichierChargement(Chargement::ChoixFichier choix);
Chargement::ChoixFichier ChoixFichierChargementDeTest();

}  // namespace tn
