#pragma once
// What the two currency dialogs decide, apart from their widgets: the rate field's characters and
// value, the names given to currencies, and which currencies may be deleted.

#include <optional>
#include <string>
#include <string_view>

#include "services/ChampNombre.h"

namespace tn {

class GestionnaireMonnaie;

// The rate field follows the rules of every number field (services/ChampNombre.h).
inline std::optional<char> FiltrerSaisieTaux(char32_t c, std::string_view texte, char separateur) {
  return FiltrerSaisieNombre(c, texte, separateur);
}

// What the rate field may hold while it is typed or pasted: digits and one decimal separator, or
// nothing. A paste or a drop that would bring anything else, a second separator first, is refused
// whole, never cut or joined into another rate.
bool SaisieTauxPossible(std::string_view texte);

// The rate a field's text stands for. Nothing for a text that is not a number, and for a rate at
// or below 0.00001, which would turn every amount into 0: such a rate is never stored.
std::optional<float> LireTaux(std::string_view texte);

// A rate as the field shows it: fixed notation, with the digits that give back the rate kept
// (6,55957 stays 6,55957, never 6,5596), `separateur` as decimal separator.
std::string TexteTaux(float taux, char separateur);

// `nom` with as many "~" in front as it takes for no currency but the one at `k` to hold it.
std::string NomSansDoublon(const GestionnaireMonnaie& gestionnaire, std::string nom, int k);

// `base` + " " + n for the smallest n from 1 that no currency holds.
std::string NomNouvelleMonnaie(const GestionnaireMonnaie& gestionnaire, const std::string& base);
// `base`, or `base` + n for the smallest n from 2, that no currency holds as its symbol: two new
// currencies are never told apart by their names alone.
std::string SymboleNouvelleMonnaie(const GestionnaireMonnaie& gestionnaire, const std::string& base);

// The first two currencies of the list can never be deleted.
inline bool SuppressionPermise(int position) {
  return position >= 2;
}

// The entry selected once the list of `nombre` entries is filled again after a deletion at `s`:
// the entry that took its place, or the new last one.
inline int EntreeApresSuppression(int s, int nombre) {
  return s < nombre ? s : nombre - 1;
}

// The entry of the display list to select: the display currency, or the reference when the
// display index names no currency, so that the display index never becomes -1.
int EntreeMonnaieCourante(const GestionnaireMonnaie& gestionnaire);

// The confirmation question of a deletion, the name put in as a value, never as a format.
std::string TexteSuppressionMonnaie(const std::string& nom);

}  // namespace tn
