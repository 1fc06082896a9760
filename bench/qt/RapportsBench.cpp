// The speed of the printed report, on a game of ten firms played over ten years: the
// human-resources and technical sections of every firm printed to PDF files (the goal is under one
// second for the ten firms), one firm's whole standard report built and printed to a PDF file, and
// every firm's standard report printed as the report window's print command does (the goal is under
// 0.15 s for the ten firms).

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/qt/JouerDixAnnees.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "platform/CanvasQt.h"
#include "platform/Imprimante.h"
#include "reports/DocumentRapport.h"
#include "reports/ImpressionRapport.h"
#include "reports/SectionRH.h"
#include "reports/SectionTechnique.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"

namespace {
namespace TN_FICHIER {

// The report window has painted its report on the screen before its print command is given: the
// font database is built and the report's fonts are loaded, as they are in the program then.
void RapportDejaAffiche() {
  QImage ecran(1, 1, QImage::Format_RGB32);
  QPainter peintre(&ecran);
  tn::CanvasQt canvas(peintre);
  canvas.police = tn::PoliceRapport();
  canvas.LargeurTexte("Rapport de fin d'année");
  canvas.police.style = tn::STYLE_GRAS;
  canvas.LargeurTexte("Rapport de fin d'année");
}

void BM_SectionsRHTechniqueDixEntreprisesEnPdf(benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
  tn::test::JouerDixAnnees();
  tn::RapportRHClimatSocialDetaille = 1;
  tn::RapportAfficherScientifique = 1;

  QTemporaryDir dossier;
  std::string fichier;
  tn::Printer().ForcerSortiePdf(600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  for (auto _ : state) {
    for (int e = 0; e < tn::NombreEntreprises; ++e) {
      fichier = dossier.filePath(QStringLiteral("rapport-%1.pdf").arg(e)).toStdString();
      tn::Rapport rapport;
      rapport.TitreEntete = "Rapport de fin d'année";
      tn::DocumentRapport document(rapport, e, {tn::DessinerRH, tn::DessinerTechnique}, "Rapport");
      if (!tn::ImprimerDocument(document, tn::Printer())) state.SkipWithError("the PDF was not written");
    }
  }
  tn::Printer().DefinirChoixFichierPdf({});
}
BENCHMARK(BM_SectionsRHTechniqueDixEntreprisesEnPdf)->Unit(benchmark::kMillisecond);

// One firm's standard report: its pages laid out from the year's results and drawn into a PDF file.
void BM_RapportStandardUneEntrepriseEnPdf(benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
  tn::test::JouerDixAnnees();
  QTemporaryDir dossier;
  const std::string fichier = dossier.filePath(QStringLiteral("rapport.pdf")).toStdString();
  tn::Printer().ForcerSortiePdf(600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  for (auto _ : state) {
    tn::Rapport rapport;
    const std::unique_ptr<tn::Document> document = tn::DocumentRapportEntreprise(rapport, 0, false);
    if (!tn::ImprimerDocument(*document, tn::Printer())) state.SkipWithError("the PDF was not written");
  }
  tn::Printer().DefinirChoixFichierPdf({});
}
BENCHMARK(BM_RapportStandardUneEntrepriseEnPdf)->Unit(benchmark::kMillisecond);

// The ten firms' standard reports, each a job of its own, into one PDF file, then the message that
// says so (answered at once): the report window's print command with every firm chosen. The file's
// size is counted, as what the PDF writer compresses grows with it; TN_PDF_RAPPORTS=<path> writes
// the file there, to compare it with the file of another build. The set is printed in French at
// 600 dpi; TN_PDF_LANGUE=01 prints it in English, and TN_PDF_RESOLUTION=1200 at the resolution of
// the program's own PDF files; TN_PDF_GRAINE=<n> on another game of ten firms over ten years, its
// decisions drawn from the seed n (1: the benchmarks' game). The report window has shown the report
// first.
void BM_RapportsDixEntreprisesEnPdf(benchmark::State& state) {
  const char* langue = std::getenv("TN_PDF_LANGUE");
  const tn::test::ServicesDeTest services{langue != nullptr && *langue != '\0' ? langue : "00"};
  tn::test::FauxDialogues dialogues;
  const char* graine = std::getenv("TN_PDF_GRAINE");
  tn::test::JouerDixAnnees(
      graine != nullptr && std::atoi(graine) > 0 ? static_cast<std::uint32_t>(std::atoi(graine)) : 1);
  QTemporaryDir dossier;
  const char* garde = std::getenv("TN_PDF_RAPPORTS");
  const std::string fichier = garde != nullptr && *garde != '\0'
                                  ? std::string(garde)
                                  : dossier.filePath(QStringLiteral("rapports.pdf")).toStdString();
  const char* resolution = std::getenv("TN_PDF_RESOLUTION");
  tn::Printer().ForcerSortiePdf(resolution != nullptr && std::atoi(resolution) > 0 ? std::atoi(resolution)
                                                                                   : 600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  tn::ChoixImpressionRapports choix;
  choix.entreprises = tn::ChoixEntreprises::Toutes;
  RapportDejaAffiche();
  for (auto _ : state) {
    tn::Rapport rapport;
    dialogues.demandes.clear();
    tn::ImprimerRapportsChoisis(choix, rapport, 0, tn::Printer());
    if (dialogues.demandes.size() != 1 || dialogues.demandes[0].icone != tn::Icone::Information)
      state.SkipWithError("the reports were not printed");
  }
  tn::Printer().DefinirChoixFichierPdf({});
  state.counters["octets"] = static_cast<double>(QFileInfo(QString::fromStdString(fichier)).size());
}
BENCHMARK(BM_RapportsDixEntreprisesEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace TN_FICHIER
}  // namespace
