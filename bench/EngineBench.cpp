// The speed of the engine: a load or a parameter change replays every year of the game.

#include <benchmark/benchmark.h>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "tests/support/VariedGame.h"

namespace {

// All ten years of a game of ten firms, computed in order as a load computes them.
void BM_CalculerDixAnneesDixEntreprises(benchmark::State& state) {
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::PoserParametresPartieVariee();
  for (int a = 1; a <= tn::test::kAnneesPartieVariee; ++a) tn::test::PoserDecisionsPartieVariee(1, a);

  for (auto _ : state) {
    for (int a = 1; a <= tn::test::kAnneesPartieVariee; ++a) {
      tn::AnneeCourante = a;
      tn::CalculerAnnee();
    }
    benchmark::DoNotOptimize(tn::RESULTAT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalculerDixAnneesDixEntreprises)->Unit(benchmark::kMicrosecond);

}  // namespace
