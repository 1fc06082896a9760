// The speed of the chart window: every change of a choice paints the whole window again, with ten
// firms over ten years, the sum and the average (goal under 0.1 s); and the chart printed on its
// page into a PDF file (goal under 1 s).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QToolButton>
#include <string>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/Graphique.h"
#include "views/ui/Graphique.h"

namespace {

void PreparerPartie() {
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
}

void BM_GraphiqueDixEntreprisesDixAnneesSommeMoyenne(benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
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
  const tn::test::ServicesDeTest services{"00"};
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
BENCHMARK(BM_GraphiqueBarresEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace
