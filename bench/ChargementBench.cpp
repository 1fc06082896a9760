// The speed of opening a saved game: the file of a ten-firm, ten-year game is read and every year
// is computed again from the first, as the load dialog does. Beside the time, the counters give
// what a load asks of the system, which instruction counts never show: "lectures" and "ecritures"
// (system calls a load), "noyau_ms" (processor time in the kernel) and "programme_ms" (in the
// program), each per load.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "files/Persistence.h"
#include "files/ReprisePartie.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "tests/support/AppelsSysteme.h"
#include "tests/support/VariedGame.h"

namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

void BM_ChargerEtRecalculerDixAnneesDixEntreprises(benchmark::State& state) {
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::PoserParametresPartieVariee();
  for (int a = 1; a <= tn::test::kAnneesPartieVariee; ++a) tn::test::PoserDecisionsPartieVariee(1, a);
  for (int a = 0; a <= tn::NombreAnnees; ++a) tn::OrdresEnregistres[a] = tn::AnneeSauvegardee[a] = 1;
  tn::AnneeCourante = tn::NombreAnnees;

  const fs::path dossier =
      fs::temp_directory_path() / ("tn-bench-chargement-" + std::to_string(std::random_device{}()));
  fs::create_directories(dossier);
  tn::NomFichierPartie = (dossier / "Partie").string();
  if (tn::Persistence::Instance().SauvegarderPartie() != 1) {
    state.SkipWithError("the game could not be saved");
    return;
  }
  const std::string chemin = tn::NomFichierPartie + ".STN";

  const std::optional<tn::test::AppelsSysteme> avant = tn::test::MesurerAppelsSysteme();
  for (auto _ : state) {
    if (!tn::ChargerEtRecalculer(chemin, "Partie", tn::test::kAnneesPartieVariee)) {
      state.SkipWithError("the saved game did not load");
      break;
    }
    benchmark::DoNotOptimize(tn::RESULTAT);
    benchmark::ClobberMemory();
  }
  const std::optional<tn::test::AppelsSysteme> apres = tn::test::MesurerAppelsSysteme();
  if (avant && apres && state.iterations() > 0) {
    const tn::test::AppelsSysteme cout = tn::test::Ecart(*avant, *apres);
    const double n = static_cast<double>(state.iterations());
    state.counters["lectures"] = static_cast<double>(cout.lectures) / n;
    state.counters["ecritures"] = static_cast<double>(cout.ecritures) / n;
    state.counters["noyau_ms"] = cout.noyauS * 1e3 / n;
    state.counters["programme_ms"] = cout.programmeS * 1e3 / n;
  }
  fs::remove_all(dossier);
}
BENCHMARK(BM_ChargerEtRecalculerDixAnneesDixEntreprises)->Unit(benchmark::kMillisecond);

}  // namespace TN_FICHIER
}  // namespace
