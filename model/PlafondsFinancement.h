#pragma once
// What a firm's financing decisions of a year may hold: a dividend up to what its shareholders
// expect over the game's ratio, a loan up to its borrowing capacity, a cash placement up to the
// cash it had at the end of the year before; no loan at all without a capacity, no placement
// without cash. The order form shows and checks these limits, and a sheet entered on the web site
// goes through the same rule before it reaches the game. Both cut a passed limit to a whole amount
// by CoupeEntiere, in the currency the value is entered in: in the reference currency both keep
// the same value; in another display currency the form keeps the largest whole amount of that
// currency within the limit. Amounts in the reference currency.

#include <optional>
#include <string_view>
#include <vector>

#include "model/GameData.h"

namespace tn {

// Why a value was brought down, or Aucun when it stands.
enum class MotifPlafond {
  Aucun,
  DividendeMaximum,      // above the dividend the shareholders expect over the ratio
  SansCapaciteEmprunt,   // no borrowing capacity: no loan
  EmpruntMaximum,        // above the borrowing capacity
  SansTresorerie,        // no cash at the end of the year before: no placement
  TresorerieDisponible,  // above that cash
};

// The catalogue's key of the text that gives `motif` as the reason of a value brought to its limit;
// empty for none.
constexpr std::string_view CleMotifPlafond(MotifPlafond motif) {
  switch (motif) {
    case MotifPlafond::Aucun:
      return {};
    case MotifPlafond::DividendeMaximum:
      return "WebOrdre_Plafond_DividendeMaximum";
    case MotifPlafond::SansCapaciteEmprunt:
      return "WebOrdre_Plafond_SansCapaciteEmprunt";
    case MotifPlafond::EmpruntMaximum:
      return "WebOrdre_Plafond_EmpruntMaximum";
    case MotifPlafond::SansTresorerie:
      return "WebOrdre_Plafond_SansTresorerie";
    case MotifPlafond::TresorerieDisponible:
      return "WebOrdre_Plafond_TresorerieDisponible";
  }
  return {};
}

struct ValeurRetenue {
  float valeur = 0.0f;
  MotifPlafond motif = MotifPlafond::Aucun;
};

// The limits of firm `e` (from 0) for year `a`, read from the end of the year before. No dividend
// limit when the managers do not decide the dividend, or when the ratio is 0.
std::optional<float> DividendeMaximum(int e, int a);
float EmpruntMaximum(int e, int a);
float PlacementMaximum(int e, int a);
// No capacity, no cash: the field holds 0 and takes nothing else.
bool EmpruntFerme(int e, int a);
bool PlacementFerme(int e, int a);

// A passed limit as a field takes it: the largest whole amount not above `limite`, given in the
// currency the field is entered in.
float CoupeEntiere(long double limite);

// What `valeur` entered for `table` becomes on the sheet of firm `e`, year `a`: 0 where the
// field is closed, the limit cut to a whole amount where it is passed, the value itself
// otherwise and for every table but DividendeSaisi, EmpruntAnnuel and PlacementTresorerie.
ValeurRetenue PlafonnerFinancement(const TableauEntrepriseAnnee& table, int e, int a, float valeur);

// A financing decision of a sheet brought to its limit: the firm, the year, the table, the value it held and
// what it holds now, and why.
struct PlafondApplique {
  int e = 0;
  int a = 0;
  const TableauEntrepriseAnnee* table = nullptr;
  float avant = 0.0f;
  ValeurRetenue retenue;
};

// Brings the financing decisions that firm `e`'s sheet of year `a` holds to their limits in the
// tables, by PlafonnerFinancement, whatever brought them there (a team's file, a copy of another
// firm's sheet, a year before computed again): the game keeps what the form would. What it
// changed, in the order of the sheet.
std::vector<PlafondApplique> PlafonnerFeuille(int e, int a);

}  // namespace tn
