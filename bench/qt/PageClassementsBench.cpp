// The speed of the printed rankings page: ten slots, ten firms and ten years ranked, the page with
// its rank chart drawn into a PDF file through the run's printer. The goal is under one second.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "model/Profil.h"
#include "platform/Imprimante.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/PageClassements.h"

namespace {
namespace TN_FICHIER {

void BM_PageClassementsDixSlotsEnPdf(benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
  tn::test::FauxDialogues dialogues;
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
  tn::Classements classements;
  for (int k = 0; k < tn::NB_SLOTS_CLASSEMENT; ++k)
    classements.CritereSlot[k] = classements.catalogue.EntreeVariable[(k * 3) % tn::NB_CRITERES_CLASSEMENT];
  classements.nombreAnnees = tn::test::kAnneesPartieVariee;
  classements.AfficherClassement();

  QTemporaryDir dossier;
  const std::string fichier = dossier.filePath(QStringLiteral("classements.pdf")).toStdString();
  tn::Printer().ForcerSortiePdf(600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  for (auto _ : state) {
    if (!tn::ImprimerClassements(classements, {311, 212}, tn::Printer(), dialogues))
      state.SkipWithError("the PDF was not written");
  }
  tn::Printer().DefinirChoixFichierPdf({});
}
BENCHMARK(BM_PageClassementsDixSlotsEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace TN_FICHIER
}  // namespace
