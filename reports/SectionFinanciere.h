#pragma once
// The financial report of a firm's year: the treasury, the cash-flow variation, the loans and the
// intermediate management balances as the game's options ask, then the analysis: shareholders'
// satisfaction (sentence, criteria missed, table of the criteria), the dividends, the diagnosis of
// the overdraft against the firm's own funds, the banker's overdraft line, the investment ceiling
// and the loss carried to next year. Each block asks the page break for its room first.

#include <vector>

#include "reports/Rapport.h"

namespace tn {

// The keys of the debt diagnosis for own funds E (capital + retained earnings + result) and an
// overdraft D: the first band that D exceeds, from three times E down to half of E; nothing under
// half. Insolvency is written as two texts joined without a separator.
std::vector<const char*> ClesDiagnosticEndettement(float fondsPropres, float decouvert);

// The dividend line's amount when the managers decide the dividend: what the shareholders expect,
// and at least what the equity would have earned at the interest rate.
float DividendeAttendu(int entreprise);

float DessinerFinancier(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                        bool imprimante, int entreprise, float* hautCadre, bool continu);

}  // namespace tn
