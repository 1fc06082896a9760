// The speed of the synthesis on a game of ten firms played over ten years: the window built, shown
// and painted on its first page (the cells of a page are made when the page is first shown), then
// the same with each of its four pages shown and painted in turn, which makes all 418 cells; and
// the synthesis printed into a PDF file. The goal is under one second for each.

#include <benchmark/benchmark.h>

#include <QTabWidget>
#include <QTemporaryDir>
#include <string>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "services/GestionnaireMonnaie.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/ImpressionSynthese.h"
#include "views/ui/Synthese.h"

namespace {
namespace TN_FICHIER {

void PartieDixEntreprises() {
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
}

void BM_FenetreSyntheseDixEntreprises(benchmark::State& state) {
  tn::test::ServicesDeTest services{"00"};
  services.AjouterMonnaieDemarrage();
  PartieDixEntreprises();
  for (auto _ : state) {
    tn::TFSynthese fenetre(nullptr);
    fenetre.show();
    benchmark::DoNotOptimize(fenetre.grab());
  }
}
BENCHMARK(BM_FenetreSyntheseDixEntreprises)->Unit(benchmark::kMillisecond);

void BM_FenetreSyntheseDixEntreprisesQuatrePages(benchmark::State& state) {
  tn::test::ServicesDeTest services{"00"};
  services.AjouterMonnaieDemarrage();
  PartieDixEntreprises();
  for (auto _ : state) {
    tn::TFSynthese fenetre(nullptr);
    fenetre.show();
    for (int page = 0; page < tn::NB_PAGES_SYNTHESE; ++page) {
      fenetre.Page->setCurrentIndex(page);
      benchmark::DoNotOptimize(fenetre.grab());
    }
  }
}
BENCHMARK(BM_FenetreSyntheseDixEntreprisesQuatrePages)->Unit(benchmark::kMillisecond);

void BM_ImpressionSyntheseDixEntreprisesEnPdf(benchmark::State& state) {
  tn::test::ServicesDeTest services{"00"};
  services.AjouterMonnaieDemarrage();
  PartieDixEntreprises();
  QTemporaryDir dossier;
  const std::string fichier = dossier.filePath(QStringLiteral("synthese.pdf")).toStdString();
  tn::Printer().ForcerSortiePdf(600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  for (auto _ : state) {
    tn::DocumentSynthese document(tn::Monnaies());
    if (!tn::ImprimerDocument(document, tn::Printer())) state.SkipWithError("the PDF was not written");
  }
  tn::Printer().DefinirChoixFichierPdf({});
}
BENCHMARK(BM_ImpressionSyntheseDixEntreprisesEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace TN_FICHIER
}  // namespace
