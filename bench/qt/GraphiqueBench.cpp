// The speed of the chart window: every change of a choice paints the whole window again, with ten
// firms over ten years, the sum and the average (goal under 0.1 s); and the chart printed on its
// page into a PDF file (goal under 1 s); and a chart of close values, whose labels crowd one another.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>
#include <string>

#include "bench/qt/JouerDixAnnees.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Imprimante.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/Graphique.h"
#include "views/ui/Graphique.h"

namespace {
namespace TN_FICHIER {

void PreparerPartie() {
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
}

void BM_GraphiqueDixEntreprisesDixAnneesSommeMoyenne(benchmark::State& state) {
  tn::test::ServicesDeTest services{"00"};
  // The amounts are drawn in the display currency: without one every amount would be 0.
  services.AjouterMonnaieDemarrage();
  PreparerPartie();
  tn::TFGraphique fenetre(nullptr);
  fenetre.show();
  fenetre.BoutonUpClick();
  fenetre.BouttonSomme->setChecked(true);
  fenetre.BouttonMoyenne->setChecked(true);
  for (auto _ : state) {
    // A change of choice: the image painted again and copied to the window.
    fenetre.RafraichirGraphique();
    benchmark::DoNotOptimize(fenetre.grab());
  }
}
BENCHMARK(BM_GraphiqueDixEntreprisesDixAnneesSommeMoyenne)->Unit(benchmark::kMillisecond);

void BM_GraphiqueBarresEnPdf(benchmark::State& state) {
  tn::test::ServicesDeTest services{"00"};
  // The amounts are drawn in the display currency: without one every amount would be 0.
  services.AjouterMonnaieDemarrage();
  PreparerPartie();
  QTemporaryDir dossier;
  const std::string fichier = dossier.filePath(QStringLiteral("graphique.pdf")).toStdString();
  tn::Printer().ForcerSortiePdf(600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  tn::Graphique graphique;
  graphique.FormCreate();
  graphique.RemplitListeVariables(0);
  graphique.ChoisirVariable(0);
  graphique.SelectionnerToutes(true);
  graphique.somme = true;
  graphique.typeGraphique = tn::GRAPHIQUE_BARRES;
  for (auto _ : state) {
    tn::DocumentGraphique document(graphique, "Ventes", "CA");
    if (!tn::ImprimerDocument(document, tn::Printer())) state.SkipWithError("the PDF was not written");
  }
  tn::Printer().DefinirChoixFichierPdf({});
}
// In instructions per page: valgrind --tool=callgrind --toggle-collect='tn::ImprimerDocument*'
// build/bench/tn_bench_qt --benchmark_filter=BarresEnPdf --benchmark_min_time=0.
BENCHMARK(BM_GraphiqueBarresEnPdf)->Unit(benchmark::kMillisecond);

// Ten firms over ten years whose values lie a few units apart, drawn on the window's off-screen
// image as the window paints it: the curves with their sum and average, then the bars with their
// sum. Most values have no room beside their own points; their placement is what this measures,
// in instructions per drawing: valgrind --tool=callgrind
// --toggle-collect='tn::Graphique::Peindre(tn::Canvas&)' build/bench/tn_bench_qt
// --benchmark_filter=ValeursProches --benchmark_min_time=0, over the iterations it reports.
void ValeursProches() {
  tn::test::JouerDixAnnees();
  for (int f = 0; f < tn::NombreEntreprises; ++f)
    for (int a = 1; a <= tn::AnneeCourante; ++a) tn::CA[f][a] = 1500.0f + 7.0f * f + 40.0f * a;
}

void BM_GraphiqueValeursProchesDixEntreprisesDixAnnees(benchmark::State& state) {
  tn::test::ServicesDeTest services{"00"};
  services.AjouterMonnaieDemarrage();
  ValeursProches();
  tn::Graphique graphique;
  graphique.FormCreate();
  graphique.RemplitListeVariables(0);
  graphique.ChoisirVariable(0);
  graphique.SelectionnerToutes(true);
  graphique.somme = true;
  graphique.moyenne = state.range(0) == tn::GRAPHIQUE_COURBES;
  graphique.typeGraphique = static_cast<int>(state.range(0));
  QImage image(graphique.largeurFenetre, graphique.hauteurFenetre, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter peintre(&image);
    tn::CanvasQt canvas(peintre, tn::POINTS_ECRAN_PAR_POUCE);
    graphique.Peindre(canvas);
  }
}
BENCHMARK(BM_GraphiqueValeursProchesDixEntreprisesDixAnnees)
    ->ArgName("type")
    ->Arg(tn::GRAPHIQUE_COURBES)
    ->Arg(tn::GRAPHIQUE_BARRES)
    ->Unit(benchmark::kMillisecond);

}  // namespace TN_FICHIER
}  // namespace
