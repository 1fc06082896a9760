// The speed of the commands the animator clicks in front of a class, on a game of ten firms played
// over ten years, through the real windows and their controllers: each figure runs from the
// command to the window it opens painted (or, for a command that opens nothing, to the main
// window painted in its new state). A message box the command ends with counts up to its paint;
// the animator's reading time does not. The goal is under 0.1 s for each, and under 0.3 s from
// the main window closed to the end of the process.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "services/ChangementLangue.h"
#include "services/DossierTravail.h"
#include "services/TnRegistry.h"
#include "shell/Chargement.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Programme.h"
#include "shell/ui/Titre.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/ui/Classements.h"
#include "views/ui/Graphique.h"
#include "views/ui/Synthese.h"

namespace {

using Horloge = std::chrono::steady_clock;

// The animator's waiting time: it runs while the program works and stops while a window waits
// for the animator.
class Attente {
 public:
  void Demarrer() {
    total = {};
    Reprendre();
  }
  void Reprendre() {
    debut = Horloge::now();
    enCours = true;
  }
  void Arreter() {
    if (enCours) total += Horloge::now() - debut;
    enCours = false;
  }
  double Secondes() const { return std::chrono::duration<double>(total).count(); }

 private:
  Horloge::time_point debut;
  Horloge::duration total{};
  bool enCours = false;
};

// Answers the modal windows a command opens, in turn: each, once its pending paints are done, goes
// to the next answer with the clock stopped; an answer that lets the command go on starts the clock
// again. A window without an answer is closed.
class Modales {
 public:
  using Reponse = std::function<void(QWidget&)>;

  Modales(Attente& attente, std::vector<Reponse> reponses) : attente(attente), reponses(std::move(reponses)) {
    minuterie.setInterval(0);
    QObject::connect(&minuterie, &QTimer::timeout, [this] { Regarder(); });
    minuterie.start();
  }

 private:
  void Regarder() {
    QWidget* fenetre = QApplication::activeModalWidget();
    if (fenetre == nullptr || !fenetre->isVisible() || fenetre->property("repondue").toBool()) return;
    fenetre->setProperty("repondue", true);
    // The window's first paint is part of the wait. Off screen it would come from the window
    // system's queue after this look: the whole window is drawn here in its place.
    QCoreApplication::sendPostedEvents();
    benchmark::DoNotOptimize(fenetre->grab());
    attente.Arreter();
    if (suivante < reponses.size())
      reponses[suivante++](*fenetre);
    else
      fenetre->close();
  }

  Attente& attente;
  std::vector<Reponse> reponses;
  std::size_t suivante = 0;
  QTimer minuterie;
};

void Fermer(QWidget& fenetre) {
  fenetre.close();
}

// The ten firms' game played over its ten years, open in the main window on its last year, as the
// animator finds it after loading it. The pictures and texts are the program's own.
class Lecon {
 public:
  Lecon() {
    tn::DefinirDossierProgramme(TN_PROGRAM_DIR);
    services.AjouterMonnaieDemarrage();
    tn::InitialiserDemarrage();
    tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
    tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
    tn::NomFichierPartie = dossier.filePath(QStringLiteral("lecon")).toStdString();
    tn::CreerDossierTravail();
    fenetre.Controleur().EtatPartieInitialisee();
    fenetre.show();
    Peindre();
  }

  static void Peindre() { QCoreApplication::processEvents(); }

  tn::test::DocumentsTemporaires documents;
  tn::test::ServicesDeTest services{"00"};
  QTemporaryDir dossier;
  tn::TFMenuPrinc fenetre;
};

void BM_OuvrirFeuilleOrdres(benchmark::State& state) {
  Lecon lecon;
  Attente attente;
  for (auto _ : state) {
    Modales modales(attente, {Fermer});
    attente.Demarrer();
    lecon.fenetre.ButtonOrdreClick();
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_OuvrirFeuilleOrdres)->Unit(benchmark::kMillisecond)->UseManualTime();

// A quantity typed on the first firm's sheet, then "Fin de saisie": the sheet checked and stored,
// the year computed again and the main window showing the computed year.
void BM_FinDeSaisieJusquALAnneeCalculee(benchmark::State& state) {
  Lecon lecon;
  Attente attente;
  int k = 0;
  for (auto _ : state) {
    Modales modales(attente, {[&](QWidget& fenetre) {
                      auto& ordre = static_cast<tn::TFFOrdre&>(fenetre);
                      auto* quantite = qobject_cast<QLineEdit*>(ordre.Controle("EditQPA"));
                      quantite->selectAll();
                      QTest::keyClicks(quantite, k++ % 2 == 0 ? "1200" : "1100");
                      attente.Reprendre();
                      ordre.BouttonFinClick();
                    }});
    lecon.fenetre.ButtonOrdreClick();
    Lecon::Peindre();
    attente.Arreter();
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_FinDeSaisieJusquALAnneeCalculee)->Unit(benchmark::kMillisecond)->UseManualTime();

// The game written to its file, then the message that says so, then the main window without the
// save's red frame.
void BM_Sauvegarder(benchmark::State& state) {
  Lecon lecon;
  Attente attente;
  for (auto _ : state) {
    lecon.fenetre.Controleur().OrdresSaisis();
    lecon.fenetre.Rafraichir();
    Lecon::Peindre();
    Modales modales(attente, {[&](QWidget& message) {
                      message.close();
                      attente.Reprendre();
                    }});
    attente.Demarrer();
    lecon.fenetre.ButtonSauvegardeClick();
    Lecon::Peindre();
    attente.Arreter();
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_Sauvegarder)->Unit(benchmark::kMillisecond)->UseManualTime();

// Each window the main window's buttons open, to its first paint.
void BM_OuvrirFenetre(benchmark::State& state) {
  Lecon lecon;
  const std::vector<std::pair<const char*, void (tn::TFMenuPrinc::*)()>> commandes = {
      {"rapports", &tn::TFMenuPrinc::ButtonRapportsClick},
      {"synthese", &tn::TFMenuPrinc::BoutonSyntheseClick},
      {"courbes", &tn::TFMenuPrinc::BoutonCourbesClick},
      {"nuage", &tn::TFMenuPrinc::BoutonNuageClick},
      {"classements", &tn::TFMenuPrinc::ButtonClassementsClick},
      {"etudes", &tn::TFMenuPrinc::BoutonEtudesClick}};
  const auto& commande = commandes[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(commande.first);
  Attente attente;
  for (auto _ : state) {
    Modales modales(attente, {Fermer});
    attente.Demarrer();
    (lecon.fenetre.*commande.second)();
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_OuvrirFenetre)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseManualTime();

// The rankings with a criterion in each of their ten slots, shown.
class ClassementsRemplis {
 public:
  ClassementsRemplis() {
    fenetre.show();
    for (int k = 0; k < tn::NB_SLOTS_CLASSEMENT; ++k) {
      fenetre.Arbre->setCurrentItem(fenetre.Arbre->topLevelItem(k % 5)->child(k / 5));
      fenetre.BSClick(k);
    }
    Lecon::Peindre();
  }
  tn::TFClassements fenetre{nullptr};
};

void BM_OuvrirApercuClassements(benchmark::State& state) {
  Lecon lecon;
  ClassementsRemplis classements;
  Attente attente;
  for (auto _ : state) {
    Modales modales(attente, {Fermer});
    attente.Demarrer();
    classements.fenetre.PreviewClick();
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_OuvrirApercuClassements)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OuvrirApercuCourbes(benchmark::State& state) {
  Lecon lecon;
  tn::TFGraphique courbes(nullptr);
  courbes.show();
  Lecon::Peindre();
  Attente attente;
  for (auto _ : state) {
    Modales modales(attente, {Fermer});
    attente.Demarrer();
    courbes.BoutonPreviewClick();
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_OuvrirApercuCourbes)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OuvrirTableauCritere(benchmark::State& state) {
  Lecon lecon;
  ClassementsRemplis classements;
  Attente attente;
  for (auto _ : state) {
    Modales modales(attente, {Fermer});
    attente.Demarrer();
    classements.fenetre.TableauCritere(0);
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_OuvrirTableauCritere)->Unit(benchmark::kMillisecond)->UseManualTime();

// French to English and back, with the main window and the synthesis open: both painted again in
// the new language.
void BM_ChangerLangue(benchmark::State& state) {
  Lecon lecon;
  tn::TFSynthese synthese(nullptr);
  synthese.show();
  Lecon::Peindre();
  int k = 0;
  for (auto _ : state) {
    tn::AppliquerLangue(k++ % 2 == 0 ? "01" : "00");
    Lecon::Peindre();
  }
}
BENCHMARK(BM_ChangerLangue)->Unit(benchmark::kMillisecond);

// The whole program in a process of its own, which resumes the saved game from the title screen,
// shows the main window and closes it as the animator quits; it says when the window is closed,
// and the figure runs from there to the end of the process.
constexpr const char* kOptionQuitter = "--programme-qui-quitte";

int ProgrammeQuiQuitte(const std::string& partie) {
  tn::test::DocumentsTemporaires documents;
  tn::test::FauxDialogues dialogues;
  dialogues.Repondre({tn::Reponse::Oui});
  tn::DefinirDossierProgramme(TN_PROGRAM_DIR);
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::CreerDossierTravail();
  {
    tn::TNRegistry registre;
    registre.ajouter("Langue", "00");
  }
  tn::DefinirChoixFichierChargement(
      [partie](const std::string&) { return std::optional<std::string>(partie); });
  tn::DefinirAnimateurTitre([](tn::TFTitre& titre) { titre.BoutonReprisePartieClick(); });
  tn::OptionsProgramme options;
  options.apresAffichage = [](tn::TFMenuPrinc& fenetre) {
    fenetre.QuitterClick();
    std::fputs("fermee\n", stdout);
    std::fflush(stdout);
  };
  return tn::ExecuterProgramme(options);
}

void BM_QuitterJusquALaFinDuProcessus(benchmark::State& state) {
  QTemporaryDir dossier;
  {
    const tn::test::ServicesDeTest services{"00"};
    tn::InitialiserDemarrage();
    tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
    tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
    tn::NomFichierPartie = dossier.filePath(QStringLiteral("lecon")).toStdString();
    if (tn::Persistence::Instance().SauvegarderPartie() == 0) state.SkipWithError("the game was not written");
  }
  const QString partie = dossier.filePath(QStringLiteral("lecon.STN"));
  for (auto _ : state) {
    QProcess programme;
    programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programme.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kOptionQuitter), partie});
    QElapsedTimer depuisFermeture;
    while (programme.state() != QProcess::NotRunning && !depuisFermeture.isValid()) {
      programme.waitForReadyRead(10000);
      if (programme.readAll().contains("fermee")) depuisFermeture.start();
    }
    programme.waitForFinished(30000);
    if (!depuisFermeture.isValid()) {
      state.SkipWithError("the program never showed its main window");
      break;
    }
    state.SetIterationTime(static_cast<double>(depuisFermeture.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(BM_QuitterJusquALaFinDuProcessus)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

// The printer and the windows need the application object; they draw off screen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc == 3 && std::string(argv[1]) == kOptionQuitter) return ProgrammeQuiQuitte(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
