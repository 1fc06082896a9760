// The accounts steps that score the firms' forecasts and prepare next year's demand.

#include "model/engine/AccountsSteps.h"

namespace tn::moteur::comptes {

// Not computed yet: the tables they write keep what they hold.

void ValiditePrevisions(int) {}
void DemandeAnneeSuivante(int) {}

}  // namespace tn::moteur::comptes
