#pragma once
// The treasury of the year, first block of the financial report: last year's 31 December, the
// 1 January forecast and what was found, 31 December, the mean overdraft and next year's forecast,
// ten framed lines under a title. Returns the line received + 11 and never breaks a page: the
// financial report asks for 12 lines before it.

#include "reports/Rapport.h"

namespace tn {

float DessinerTresorerie(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                         bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
