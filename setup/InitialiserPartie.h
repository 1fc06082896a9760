#pragma once
// A new game built from another saved game: its parameters, curves, names and personalisation, the
// number of firms chosen for the new game, and 0 to 4 years of its history, the first firm's
// decisions of those years given to every firm alike.

#include <string>

namespace tn {

class BoitesDialogue;

// The most years of history a new game takes from another game.
constexpr int ANNEES_HISTORIQUE_MAX = 4;

// Builds the game data from the game file `chemin`, keeping NombreEntreprises as the caller set it
// and `anneesHistorique` years of the other game's history. False, after a message (or the
// loader's own report), when the name is not a game file's, the file does not open or its load
// fails; the game data then hold the new-game defaults. True leaves AnneeCourante on the last
// history year kept (0 without history), the years before it stored and saved, and every later
// year empty.
bool InitialiserPartie(const std::string& chemin, int anneesHistorique, BoitesDialogue& dialogues);

}  // namespace tn
