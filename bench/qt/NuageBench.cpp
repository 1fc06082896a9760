// The speed of the scatter plot on a game of ten firms played over ten years: the page printed
// into a PDF file (the goal is under one second) and the window painted again after a change of
// selection (the goal is under 0.1 s).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "bench/qt/JouerDixAnnees.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/Nuage.h"
#include "views/ui/Nuage.h"

namespace {
namespace TN_FICHIER {

void BM_NuagePageEnPdf(benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
  tn::test::FauxDialogues dialogues;
  tn::test::JouerDixAnnees();
  QTemporaryDir dossier;
  const std::string fichier = dossier.filePath(QStringLiteral("nuage.pdf")).toStdString();
  tn::Printer().ForcerSortiePdf(600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  tn::Nuage nuage;
  const tn::TailleVue fenetre = tn::TailleExterieureVue(tn::LARGEUR_CLIENT_NUAGE, tn::HAUTEUR_CLIENT_NUAGE);
  for (auto _ : state) {
    if (!tn::ImprimerNuage(nuage, fenetre, tn::Printer(), dialogues))
      state.SkipWithError("the PDF was not written");
  }
  tn::Printer().DefinirChoixFichierPdf({});
}
BENCHMARK(BM_NuagePageEnPdf)->Unit(benchmark::kMillisecond);

void BM_NuageRepeint(benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
  tn::test::JouerDixAnnees();
  tn::TFNuage fenetre(nullptr);
  fenetre.show();
  int k = 0;
  for (auto _ : state) {
    // A firm hidden or shown again: the series chosen again, then the whole window painted.
    fenetre.BasculerEntreprise(1 + k % tn::NombreEntreprises);
    ++k;
    benchmark::DoNotOptimize(fenetre.grab());
  }
}
BENCHMARK(BM_NuageRepeint)->Unit(benchmark::kMillisecond);

}  // namespace TN_FICHIER
}  // namespace
