// The speed of the simplified report: one firm's report of a game of ten firms played over ten
// years, printed to a PDF file. The goal is under one second.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/RapportSimplifie.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace {
namespace TN_FICHIER {

void BM_RapportSimplifieUneEntrepriseEnPdf(benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
  QTemporaryDir dossier;
  const std::string fichier = dossier.filePath(QStringLiteral("simplifie.pdf")).toStdString();
  tn::Printer().ForcerSortiePdf(600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  for (auto _ : state) {
    tn::Rapport rapport;
    tn::Canvas& canvas = tn::Printer().CanvasImprimante();
    canvas.police = tn::PoliceRapport();
    benchmark::DoNotOptimize(tn::DessinerRapportSimplifie(rapport, canvas, 0, true, false));
  }
  tn::Printer().DefinirChoixFichierPdf({});
}
BENCHMARK(BM_RapportSimplifieUneEntrepriseEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace TN_FICHIER
}  // namespace
