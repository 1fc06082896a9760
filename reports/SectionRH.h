#pragma once
// The human-resources section of a firm's year-end report: the workforce table year by year with
// the workers by seniority beside it, the social-climate table of the year, the analysis notes
// (under-activity, days gained or lost, the wage rise expected, strikes, the workers' claims and
// the threat of a strike) and, when the game asks for it, the climate broken into its seven
// components.

#include "reports/Rapport.h"

namespace tn {

float DessinerRH(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y, bool imprimante,
                 int entreprise, float* hautCadre, bool continu);

}  // namespace tn
