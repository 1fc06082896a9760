// The speed of the engine: a load or a parameter change replays every year of the game.

#include <benchmark/benchmark.h>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"
#include "tests/support/VariedGame.h"

namespace {
namespace TN_FICHIER {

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

// Every year of the varied game reduced to the firms and years of the arguments, computed in order
// as a load computes them: a small game pays what a year costs whatever the game's size, and a
// speed goal holds on every size a teacher plays (2, 5 and 10 firms over 1, 5 and 10 years).
void BM_CalculerPartie(benchmark::State& state) {
  const int firmes = static_cast<int>(state.range(0));
  const int annees = static_cast<int>(state.range(1));
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::PoserParametresPartieVariee();
  for (int a = 1; a <= tn::test::kAnneesPartieVariee; ++a) tn::test::PoserDecisionsPartieVariee(1, a);
  tn::NombreEntreprises = firmes;
  tn::NombreAnnees = annees;

  for (auto _ : state) {
    for (int a = 1; a <= annees; ++a) {
      tn::AnneeCourante = a;
      tn::CalculerAnnee();
    }
    benchmark::DoNotOptimize(tn::RESULTAT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalculerPartie)
    ->ArgNames({"firmes", "annees"})
    ->ArgsProduct({{2, 5, 10}, {1, 5, 10}})
    ->Unit(benchmark::kMicrosecond);

// The same game where every firm buys, in its first year, the machines of each kind that the
// argument counts (2e9, or a damaged file's 3.4e38) and hires workers enough to staff them all:
// the staffing of the machines costs what a small park costs.
void BM_CalculerDixAnneesParcImmense(benchmark::State& state) {
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::PoserParametresPartieVariee();
  for (int a = 1; a <= tn::test::kAnneesPartieVariee; ++a) tn::test::PoserDecisionsPartieVariee(1, a);
  const float machines = state.range(0) == 0 ? 2.0e9f : 3.4e38f;
  for (int i = 0; i < tn::test::kFirmesPartieVariee; ++i) {
    tn::ACHAT_CLA[i][1] = machines;
    tn::ACHAT_MOD[i][1] = machines;
    tn::EMB[i][1] = 1.0e30f;
  }

  for (auto _ : state) {
    for (int a = 1; a <= tn::test::kAnneesPartieVariee; ++a) {
      tn::AnneeCourante = a;
      tn::CalculerAnnee();
    }
    benchmark::DoNotOptimize(tn::QPMAXOUVRIERS);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalculerDixAnneesParcImmense)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The production stage of one firm whose park is one run of as many equal machines as the argument
// says, with workers enough for all: the staffing's cost by the length of a run, on both sides of
// the length from which it looks for stretches of machines it can add at once.
void BM_ProductionUneSerieDeMachines(benchmark::State& state) {
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  constexpr int a = 2;
  tn::NombreEntreprises = 1;
  tn::AnneeCourante = a;
  tn::QMAXSOP = 1000.0f;
  tn::RendementMachinesModernesParAge[0] = 7.0f;  // 1000 / 7 workers on each machine
  tn::RendementDesOuvriers[0][a] = 1.0f;
  tn::QPMAXUP[0][a] = 1.0e30f;
  tn::NOMBREDOUVRIER[0][a] = 1.0e30f;
  tn::MACHINESMODERNESDAGENU[0][a][0] = static_cast<float>(state.range(0));
  tn::PARCMACHINEMODERNE[0][a] = static_cast<float>(state.range(0));

  for (auto _ : state) {
    tn::moteur::Production();
    benchmark::DoNotOptimize(tn::QPMAXOUVRIERS);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ProductionUneSerieDeMachines)->RangeMultiplier(2)->Range(1, 1 << 12)->Arg(2000000000);

}  // namespace TN_FICHIER
}  // namespace
