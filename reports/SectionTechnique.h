#pragma once
// The technical section of a firm's year-end report: where its research stands, the machines it
// owns by type and age with their yield, capacity and value, a warning when every machine left is
// obsolete, and how the stock of each product moved over the year.

#include "reports/Rapport.h"

namespace tn {

float DessinerTechnique(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                        bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
