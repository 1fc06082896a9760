#pragma once
// The game the page benchmarks time: ten firms, their ten years computed, from the program's
// start-up values and the edition it is built as; another seed draws other decisions.

#include <cstdint>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "tests/support/VariedGame.h"

namespace tn::test {

inline void JouerDixAnnees(std::uint32_t graine = 1) {
  InitialiserDemarrage();
  AppliquerEdition(EDITION_CODE_CONSTRUITE, VARIANTE_SCENARIO_CONSTRUITE);
  JouerPartieVariee(graine, kAnneesPartieVariee);
}

}  // namespace tn::test
