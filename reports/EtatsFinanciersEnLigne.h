#pragma once
// A firm's balance sheet and income statement of the year as two lists side by side: on the left
// the assets, the debts (negative) and the equity, each group closed by its total; on the right the
// income statement as a cascade of intermediate results, charges negative. Every amount carries
// its sign. Returns the line two below the income statement, which always runs longer than the
// balance sheet.

#include "reports/Rapport.h"

namespace tn {

float DessinerComptableEnLigne(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                               bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
