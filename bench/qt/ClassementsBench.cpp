// The speed of the rankings: every change of a slot, a weight or the years ranks the firms again
// and repaints the window. The goal is under 0.1 s with ten slots, ten firms and ten years.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QTreeWidget>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/ui/Classements.h"

namespace {
namespace TN_FICHIER {

void BM_ClassementDixSlotsDixEntreprisesDixAnnees(benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
  tn::TFClassements fenetre(nullptr);
  fenetre.show();
  for (int k = 0; k < tn::NB_SLOTS_CLASSEMENT; ++k) {
    fenetre.Arbre->setCurrentItem(fenetre.Arbre->topLevelItem(k % 5)->child(k / 5));
    fenetre.BSClick(k);
  }
  fenetre.NombreAnnees->setCurrentIndex(tn::test::kAnneesPartieVariee - 1);
  int k = 0;
  for (auto _ : state) {
    // A weight step: the ranking again, then the whole window painted.
    fenetre.UpDownClick(k % tn::NB_SLOTS_CLASSEMENT, k % 8 < 4);
    ++k;
    benchmark::DoNotOptimize(fenetre.grab());
  }
}
BENCHMARK(BM_ClassementDixSlotsDixEntreprisesDixAnnees)->Unit(benchmark::kMillisecond);

}  // namespace TN_FICHIER
}  // namespace
