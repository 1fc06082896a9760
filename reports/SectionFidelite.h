#pragma once
// The customer-fidelity table of the commercial section: for each product the firm sold this year,
// its fidelity mark, what its customers appreciate (a competitive price, its quality, its image)
// and whether its positioning is recognised.

#include <string>

#include "reports/Rapport.h"

namespace tn {

// The mark of a fidelity coefficient: "=" for 0.75, then one "+" more for each level from 0.9 to
// 1.7; a single blank for any other value (a product without a price).
std::string SymboleFidelite(float coefficient);

// Draws nothing on paper for a firm that sold nothing this year; on a tab the title and the header
// stand alone then.
float DessinerFidelite(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                       bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
