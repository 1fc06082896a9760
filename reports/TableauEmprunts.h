#pragma once
// The loans of a firm, block of the financial report when firms may borrow each year: for the
// past years whose loans are still being repaid, the year shown and the two next years as a
// forecast, the loan taken, the capital owed on 1 January and 31 December, the third repaid and the
// interest. 6 to 8 lines; never breaks a page (the financial report asks for 8 lines before it).

#include "reports/Rapport.h"

namespace tn {

float DessinerTableauEmprunts(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                              bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
