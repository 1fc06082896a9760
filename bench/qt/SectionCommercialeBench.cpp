// The speed of the printed commercial section: the section of every firm of a game of ten firms
// played over ten years, with sub-contracting, market shares and image, printed to PDF files. The
// goal is under one second for the ten firms.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/SectionCommerciale.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace {
namespace TN_FICHIER {

void BM_SectionCommercialeDixEntreprisesEnPdf(benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
  tn::ModuleSousTraitance = 1;
  tn::autoriseSousTraitance = 1;
  tn::RapportPartsMarche = 1;
  tn::RapportPopulariteParMot = 1;
  // Long names, cut to their column on every row of the competition table.
  for (int e = 0; e < tn::NombreEntreprises; ++e)
    tn::NomEntreprise[e] = "Entreprise " + std::to_string(e + 1) + " des producteurs associés de la vallée";

  QTemporaryDir dossier;
  std::string fichier;
  tn::Printer().ForcerSortiePdf(600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  for (auto _ : state) {
    for (int e = 0; e < tn::NombreEntreprises; ++e) {
      fichier = dossier.filePath(QStringLiteral("commercial-%1.pdf").arg(e)).toStdString();
      tn::Rapport rapport;
      rapport.TitreEntete = "Rapport de fin d'année";
      tn::DocumentRapport document(rapport, e, {tn::DessinerCommercial}, "Rapport");
      if (!tn::ImprimerDocument(document, tn::Printer())) state.SkipWithError("the PDF was not written");
    }
  }
  tn::Printer().DefinirChoixFichierPdf({});
}
BENCHMARK(BM_SectionCommercialeDixEntreprisesEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace TN_FICHIER
}  // namespace
