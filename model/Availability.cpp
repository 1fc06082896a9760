#include "model/Availability.h"

#include "model/Arithmetic.h"
#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The budget cumulated up to the end of the year before the current one; none outside a game's
// firms and years, so that nothing opens there.
bool BudgetPrecedent(int i, Etendu& budget) {
  const int annee = AnneeCourante - 1;
  if (i < 0 || i >= NB_ENTREPRISES_MAX || annee < 0 || annee > NB_ANNEES_MAX) return false;
  budget = X(BUDGETRECHERCHECUMULE[i][annee]);
  return true;
}

}  // namespace TN_FICHIER
}  // namespace

bool ProduitBDisponible(int i) {
  Etendu budget = 0;
  return TN_FICHIER::BudgetPrecedent(i, budget) && budget >= X(RECHPRODB);
}

bool ProduitCDisponible(int i) {
  Etendu budget = 0;
  return TN_FICHIER::BudgetPrecedent(i, budget) && X(RECHPRODB) + X(RECHPRODC) <= budget;
}

}  // namespace tn
