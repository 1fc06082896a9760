#pragma once
// The accounting section of a firm's year-end report: the balance sheet and the income statement of
// the year in a frame, in two columns or as lists beside each other as the game's option
// etatsFinanciersEnLigne chooses. Returns two lines below the statements; the standard report
// makes room for 29 lines before it.

#include "reports/Rapport.h"

namespace tn {

float DessinerComptable(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                        bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
