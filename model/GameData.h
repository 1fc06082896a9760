#pragma once
// The one game in memory. Every subsystem reads and writes these items directly by name
// ([i][a] for firm i and year index a); nothing here is allocated per game.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/GameTypes.h"

namespace tn {

// The family an item belongs to: the resets and the file code pick items by family.
enum class Famille {
  Dimension,
  Decision,
  Animateur,
  SousTraitance,
  Parametre,
  OptionRegle,
  OptionRapport,
  Courbe,
  CourbeTravail,
  Serie,
  ResultatReinit,
  ResultatConserve,
  Personnalisation,
  Suivi,
  Edition,
  Web,
};

#define TN_ITEM(famille, type, nom) extern type nom;
#include "model/GameTables.def"
#undef TN_ITEM

// Constant tables of the model.
extern const float CoefValeurMachinesParAge[5];  // book value of a machine by age, share of its price
extern const float SeuilsFidelite[5];            // customer-fidelity levels

// Build constants: the edition this program is built as.
#ifndef TN_EDITION_CODE
#define TN_EDITION_CODE 3
#endif
#ifndef TN_VARIANTE_SCENARIO
#define TN_VARIANTE_SCENARIO 0
#endif
constexpr int EDITION_CODE_CONSTRUITE = TN_EDITION_CODE;
constexpr int VARIANTE_SCENARIO_CONSTRUITE = TN_VARIANTE_SCENARIO;

constexpr const char* TITRE_EDITION_INTEGRE = "Tarnelio Melisk";

// Calls f(famille, name, item) for every item of the game data, in the order of the list.
template <class F>
void PourChaqueElement(F&& f) {
#define TN_ITEM(famille, type, nom) f(Famille::famille, std::string_view(#nom), nom);
#include "model/GameTables.def"
#undef TN_ITEM
}

// Every item back to zero (texts empty), the ground floor of the start-up values that the
// defaults and the editions write over it (InitialiserDemarrage); and the end of the run.
void InitialiserGlobales();
void DetruireGlobales();

// Every item of one family back to zero (texts empty); the building block of the resets.
void RemettreAZero(Famille famille);

// Stores `source` into `cible`, cut at `capacite` characters (UTF-8 code points), so that a
// text never exceeds its field.
void AffecterTexte(std::string& cible, std::string_view source, std::size_t capacite);

// Calendar year of year index a.
inline int AnneeCalendaire(int a) {
  return AnneeInitiale + a - 1;
}

// Party index of the animator in the sub-contracting tables.
inline int IndiceAnimateur() {
  return NombreEntreprises;
}

}  // namespace tn
