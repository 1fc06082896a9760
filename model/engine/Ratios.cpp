// The accounts steps that give the market totals, the ratios and the market indicators.

#include "model/engine/AccountsSteps.h"

namespace tn::moteur::comptes {

// Not computed yet: the tables they write keep what they hold.

void TotauxVentesMarche(int) {}
void ChiffreAffairesCumule(int, int) {}
void RatiosEntreprise(int, int) {}
void RendementMaximum(int) {}
void PartsMarchePourcentage(int) {}

}  // namespace tn::moteur::comptes
