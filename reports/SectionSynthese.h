#pragma once
// The synthesis, first section of a firm's year-end report: turnover and result with the scores
// of their forecasts, then up to six sentences (shareholders' satisfaction, social climate,
// distributable result, investment ceiling, strikes, a park of obsolete machines only). Always
// drawn at the top of a page: it asks for no page break.

#include "reports/Rapport.h"

namespace tn {

float DessinerSynthese(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                       bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
