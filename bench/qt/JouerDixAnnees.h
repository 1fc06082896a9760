#pragma once
// The game the page benchmarks time: ten firms, their ten years computed, from the program's
// start-up values and the edition it is built as.

#include "model/Defaults.h"
#include "model/Edition.h"
#include "tests/support/VariedGame.h"

namespace tn::test {

inline void JouerDixAnnees() {
  InitialiserDemarrage();
  AppliquerEdition(EDITION_CODE_CONSTRUITE, VARIANTE_SCENARIO_CONSTRUITE);
  JouerPartieVariee(1, kAnneesPartieVariee);
}

}  // namespace tn::test
