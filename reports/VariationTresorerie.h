#pragma once
// The cash-flow variation table of a firm's year, block of the financial report: from last year's
// 31 December to 1 January (the movements booked at the start of the year), then from 1 January to
// 31 December. The three balances are the engine's; every other line is one movement. 19 to 34
// lines with the title; never breaks a page (the financial report makes room for it).

#include <string>
#include <vector>

#include "reports/Rapport.h"

namespace tn {

struct LigneVariationTresorerie {
  int numero = 0;  // 1 to 33, the line's place in the full table
  std::string libelle;
  float montant = 0;  // signed movement, or balance; reference currency
  bool solde = false;
};

// The lines drawn for the year AnneeCourante, in order: the lines always shown and those whose
// movement is not zero.
std::vector<LigneVariationTresorerie> LignesVariationTresorerie(int entreprise);

float DessinerVariationTresorerie(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                                  bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
