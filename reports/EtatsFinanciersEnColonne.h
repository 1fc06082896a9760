#pragma once
// A firm's balance sheet and income statement of the year in two columns, one under the other:
// assets against equity and debts, then charges against income, each table closed by its totals
// line. Starts its balance sheet two lines below `y`, asks the page break for the income statement
// (20 lines, 22 with the operating result shown) and returns the line two below its totals.

#include "reports/Rapport.h"

namespace tn {

float DessinerComptableEnColonne(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                                 bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
