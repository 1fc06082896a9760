/*
 * Works out the most a firm may pay as dividend, borrow or place in a year, from the tables of the
 * year before, and cuts larger decisions to it. PlafonnerFeuille runs three cells of a sheet
 * through PlafonnerFinancement, which picks the limit by table, and writes back those that come
 * with a reason. Years 0 and 1 both read slot 0.
 */
#include "model/PlafondsFinancement.h"

#include <cmath>

#include "model/Arithmetic.h"

namespace tn {

namespace {
namespace TN_FICHIER {

bool Dans(int e, int a) {
  return e >= 0 && e < NB_ENTREPRISES_MAX && a >= 0 && a < NB_ANNEES_SLOTS;
}

// A limit passed gives the largest whole amount within it, as the form writes it into the field.
ValeurRetenue Plafonner(float valeur, float limite, MotifPlafond motif) {
  // With a limit of 1234.7, 1500 becomes 1234, while 1234.5 is kept with its decimals.
  if (!(X(valeur) > X(limite))) return {valeur, MotifPlafond::Aucun};
  return {CoupeEntiere(X(limite)), motif};
}

}  // namespace TN_FICHIER
}  // namespace

float CoupeEntiere(long double limite) {
  return Stocker(std::floor(limite));
}

std::optional<float> DividendeMaximum(int e, int a) {
  // An empty result means no limit, unlike 0, and the ratio test keeps the division below from
  // dividing by zero.
  if (!TN_FICHIER::Dans(e, a) || !determinationDividendesParDirigeants || RATIODIVIDENDES == 0.0f)
    return std::nullopt;
  return Stocker(X(DividendeEspere[e][AnneePrecedente(a)]) / X(RATIODIVIDENDES));
}

float EmpruntMaximum(int e, int a) {
  return TN_FICHIER::Dans(e, a) ? EmpruntMax[e][AnneePrecedente(a)] : 0.0f;
}

float PlacementMaximum(int e, int a) {
  return TN_FICHIER::Dans(e, a) ? BANQUE[e][AnneePrecedente(a)] : 0.0f;
}

bool EmpruntFerme(int e, int a) {
  return !(EmpruntMaximum(e, a) > 0.0f);
}

bool PlacementFerme(int e, int a) {
  // A negative balance closes the field just as a zero one does.
  return !(PlacementMaximum(e, a) > 0.0f);
}

ValeurRetenue PlafonnerFinancement(const TableauEntrepriseAnnee& table, int e, int a, float valeur) {
  // The table is known by its address, so a copy of it would get no limit.
  if (&table == &DividendeSaisi) {
    const std::optional<float> limite = DividendeMaximum(e, a);
    if (!limite) return {valeur, MotifPlafond::Aucun};
    return TN_FICHIER::Plafonner(valeur, *limite, MotifPlafond::DividendeMaximum);
  }
  if (&table == &EmpruntAnnuel) {
    if (EmpruntFerme(e, a))
      return {0.0f, valeur == 0.0f ? MotifPlafond::Aucun : MotifPlafond::SansCapaciteEmprunt};
    return TN_FICHIER::Plafonner(valeur, EmpruntMaximum(e, a), MotifPlafond::EmpruntMaximum);
  }
  if (&table == &PlacementTresorerie) {
    if (PlacementFerme(e, a))
      return {0.0f, valeur == 0.0f ? MotifPlafond::Aucun : MotifPlafond::SansTresorerie};
    return TN_FICHIER::Plafonner(valeur, PlacementMaximum(e, a), MotifPlafond::TresorerieDisponible);
  }
  return {valeur, MotifPlafond::Aucun};
}

std::vector<PlafondApplique> PlafonnerFeuille(int e, int a) {
  std::vector<PlafondApplique> appliques;
  if (!TN_FICHIER::Dans(e, a)) return appliques;
  for (TableauEntrepriseAnnee* table : {&DividendeSaisi, &EmpruntAnnuel, &PlacementTresorerie}) {
    float& cellule = (*table)[e][a];
    const ValeurRetenue retenue = PlafonnerFinancement(*table, e, a, cellule);
    if (retenue.motif == MotifPlafond::Aucun) continue;
    // Recorded before the cell is overwritten, since avant must keep the old value.
    appliques.push_back({e, a, table, cellule, retenue});
    cellule = retenue.valeur;
  }
  return appliques;
}

}  // namespace tn
