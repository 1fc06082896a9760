#pragma once
// What the load dialog decides without a window: which part of a chosen path names the game, and
// the years a saved game can be resumed from, read from its header.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameTypes.h"

namespace tn {

// A chosen game file split at its ".STN": `nom` is the path up to it (the game's name, as
// NomFichierPartie holds it), `suffixe` the rest, "." included (".STN", ".stn", ".STNScenario").
struct NomFichierChoisi {
  std::string nom;
  std::string suffixe;
};

// Looks for ".STN" in any letter case in the file-name component only (a folder named "old.stn"
// does not make a game of any file in it), at its last occurrence. Nothing when there is none.
std::optional<NomFichierChoisi> SeparerNomFichier(std::string_view chemin);

// One line of the year list. `annee` is the year index the line loads: the January line loads
// year 1, the December line of year i loads i, whatever lines come before it.
struct LigneAnnee {
  enum class Genre { Janvier, Decembre, DecembreCourante };
  Genre genre;
  int anneeCalendaire;  // the calendar year the line names
  int annee;
  bool operator==(const LigneAnnee&) const = default;
};

struct ListeAnnees {
  std::vector<LigneAnnee> lignes;
  int derniereAnneeProposee = 0;  // the highest year index offered by a December line; 0 for none
};

// The lines for a game of `nombreAnnees` years whose year 1 is the calendar year `anneeInitiale`,
// saved at `anneeSauvegarde` with the saved-year flags `sauvegardees` (slots 0 to nombreAnnees):
// January when slot 0 is not saved, then a December line for the current year of the save and for
// every other saved year.
ListeAnnees ConstruireListeAnnees(int nombreAnnees, int anneeSauvegarde, int anneeInitiale,
                                  const SerieAnnuelleEntier& sauvegardees);

// The game in memory replaced by the saved game `chemin`: the new-game defaults, the file, then
// every year computed from the first in order; AnneeCourante ends on `annee` (1 for 0, within the
// game's years), NomFichierPartie is `nom` and NouvellePartieCreee is cleared. False when the file
// does not load: the game in memory is then exactly as it was before the call.
bool ChargerEtRecalculer(const std::string& chemin, const std::string& nom, int annee);

}  // namespace tn
