#pragma once
// The new-game defaults: the whole game data back to an empty game of the build's edition.

#include <functional>
#include <string>

namespace tn {

// Where the defaults take today's calendar year and the translated texts from. The shell binds
// them to the clock and to the translation catalogue; tests set their own. An empty function
// restores the default: the system clock's local year, and a text equal to its key.
using SourceAnnee = std::function<int()>;
using SourceTextes = std::function<std::string(const std::string&)>;

void DefinirSourceAnnee(SourceAnnee source);
void DefinirSourceTextes(SourceTextes source);

int AnneeDuJour();
std::string TexteDuCatalogue(const std::string& cle);

// The game data as the program holds it before any game is created or loaded: every item
// cleared, the edition's start-up items, the lay-off bonus and research cap that a file without
// them also gets, and the built-in curves. The start of the run and the tests' reset call it.
void InitialiserDemarrage();

// Puts every decision, input and result of every firm slot and year back to its initial value and
// gives every parameter, curve, name and colour the default of the edition and scenario variant
// held in EditionCode and VarianteScenario. Leaves the dimensions in play, the edition items, the
// web login and the items the edition keeps from the game held before.
void InitialiserParametresPartie();

}  // namespace tn
