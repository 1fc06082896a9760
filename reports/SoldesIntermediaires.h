#pragma once
// The intermediate management balances of a firm's year, inside the financial report: turnover,
// value added, gross operating surplus, operating result and net result, derived backwards from the
// net result. Kept on one page: 7 lines.

#include "reports/Rapport.h"

namespace tn {

struct SoldesIntermediaires {
  float CA = 0;   // turnover
  float VA = 0;   // value added
  float EBE = 0;  // gross operating surplus
  float REX = 0;  // operating result
  float RN = 0;   // net result
};

// In the reference currency, for the year AnneeCourante. Only the overdraft interest is added back
// to the net result: loan interest and placement income stay in the operating result.
SoldesIntermediaires CalculerSoldesIntermediaires(int entreprise);

float DessinerSIG(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                  bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
