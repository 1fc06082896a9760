#pragma once
// The two market studies a firm can buy with its orders, as texts of the year AnneeCourante drawn
// on any canvas: the sales forecasts of the next year (DessinerEtudeVentes) and the weights of the
// buyers' choice (DessinerEtudeMotivation). The forecasts section prints them for the firm that
// bought them; the studies viewer shows them for no firm (-1), without the invoice line.
//
// Both start at line y, place x at a number of column units and y at a number of line heights
// (truncated to pixels), never break a page and return the line under the study. Their figures are
// the market's, the same for every firm: only the invoice line names one. The study's price is an
// amount and shows in the display currency, as every amount of the report.

#include <string>

#include "reports/Rapport.h"

namespace tn {

float DessinerEtudeVentes(Rapport& rapport, Canvas& canvas, float y, int uniteX, int hauteurLigne,
                          int entreprise, bool imprimante, int drapeau);
float DessinerEtudeMotivation(Rapport& rapport, Canvas& canvas, float y, int uniteX, int hauteurLigne,
                              int entreprise, bool imprimante, int drapeau);

// The sales-study sentence of product 0, 1 or 2 (A, B, C): a rise or a fall between the engine's
// two bounds, a stable demand, a nil one, one hard to estimate, or the last year's text.
std::string PhraseEtudeVentes(int produit);

// The lines the motivation study takes: 4, one more with the invoice line, and 9 for each product
// that at least one firm sells in the year.
int LignesEtudeMotivation(bool avecFacture);

}  // namespace tn
