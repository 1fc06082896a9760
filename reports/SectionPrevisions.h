#pragma once
// The forecasts-and-comments section, last of a firm's standard year-end report: the turnover and
// result the firm forecast against the real ones (with the year's highest figures and the scores
// when the game shows them), the animator's comment and the year's economic situation, then the
// market studies the firm bought for the year.

#include "reports/Rapport.h"

namespace tn {

float DessinerPrevisions(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                         bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
