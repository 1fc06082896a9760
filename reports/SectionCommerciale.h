#pragma once
// The commercial section of a firm's year-end report: the firm's prices, budgets, quality and
// sales against the market's means, its sub-contracting with the other firms and the animator,
// every firm's sales, prices and result side by side, then the customer-fidelity table and the
// analysis notes, which close the section.

#include "reports/Rapport.h"

namespace tn {

float DessinerCommercial(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                         bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
