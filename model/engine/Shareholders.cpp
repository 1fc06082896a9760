// The accounts steps of the dividends and of the shareholders' satisfaction.

#include "model/engine/AccountsSteps.h"

namespace tn::moteur::comptes {

// Not computed yet: the tables they write keep what they hold.

void VerserDividende(int, int) {}
void DividendeAttendu(int, int) {}
void ResultatMoyenMarche(int) {}
void SatisfactionActionnaires(int, int) {}

}  // namespace tn::moteur::comptes
