// The speed of the commands the animator clicks in front of a class, on a game of ten firms played
// over ten years, through the real windows and their controllers: each figure is the wait of one
// command, from the click to the window it opens painted (or, for a command that opens nothing, to
// the main window painted in its new state). A message box the command ends with counts up to its
// paint; the animator's reading time does not. The goal is two frames (0.033 s) for each, the
// report preview and the order form included, the first time in a freshly started program on a
// quiet machine included, and under 0.3 s from the start of the process to the title screen and
// from the main window closed to the end of the process, also when the print server accepts and
// never answers.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Run under valgrind's callgrind (TN_INSTRUCTIONS=1), a program of its own counts the instructions
// of its wait: each stretch of the wait is written to a profile of its own, which the benchmark
// adds up. Outside valgrind the requests cost a few instructions. Callgrind instruments only the
// stretches (the program starts with it off, but for the title's count, which runs from the start):
// the start and the idle time around them, most of a measure's time, run several times faster, and
// the counts are steadier, the work of other threads slowed fifty times no longer drifting into a
// stretch (one opening: 36.2 to 37.1 M over runs instrumented throughout, 35.26 to 35.27 M so).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TN_DEBUT_COMPTE()            \
  do {                               \
    CALLGRIND_START_INSTRUMENTATION; \
    CALLGRIND_ZERO_STATS;            \
  } while (false)
#define TN_FIN_COMPTE()                      \
  do {                                       \
    CALLGRIND_DUMP_STATS_AT(kMarqueAttente); \
    CALLGRIND_STOP_INSTRUMENTATION;          \
  } while (false)
#else
#define TN_DEBUT_COMPTE() ((void)0)
#define TN_FIN_COMPTE() ((void)0)
#endif

#include "files/Persistence.h"
#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "platform/Dialogues.h"
#include "platform/Dossiers.h"
#include "platform/IconesDialogues.h"
#include "platform/Imprimante.h"
#include "platform/PreparationFenetres.h"
#include "reports/DocumentRapport.h"
#include "reports/ImpressionRapport.h"
#include "reports/ui/Rapports.h"
#include "services/ChangementLangue.h"
#include "services/DossierTravail.h"
#include "services/TnRegistry.h"
#include "setup/ui/NouvPartie.h"
#include "shell/Chargement.h"
#include "shell/ui/Charger.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/Programme.h"
#include "shell/ui/Titre.h"
#include "tests/support/OuverturesFenetres.h"
#include "tests/support/ServeurImpressionLocal.h"
#include "tests/support/ServeurMuet.h"
#include "tests/support/VariedGame.h"
#include "tests/support/qt/FakePlatform.h"
#include "tests/support/qt/ServicesDeTest.h"
#include "views/ui/Classements.h"
#include "views/ui/Graphique.h"
#include "views/ui/Synthese.h"

namespace {
namespace TN_FICHIER {

using Horloge = std::chrono::steady_clock;

// The mark of the profiles that hold a stretch of a wait, among those callgrind writes.
[[maybe_unused]] constexpr const char* kMarqueAttente = "attente";

// The animator's waiting time: it runs while the program works and stops while a window waits
// for the animator.
class Attente {
 public:
  void Demarrer() {
    Remettre();
    Reprendre();
  }
  // The same, the clock started at `debut`, already past: what the command waited for before it
  // could start (the work under way when it came) is part of its wait.
  void DemarrerDepuis(Horloge::time_point depuis) {
    Demarrer();
    debut = depuis;
  }
  // Nothing counted, the clock stopped: the next command's wait starts from zero.
  void Remettre() {
    total = {};
    totalCpu = 0;
    enCours = false;
  }
  void Reprendre() {
    // Every thread's instructions count from here (the file dialog reads its folder in a thread
    // of its own), as the processor time does.
    TN_DEBUT_COMPTE();
    debut = Horloge::now();
    debutCpu = SecondesCpu();
    enCours = true;
  }
  void Arreter() {
    if (enCours) {
      total += Horloge::now() - debut;
      totalCpu += SecondesCpu() - debutCpu;
      TN_FIN_COMPTE();
    }
    enCours = false;
  }
  double Secondes() const { return std::chrono::duration<double>(total).count(); }
  // The processor time the process (all its threads) spent meanwhile: the command's own work,
  // which the machine's load does not lengthen.
  double SecondesProcesseur() const { return totalCpu; }

 private:
  static double SecondesCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
  }

  Horloge::time_point debut;
  Horloge::duration total{};
  double debutCpu = 0;
  double totalCpu = 0;
  bool enCours = false;
};

// Answers the modal windows a command opens, in turn: each, once its pending paints are done, goes
// to the next answer with the clock stopped; an answer that lets the command go on starts the clock
// again. A window without an answer is closed.
class Modales {
 public:
  using Reponse = std::function<void(QWidget&)>;

  Modales(Attente& attente, std::vector<Reponse> reponses) : attente(attente), reponses(std::move(reponses)) {
    // Every millisecond, not at every turn of the event loop: a command that waits in a loop of its
    // own (the print system's answer) would otherwise spin on the look, and its processor time
    // would be the look's.
    minuterie.setInterval(1);
    QObject::connect(&minuterie, &QTimer::timeout, [this] { Regarder(); });
    minuterie.start();
  }

 private:
  void Regarder() {
    QWidget* fenetre = QApplication::activeModalWidget();
    if (fenetre == nullptr || !fenetre->isVisible() || fenetre->property("repondue").toBool()) return;
    const bool horsEcran = QGuiApplication::platformName() == QLatin1String("offscreen");
    // On a window system (X) the window counts up to its first paint on the screen, which the
    // server's expose brings: the wait goes on until the window is exposed, its paint done then.
    if (!horsEcran && (fenetre->windowHandle() == nullptr || !fenetre->windowHandle()->isExposed())) return;
    fenetre->setProperty("repondue", true);
    // The updates the window has asked for meanwhile are part of its first paint.
    QCoreApplication::sendPostedEvents();
    // Off screen the paint would come from the window system's queue after this look: the whole
    // window is drawn here in its place.
    if (horsEcran) benchmark::DoNotOptimize(fenetre->grab());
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
    fenetre.Controleur().OuvrirPartie();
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
    attente.Remettre();
    Modales modales(attente, {[&](QWidget& fenetre) {
                      auto& ordre = static_cast<tn::TFFOrdre&>(fenetre);
                      auto* quantite = qobject_cast<QLineEdit*>(ordre.Controle("EditQPA"));
                      quantite->selectAll();
                      QTest::keyClicks(quantite, k++ % 2 == 0 ? "1200" : "1100");
                      attente.Reprendre();
                      // Once this look is over, as a click would come.
                      QMetaObject::invokeMethod(
                          &ordre, [&ordre] { ordre.BouttonFinClick(); }, Qt::QueuedConnection);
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

// The windows the main window's buttons open.
const std::vector<std::pair<const char*, void (tn::TFMenuPrinc::*)()>>& CommandesFenetres() {
  static const std::vector<std::pair<const char*, void (tn::TFMenuPrinc::*)()>> commandes = {
      {"rapports", &tn::TFMenuPrinc::ButtonRapportsClick},
      {"synthese", &tn::TFMenuPrinc::BoutonSyntheseClick},
      {"courbes", &tn::TFMenuPrinc::BoutonCourbesClick},
      {"nuage", &tn::TFMenuPrinc::BoutonNuageClick},
      {"classements", &tn::TFMenuPrinc::ButtonClassementsClick},
      {"etudes", &tn::TFMenuPrinc::BoutonEtudesClick},
      {"ordres", &tn::TFMenuPrinc::ButtonOrdreClick}};
  return commandes;
}

// Clicks the menu entry or the button named `nom` of `fenetre`, as the animator would; false when
// the window has none.
bool Cliquer(QWidget& fenetre, std::string_view nom) {
  const QString objet = QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size()));
  if (auto* action = fenetre.findChild<QAction*>(objet)) {
    action->trigger();
    return true;
  }
  if (auto* bouton = fenetre.findChild<QAbstractButton*>(objet)) {
    bouton->click();
    return true;
  }
  std::fprintf(stderr, "%s has no menu entry or button %s\n", fenetre.metaObject()->className(),
               objet.toUtf8().constData());
  return false;
}

// The first opening of the window `ouverture` names, its clicks in turn from `depart`: the windows
// its first clicks open are answered by the next click, uncounted, and the wait counts from its
// last click to the last window painted, which is then closed.
bool OuvrirPremiereFois(QWidget& depart, const tn::test::OuvertureFenetre& ouverture, Attente& attente) {
  std::vector<Modales::Reponse> reponses;
  const std::size_t n = ouverture.clics.size();
  bool cliques = true;
  for (std::size_t k = 1; k < n; ++k)
    reponses.emplace_back(
        [&attente, &cliques, clic = ouverture.clics[k], derniere = k + 1 == n](QWidget& fenetre) {
          // From the window's own loop, once this look is over, as a click would come.
          QTimer::singleShot(0, &fenetre, [&attente, &cliques, &fenetre, clic, derniere] {
            if (derniere) attente.Demarrer();
            cliques = Cliquer(fenetre, clic) && cliques;
            fenetre.close();
          });
        });
  reponses.emplace_back(Fermer);
  Modales modales(attente, std::move(reponses));
  if (n == 1) attente.Demarrer();
  cliques = Cliquer(depart, ouverture.clics[0]) && cliques;
  attente.Arreter();
  return cliques;
}

// Each window the main window's buttons open, to its first paint, once it has been open before.
void BM_OuvrirFenetre(benchmark::State& state) {
  Lecon lecon;
  const auto& commande = CommandesFenetres()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(commande.first);
  Attente attente;
  for (auto _ : state) {
    Modales modales(attente, {Fermer});
    attente.Demarrer();
    (lecon.fenetre.*commande.second)();
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_OuvrirFenetre)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseManualTime();

// The memory the process holds from the heap, in MiB.
double MioTas() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Rounds of every window of the main window's buttons, each opened and closed, and of both PDF
// files (every firm's report printed as the report window's print command does, and one firm's
// standard report): the memory held after round 2 and after round 20, which a round that keeps
// nothing leaves as it is. With an argument k of 0 to 8, a round is only that window (0 to 6) or
// that PDF (7, 8): what each keeps.
void BM_MemoireParTours(benchmark::State& state) {
  Lecon lecon;
  tn::test::FauxDialogues dialogues;
  QTemporaryDir dossier;
  const std::string fichier = dossier.filePath(QStringLiteral("rapports.pdf")).toStdString();
  tn::Printer().ForcerSortiePdf(600);
  tn::Printer().DefinirChoixFichierPdf([&](const std::string&) { return fichier; });
  const long seul = state.range(0);
  const std::size_t fenetres = CommandesFenetres().size();
  if (seul >= 0)
    state.SetLabel(seul < static_cast<long>(fenetres)
                       ? CommandesFenetres()[static_cast<std::size_t>(seul)].first
                       : (seul == 7 ? "report set PDF" : "one report PDF"));
  Attente attente;
  const auto tour = [&] {
    for (std::size_t k = 0; k < fenetres; ++k) {
      if (seul >= 0 && static_cast<std::size_t>(seul) != k) continue;
      Modales modales(attente, {Fermer});
      (lecon.fenetre.*CommandesFenetres()[k].second)();
      Lecon::Peindre();
    }
    if (seul < 0 || seul == 7) {
      tn::ChoixImpressionRapports choix;
      choix.entreprises = tn::ChoixEntreprises::Toutes;
      tn::Rapport rapport;
      tn::ImprimerRapportsChoisis(choix, rapport, 0, tn::Printer());
    }
    if (seul < 0 || seul == 8) {
      tn::Rapport rapport;
      const std::unique_ptr<tn::Document> document = tn::DocumentRapportEntreprise(rapport, 0, false);
      tn::ImprimerDocument(*document, tn::Printer());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Lecon::Peindre();
  };
  double apres2 = 0;
  double apres20 = 0;
  for (auto _ : state) {
    for (int n = 1; n <= 20; ++n) {
      tour();
      if (n == 2) apres2 = MioTas();
    }
    apres20 = MioTas();
  }
  tn::Printer().DefinirChoixFichierPdf({});
  state.counters["Mio_tour2"] = apres2;
  state.counters["Mio_tour20"] = apres20;
  state.counters["Kio_par_tour"] = (apres20 - apres2) * 1024.0 / 18.0;
}
BENCHMARK(BM_MemoireParTours)->DenseRange(-1, 8)->Unit(benchmark::kMillisecond)->Iterations(1);

// The report window's preview of the shown firm's report, the slowest command: from the click to
// the preview's first paint, the report window opened beforehand and not counted.
Modales::Reponse ApercuRapport(Attente& attente) {
  // Clicked from the report window's own loop: the preview's loop then runs outside the look for
  // modal windows, which answers it in turn.
  return [&attente](QWidget& rapports) {
    QTimer::singleShot(0, &rapports, [&attente, &rapports] {
      attente.Reprendre();
      static_cast<tn::TFRapports&>(rapports).BoutonPreviewClick();
      rapports.close();
    });
  };
}

// The report window's print button, as its preview above: from the click to the print dialog's
// first paint.
Modales::Reponse ImpressionRapport(Attente& attente) {
  return [&attente](QWidget& rapports) {
    QTimer::singleShot(0, &rapports, [&attente, &rapports] {
      attente.Reprendre();
      static_cast<tn::TFRapports&>(rapports).ButtonImpressionClick();
      rapports.close();
    });
  };
}

void BM_OuvrirApercuRapport(benchmark::State& state) {
  Lecon lecon;
  Attente attente;
  for (auto _ : state) {
    attente.Remettre();
    Modales modales(attente, {ApercuRapport(attente), Fermer});
    lecon.fenetre.ButtonRapportsClick();
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_OuvrirApercuRapport)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Reprendre une partie": from the click to the file dialog painted on the saved games' folder,
// which holds the lesson's game; the dialog is then closed, which gives the resumption up.
void BM_OuvrirDialogueFichierPartie(benchmark::State& state) {
  Lecon lecon;
  tn::NomFichierPartie = tn::Chargement::DossierInitial() + "/lecon";
  if (tn::Persistence::Instance().SauvegarderPartie() == 0) state.SkipWithError("the game was not written");
  Attente attente;
  for (auto _ : state) {
    Modales modales(attente, {Fermer});
    attente.Demarrer();
    if (tn::ReprendrePartie(&lecon.fenetre, {})) state.SkipWithError("a game was resumed");
    state.SetIterationTime(attente.Secondes());
  }
}
BENCHMARK(BM_OuvrirDialogueFichierPartie)->Unit(benchmark::kMillisecond)->UseManualTime();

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

// The whole program in a process of its own, on the saved game `partie` resumed from the title
// screen. It says "titre" as soon as its title screen shows; then, by `mode`:
//   "titre": the animator closes the title screen, which ends the program;
//   "fenetre N": the Nth window of the table of openings (OuverturesFenetres) opened once from its
//     starting window (the title screen, or the main window on the game) once that window's idle
//     preparation is done, its wait said as "attente <s>";
//   "fenetre-tot N": the same, opened as soon as its starting window has been painted, before its
//     idle preparation has drawn anything;
//   "reglage": the print set-up opened once, its wait said as "attente <s>";
//   "apercu": the report window's preview opened once, its wait said as "attente <s>";
//   "impression": the report window's print dialog opened once from its print button, its wait
//     said as "attente <s>";
//   "fichier": "Reprendre une partie" clicked on the title screen, with `partie` in the saved games'
//     folder, its wait up to the file dialog painted said as "attente <s>"; the dialog closed, the
//     title screen is closed, which ends the program;
//   "fichier-prepare": as "fichier", clicked once the title screen has prepared the file dialog
//     from its idle time;
//   "nouvelle": "Nouvelle partie" clicked on the title screen, its wait up to the new game's file
//     dialog painted said as "attente <s>"; the dialog closed (no new game), the title screen is
//     closed, which ends the program;
//   "nouvelle-prepare": as "nouvelle", clicked once the title screen has prepared that dialog from
//     its idle time;
//   "ouverture": as "fichier", but the game chosen in the file dialog: the wait from its "Ouvrir"
//     to the main window painted on the game said as "attente <s>";
//   "ouverture-prepare": as "ouverture", clicked once the title screen has drawn ahead, from its
//     idle time, all it prepares (the dialog, then the order form's letters);
//   "tranches": the preparation the program draws while idle after its main window's first paint,
//     run to its end; the longest of its slices said as "attente <s>";
//   "clic N": « Feuilles d'ordres » clicked N ms after the main window's first paint, its wait from
//     then (the slice under way included) to the order form painted said as "attente <s>";
//   "clic-prepare N": the same, clicked N ms after the first paint and once the preparation is done;
//   "quitter": the animator quits, and the program says "fermee" once its window is closed;
//   "reglage-quitter": the print set-up, then as "quitter".
constexpr const char* kOptionProgramme = "--programme";

void DireAttente(const Attente& attente) {
  std::printf("processeur %.9f\n", attente.SecondesProcesseur());
  std::printf("attente %.9f\n", attente.Secondes());
  std::fflush(stdout);
}

int Programme(const std::string& mode, int numero, const std::string& partie) {
  tn::test::DocumentsTemporaires documents;
  tn::test::FauxDialogues dialogues;
  dialogues.Repondre({tn::Reponse::Oui});
  tn::DefinirDossierProgramme(TN_PROGRAM_DIR);
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::CreerDossierTravail();
  {
    // The language of the windows: French, or the one TN_LANGUE names ("01": English).
    tn::TNRegistry registre;
    const QByteArray langue = qgetenv("TN_LANGUE");
    registre.ajouter("Langue", langue.isEmpty() ? std::string("00") : langue.toStdString());
  }
  const tn::test::OuvertureFenetre* ouvertureTitre = nullptr;
  if ((mode == "fenetre" || mode == "fenetre-tot") &&
      tn::test::OuverturesFenetres().at(static_cast<std::size_t>(numero)).depart == tn::test::Depart::Titre)
    ouvertureTitre = &tn::test::OuverturesFenetres()[static_cast<std::size_t>(numero)];
  // The title screen prepares its file dialogs only for a saved games' folder of its own.
  if (mode == "fichier" || mode == "fichier-prepare" || mode == "ouverture" || mode == "ouverture-prepare" ||
      mode == "nouvelle" || mode == "nouvelle-prepare" || ouvertureTitre != nullptr) {
    const QString dossier = QString::fromStdString(tn::Chargement::DossierInitial());
    QFile::copy(QString::fromStdString(partie), dossier + QStringLiteral("/lecon.STN"));
  } else {
    tn::DefinirChoixFichierChargement(
        [partie](const std::string&) { return std::optional<std::string>(partie); });
  }
  // The wait of "ouverture", from the title screen's file dialog to the main window.
  auto ouverture = std::make_shared<Attente>();
  tn::DefinirAnimateurTitre([mode, ouverture, ouvertureTitre](tn::TFTitre& titre) {
    // The processor time (and instructions) from the start of the process to the title screen shown.
    if (mode == "titre") {
      TN_FIN_COMPTE();
      timespec t{};
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
      std::printf("processeur %.9f\n", static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9);
    }
    std::fputs("titre\n", stdout);
    std::fflush(stdout);
    if (ouvertureTitre != nullptr) {
      // The animator clicks on the title screen as shown: its paint is not part of the wait; "fenetre"
      // once the screen has prepared its dialogs from its idle time.
      Lecon::Peindre();
      QElapsedTimer depuis;
      depuis.start();
      while (mode == "fenetre" && !(tn::DialogueChargerPrepare() && tn::DialogueNouvellePartiePrepare()) &&
             depuis.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      Attente attente;
      const bool ouverte = OuvrirPremiereFois(titre, *ouvertureTitre, attente);
      if (ouverte) DireAttente(attente);
      titre.reject();
    } else if (mode == "fichier" || mode == "fichier-prepare" || mode == "nouvelle" ||
               mode == "nouvelle-prepare") {
      const bool nouvelle = mode == "nouvelle" || mode == "nouvelle-prepare";
      // The animator clicks on the title screen as shown: its paint is not part of the wait.
      Lecon::Peindre();
      benchmark::DoNotOptimize(titre.grab());
      // "...-prepare": once the screen has prepared the dialog from its idle time.
      QElapsedTimer depuis;
      depuis.start();
      while ((mode == "fichier-prepare" || mode == "nouvelle-prepare") &&
             !(nouvelle ? tn::DialogueNouvellePartiePrepare() : tn::DialogueChargerPrepare()) &&
             depuis.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      Attente attente;
      Modales modales(attente, {Fermer});
      attente.Demarrer();
      if (nouvelle)
        titre.BoutonNouvellePartieClick();
      else
        titre.BoutonReprisePartieClick();
      attente.Arreter();
      DireAttente(attente);
      titre.reject();
    } else if (mode == "ouverture" || mode == "ouverture-prepare") {
      Lecon::Peindre();
      benchmark::DoNotOptimize(titre.grab());
      // "ouverture-prepare": once the screen has drawn ahead, from its idle time, what it prepares.
      QElapsedTimer depuis;
      depuis.start();
      while (mode == "ouverture-prepare" && !tn::LettresFeuilleOrdrePretes() && depuis.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      // The animator reads the dialog, then chooses the game and clicks "Ouvrir": the wait starts,
      // and goes on while the title screen, under the dialog, is left for the main window.
      titre.setProperty("repondue", true);
      Modales modales(*ouverture, {[ouverture](QWidget& fenetre) {
        auto& dialogue = static_cast<QFileDialog&>(fenetre);
        dialogue.selectFile(dialogue.directory().filePath(QStringLiteral("lecon.STN")));
        ouverture->Demarrer();
        static_cast<QDialog&>(dialogue).accept();  // "Ouvrir": the file dialog checks the choice
      }});
      titre.BoutonReprisePartieClick();
    } else if (mode == "titre")
      titre.reject();
    else
      titre.BoutonReprisePartieClick();
  });
  // The longest slice of the idle preparation: its time, its processor time.
  auto plusLongue = std::make_shared<std::pair<double, double>>(0.0, 0.0);
  if (mode == "tranches") {
    auto tranche = std::make_shared<Attente>();
    tn::ObserverTranches([tranche, plusLongue](bool avant) {
      if (avant) {
        tranche->Demarrer();
        return;
      }
      tranche->Arreter();
      plusLongue->first = std::max(plusLongue->first, tranche->Secondes());
      plusLongue->second = std::max(plusLongue->second, tranche->SecondesProcesseur());
    });
  }
  tn::OptionsProgramme options;
  options.apresAffichage = [mode, numero, ouverture, plusLongue](tn::TFMenuPrinc& fenetre) {
    if (mode == "ouverture" || mode == "ouverture-prepare") {
      // The main window's first paint is part of the wait, drawn here in its place.
      QCoreApplication::sendPostedEvents();
      benchmark::DoNotOptimize(fenetre.grab());
      ouverture->Arreter();
      DireAttente(*ouverture);
      QCoreApplication::exit(0);
      return;
    }
    Lecon::Peindre();
    QElapsedTimer depuis;
    depuis.start();
    if (mode == "tranches") {
      // Under valgrind the preparation takes many times as long.
      while (!tn::PremieresFenetresPreparees() && depuis.elapsed() < 600000)
        QCoreApplication::processEvents();
      std::printf("processeur %.9f\n", plusLongue->second);
      std::printf("attente %.9f\n", tn::PremieresFenetresPreparees() ? plusLongue->first : -1.0);
      std::fflush(stdout);
      QCoreApplication::exit(0);
      return;
    }
    if (mode == "clic" || mode == "clic-prepare") {
      // The main window has appeared; the program prepares from the event loop until the click.
      const auto apparue = Horloge::now();
      while (depuis.elapsed() < numero ||
             (mode == "clic-prepare" && !tn::PremieresFenetresPreparees() && depuis.elapsed() < 600000))
        QCoreApplication::processEvents();
      auto* bouton = fenetre.findChild<QWidget*>(QStringLiteral("BoutonFeuilleOrdres"));
      Attente attente;
      Modales modales(attente, {Fermer});
      // A click at its moment waits from then for the slice under way; one once all is prepared,
      // from now.
      const auto clic = apparue + std::chrono::milliseconds(numero);
      attente.DemarrerDepuis(mode == "clic" ? std::min(Horloge::now(), clic) : Horloge::now());
      QTest::mouseClick(bouton, Qt::LeftButton);
      attente.Arreter();
      DireAttente(attente);
      QCoreApplication::exit(0);
      return;
    }
    // The orders of the game's year entered, as the animator finds the game once the teams have
    // decided: the result views and the printouts are open to a click then.
    if (mode == "fenetre" || mode == "fenetre-tot") {
      fenetre.Controleur().OrdresSaisis();
      fenetre.Rafraichir();
    }
    // The animator clicks once the program is idle: what it prepares after its first paint is done;
    // "fenetre-tot" clicks at once, before the preparation has drawn anything.
    if (mode != "fenetre-tot")
      while (!tn::PremieresFenetresPreparees() && depuis.elapsed() < 600000)
        QCoreApplication::processEvents();
    Attente attente;
    if (mode == "apercu" || mode == "impression") {
      Modales modales(attente,
                      {mode == "apercu" ? ApercuRapport(attente) : ImpressionRapport(attente), Fermer});
      fenetre.ButtonRapportsClick();
      DireAttente(attente);
      QCoreApplication::exit(0);
      return;
    }
    if (mode == "fenetre" || mode == "fenetre-tot") {
      if (OuvrirPremiereFois(fenetre, tn::test::OuverturesFenetres()[static_cast<std::size_t>(numero)],
                             attente))
        DireAttente(attente);
      QCoreApplication::exit(0);
      return;
    }
    if (mode == "reglage") {
      Modales modales(attente, {Fermer});
      attente.Demarrer();
      fenetre.MenuImpressionParametrageImprimanteClick();
      attente.Arreter();
      DireAttente(attente);
      QCoreApplication::exit(0);
      return;
    }
    if (mode == "reglage-quitter") {
      Modales modales(attente, {Fermer});
      fenetre.MenuImpressionParametrageImprimanteClick();
    }
    fenetre.QuitterClick();
    std::fputs("fermee\n", stdout);
    std::fflush(stdout);
  };
  return tn::ExecuterProgramme(options);
}

// The ten firms' game of ten years written to a file in `dossier`; its path.
QString PartieEnregistree(const QTemporaryDir& dossier, benchmark::State& state) {
  const tn::test::ServicesDeTest services{"00"};
  tn::InitialiserDemarrage();
  tn::AppliquerEdition(tn::EDITION_CODE_CONSTRUITE, tn::VARIANTE_SCENARIO_CONSTRUITE);
  tn::test::JouerPartieVariee(1, tn::test::kAnneesPartieVariee);
  tn::NomFichierPartie = dossier.filePath(QStringLiteral("lecon")).toStdString();
  if (tn::Persistence::Instance().SauvegarderPartie() == 0) state.SkipWithError("the game was not written");
  return dossier.filePath(QStringLiteral("lecon.STN"));
}

// What a run of the program in a process of its own took: from its start to the line `signal`,
// from that line to its end, and the wait it said itself; negative when it never came.
struct Deroulement {
  double jusquAuSignal = -1;
  double apresSignal = -1;
  double attente = -1;
  double processeur = -1;              // the processor time of the wait
  double instructions = -1;            // the instructions of the wait, when counted
  double instructionsPlusGrande = -1;  // those of its longest stretch
};

// Set to 1, TN_INSTRUCTIONS runs each program under valgrind's callgrind, which counts the
// instructions of its wait (every thread's): a figure the machine's load does not change, where a
// time does. The times are then valgrind's, and mean nothing. TN_PROFILS names a folder that keeps
// the profiles, one folder a run, for callgrind_annotate.
bool CompterInstructions() {
  return qEnvironmentVariable("TN_INSTRUCTIONS") == QLatin1String("1");
}

// How many times a benchmark that starts the program runs it: `n`, or TN_EXECUTIONS when it says a
// positive number (a count of instructions barely changes from one run to the next: once is enough).
int Executions(int n) {
  bool lu = false;
  const int demande = qEnvironmentVariableIntValue("TN_EXECUTIONS", &lu);
  return lu && demande > 0 ? demande : n;
}

// The instructions of the profiles callgrind wrote in `dossier` for the stretches of a wait: all
// of them, and those of the longest stretch.
std::pair<double, double> InstructionsAttente(const QString& dossier) {
  double total = -1;
  double plusGrande = -1;
  QDirIterator fichiers(dossier, QDir::Files);
  while (fichiers.hasNext()) {
    QFile profil(fichiers.next());
    if (!profil.open(QIODevice::ReadOnly)) continue;
    bool attente = false;
    while (!profil.atEnd()) {
      const QByteArray ligne = profil.readLine().trimmed();
      if (ligne.startsWith("desc: Trigger: Client Request: ")) attente = ligne.endsWith(kMarqueAttente);
      if (attente && ligne.startsWith("totals: ")) {
        total = std::max(total, 0.0) + ligne.mid(8).toDouble();
        plusGrande = std::max(plusGrande, ligne.mid(8).toDouble());
      }
    }
  }
  return {total, plusGrande};
}

Deroulement Executer(const QStringList& arguments, const QByteArray& signal,
                     const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment()) {
  Deroulement d;
  QProcess programme;
  // Each run starts from a configuration of its own, as on a machine the program has never run
  // on: Qt's file dialogs keep their history of folders there, which the first dialog reads (and
  // lists) at its opening, and which the user's own must neither give nor take.
  QTemporaryDir configuration;
  QProcessEnvironment propre = environnement;
  propre.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
  programme.setProcessEnvironment(propre);
  programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer depuisDebut;
  QElapsedTimer depuisSignal;
  const bool compter = CompterInstructions();
  QTemporaryDir temporaire;
  QString profils = temporaire.path();
  if (const QString garde = qEnvironmentVariable("TN_PROFILS"); compter && !garde.isEmpty()) {
    static int run = 0;
    profils = QDir(garde).absoluteFilePath(QString::number(++run));
    QDir().mkpath(profils);
  }
  QStringList ligneCommande = QStringList{QString::fromLatin1(kOptionProgramme)} + arguments;
  QString executable = QCoreApplication::applicationFilePath();
  if (compter) {
    ligneCommande.prepend(executable);
    if (arguments.value(0) != QLatin1String("titre"))
      ligneCommande.prepend(QStringLiteral("--instr-atstart=no"));
    ligneCommande.prepend(QStringLiteral("--callgrind-out-file=") +
                          QDir(profils).filePath(QStringLiteral("callgrind.out")));
    ligneCommande.prepend(QStringLiteral("--tool=callgrind"));
    executable = QStringLiteral("valgrind");
  }
  depuisDebut.start();
  programme.start(executable, ligneCommande);
  QByteArray lu;
  while (programme.state() != QProcess::NotRunning || programme.bytesAvailable() > 0) {
    if (programme.bytesAvailable() == 0) programme.waitForReadyRead(100);
    lu += programme.readAll();
    for (qsizetype fin = lu.indexOf('\n'); fin >= 0; fin = lu.indexOf('\n')) {
      const QByteArray ligne = lu.left(fin);
      lu.remove(0, fin + 1);
      if (ligne == signal && !depuisSignal.isValid()) {
        d.jusquAuSignal = static_cast<double>(depuisDebut.nsecsElapsed()) / 1e9;
        depuisSignal.start();
      } else if (ligne.startsWith("attente ")) {
        d.attente = ligne.mid(8).toDouble();
      } else if (ligne.startsWith("processeur ")) {
        d.processeur = ligne.mid(11).toDouble();
      }
    }
    if (depuisDebut.elapsed() > (compter ? 900000 : 60000)) {
      programme.kill();
      programme.waitForFinished();
      return d;
    }
  }
  if (depuisSignal.isValid()) d.apresSignal = static_cast<double>(depuisSignal.nsecsElapsed()) / 1e9;
  if (compter) std::tie(d.instructions, d.instructionsPlusGrande) = InstructionsAttente(profils);
  return d;
}

// The mean processor time of the runs' waits, as the counter "processeur_ms", and under
// TN_INSTRUCTIONS=1 their mean instructions, as "instructions": the work of the program, apart from
// the machine's load.
class MoyenneProcesseur {
 public:
  explicit MoyenneProcesseur(benchmark::State& state) : state(state) {}
  ~MoyenneProcesseur() {
    if (n > 0) state.counters["processeur_ms"] = total * 1e3 / n;
    if (nInstructions > 0) state.counters["instructions"] = instructions / nInstructions;
  }
  void Ajouter(const Deroulement& d) {
    if (d.processeur >= 0) {
      total += d.processeur;
      ++n;
    }
    if (d.instructions >= 0) {
      instructions += d.instructions;
      ++nInstructions;
    }
  }

 private:
  benchmark::State& state;
  double total = 0;
  int n = 0;
  double instructions = 0;
  int nInstructions = 0;
};

// From the start of the process to the title screen shown.
void BM_DemarrageJusquAuTitre(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  MoyenneProcesseur processeur(state);
  for (auto _ : state) {
    const Deroulement d = Executer({QStringLiteral("titre"), QStringLiteral("0"), partie}, "titre");
    if (d.jusquAuSignal < 0) {
      state.SkipWithError("the program never showed its title screen");
      break;
    }
    state.SetIterationTime(d.jusquAuSignal);
    processeur.Ajouter(d);
  }
}
BENCHMARK(BM_DemarrageJusquAuTitre)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(5));

// Each window of the table of openings (tests/support/OuverturesFenetres.h) opened for the first time
// in a freshly started program, once the idle preparation of its starting window is done.
void BM_PremiereOuvertureFenetre(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  const std::string_view nom = tn::test::OuverturesFenetres()[static_cast<std::size_t>(state.range(0))].nom;
  state.SetLabel(std::string(nom));
  MoyenneProcesseur processeur(state);
  for (auto _ : state) {
    const Deroulement d =
        Executer({QStringLiteral("fenetre"), QString::number(state.range(0)), partie}, "titre");
    if (d.attente < 0) {
      state.SkipWithError("the program never opened the window");
      break;
    }
    state.SetIterationTime(d.attente);
    processeur.Ajouter(d);
  }
}
BENCHMARK(BM_PremiereOuvertureFenetre)
    ->DenseRange(0, static_cast<int>(tn::test::OuverturesFenetres().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(3));

// The same first openings clicked as soon as the main window has been painted, before the
// preparation of its idle time has drawn anything: the goal is the same as once it is done.
void BM_PremiereOuvertureFenetreNonPreparee(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  const std::string_view nom = tn::test::OuverturesFenetres()[static_cast<std::size_t>(state.range(0))].nom;
  state.SetLabel(std::string(nom));
  MoyenneProcesseur processeur(state);
  for (auto _ : state) {
    const Deroulement d =
        Executer({QStringLiteral("fenetre-tot"), QString::number(state.range(0)), partie}, "titre");
    if (d.attente < 0) {
      state.SkipWithError("the program never opened the window");
      break;
    }
    state.SetIterationTime(d.attente);
    processeur.Ajouter(d);
  }
}
BENCHMARK(BM_PremiereOuvertureFenetreNonPreparee)
    ->DenseRange(0, static_cast<int>(tn::test::OuverturesFenetres().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(3));

// What the program prepares from its idle time after the main window's first paint, in a freshly
// started program: its longest slice, which is the longest a click may wait for it.
void BM_PlusLongueTranchePreparation(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  double processeur = 0;
  double instructions = 0;
  int n = 0;
  for (auto _ : state) {
    const Deroulement d = Executer({QStringLiteral("tranches"), QStringLiteral("0"), partie}, "titre");
    if (d.attente < 0) {
      state.SkipWithError("the preparation never ended");
      break;
    }
    state.SetIterationTime(d.attente);
    processeur = std::max(processeur, d.processeur);
    instructions = std::max(instructions, d.instructionsPlusGrande);
    ++n;
  }
  if (n > 0) state.counters["processeur_ms"] = processeur * 1e3;
  if (instructions > 0) state.counters["instructions"] = instructions;
}
BENCHMARK(BM_PlusLongueTranchePreparation)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(3));

// « Feuilles d'ordres » clicked in a freshly started program, 50 ms after the main window's first
// paint (argument 50), while the program prepares from its idle time, and 3 s after, the
// preparation done (argument 3000): from the click to the order form painted. The goal is the same
// wait for both.
void BM_PremierClicFeuilleOrdres(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  const bool tot = state.range(0) < 1000;
  state.SetLabel(tot ? "50 ms after the main window appeared" : "3 s after, the preparation done");
  MoyenneProcesseur processeur(state);
  for (auto _ : state) {
    const Deroulement d = Executer({tot ? QStringLiteral("clic") : QStringLiteral("clic-prepare"),
                                    QString::number(state.range(0)), partie},
                                   "titre");
    if (d.attente < 0) {
      state.SkipWithError("the program never opened the order form");
      break;
    }
    state.SetIterationTime(d.attente);
    processeur.Ajouter(d);
  }
}
BENCHMARK(BM_PremierClicFeuilleOrdres)
    ->Arg(50)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(3));

// The report window's preview opened for the first time in a freshly started program.
void BM_PremierApercuRapport(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  MoyenneProcesseur processeur(state);
  for (auto _ : state) {
    const Deroulement d = Executer({QStringLiteral("apercu"), QStringLiteral("0"), partie}, "titre");
    if (d.attente < 0) {
      state.SkipWithError("the program never opened the report preview");
      break;
    }
    state.SetIterationTime(d.attente);
    processeur.Ajouter(d);
  }
}
BENCHMARK(BM_PremierApercuRapport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Executions(3));

// The report window's print dialog opened for the first time in a freshly started program, from
// the window's print button: up to the dialog painted, the report window opened beforehand.
void BM_PremierDialogueImpression(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  MoyenneProcesseur processeur(state);
  for (auto _ : state) {
    const Deroulement d = Executer({QStringLiteral("impression"), QStringLiteral("0"), partie}, "titre");
    if (d.attente < 0) {
      state.SkipWithError("the program never opened the print dialog");
      break;
    }
    state.SetIterationTime(d.attente);
    processeur.Ajouter(d);
  }
}
BENCHMARK(BM_PremierDialogueImpression)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(3));

// A file dialog of the title screen opened for the first time in a freshly started program, up to
// its first paint: by the program's mode `aussitot` (argument 0: clicked as soon as the title screen
// shows) or `prepare` (argument 1: once the title screen has prepared the dialog from its idle
// time). The goal is the same.
void PremierDialogueTitre(benchmark::State& state, const QString& aussitot, const QString& prepare) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  const bool apres = state.range(0) == 1;
  state.SetLabel(apres ? "prepared" : "at once");
  MoyenneProcesseur processeur(state);
  for (auto _ : state) {
    const Deroulement d = Executer({apres ? prepare : aussitot, QStringLiteral("0"), partie}, "titre");
    if (d.attente < 0) {
      state.SkipWithError("the program never opened the file dialog");
      break;
    }
    state.SetIterationTime(d.attente);
    processeur.Ajouter(d);
  }
}

// "Reprendre une partie": the file dialog on the saved games' folder.
void BM_PremierDialogueFichierPartie(benchmark::State& state) {
  PremierDialogueTitre(state, QStringLiteral("fichier"), QStringLiteral("fichier-prepare"));
}
BENCHMARK(BM_PremierDialogueFichierPartie)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(3));

// "Nouvelle partie": the new game's file dialog on the saved games' folder.
void BM_PremierDialogueNouvellePartie(benchmark::State& state) {
  PremierDialogueTitre(state, QStringLiteral("nouvelle"), QStringLiteral("nouvelle-prepare"));
}
BENCHMARK(BM_PremierDialogueNouvellePartie)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(3));

// The lesson's game chosen in that first file dialog: from its "Ouvrir" to the main window painted
// on the game's last year; "Reprendre une partie" clicked at once (argument 0: the main window draws
// the order form's letters before its first paint), or once the title screen has drawn them from
// its idle time (argument 1).
void BM_OuvrirPartieDepuisDialogueFichier(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  const bool prepare = state.range(0) == 1;
  state.SetLabel(prepare ? "title screen prepared" : "at once");
  MoyenneProcesseur processeur(state);
  for (auto _ : state) {
    const Deroulement d =
        Executer({prepare ? QStringLiteral("ouverture-prepare") : QStringLiteral("ouverture"),
                  QStringLiteral("0"), partie},
                 "titre");
    if (d.attente < 0) {
      state.SkipWithError("the program never opened the game");
      break;
    }
    state.SetIterationTime(d.attente);
    processeur.Ajouter(d);
  }
}
BENCHMARK(BM_OuvrirPartieDepuisDialogueFichier)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(3));

// The print set-up opened for the first time in a freshly started program: the print system is
// asked then, and its dialog shown. With argument 0 the machine's own print system is asked (none
// at all on a machine without one); with argument 1 a local print server, which answers at once
// that it has no printer; with argument 2 a print server that accepts and never answers, where the
// click ends, once the print system's wait is given up, on the message that no printer answers.
void BM_PremierReglageImpression(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  const bool serveurLocal = state.range(0) == 1;
  const bool serveurMuet = state.range(0) == 2;
  tn::test::ServeurImpressionLocal serveur;
  tn::test::ServeurMuet muet;
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  if (serveurLocal) {
    state.SetLabel("local print server");
    environnement.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString(serveur.Adresse()));
  } else if (serveurMuet) {
    state.SetLabel("print server that never answers");
    environnement.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString(muet.Adresse()));
  }
  MoyenneProcesseur processeur(state);
  for (auto _ : state) {
    const int avant = serveur.requetes;
    const int connexionsAvant = muet.connexions;
    const Deroulement d =
        Executer({QStringLiteral("reglage"), QStringLiteral("0"), partie}, "titre", environnement);
    if (d.attente < 0) {
      state.SkipWithError("the program never opened the print set-up");
      break;
    }
    if ((serveurLocal && serveur.requetes == avant) || (serveurMuet && muet.connexions == connexionsAvant)) {
      state.SkipWithError("the print server was never asked: the figure is not its");
      break;
    }
    state.SetIterationTime(d.attente);
    processeur.Ajouter(d);
  }
}
BENCHMARK(BM_PremierReglageImpression)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(3));

// From the main window closed as the animator quits to the end of the process; with argument 1,
// the print server accepts and never answers, and the print set-up has asked it before the quit.
void BM_QuitterJusquALaFinDuProcessus(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString partie = PartieEnregistree(dossier, state);
  const bool serveurMuet = state.range(0) == 1;
  tn::test::ServeurMuet serveur;
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  if (serveurMuet) {
    state.SetLabel("print server that never answers");
    environnement.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString(serveur.Adresse()));
  }
  const QString mode = serveurMuet ? QStringLiteral("reglage-quitter") : QStringLiteral("quitter");
  for (auto _ : state) {
    const int avant = serveur.connexions;
    const Deroulement d = Executer({mode, QStringLiteral("0"), partie}, "fermee", environnement);
    if (d.apresSignal < 0) {
      state.SkipWithError("the program never closed its main window");
      break;
    }
    // Unasked, the server would leave the quit nothing to wait for: the case would measure the
    // plain quit.
    if (serveurMuet && serveur.connexions == avant) {
      state.SkipWithError("the print server was never asked before the quit");
      break;
    }
    state.SetIterationTime(d.apresSignal);
  }
}
BENCHMARK(BM_QuitterJusquALaFinDuProcessus)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Executions(5));

}  // namespace TN_FICHIER
}  // namespace

// The printer and the windows need the application object; they draw off screen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The program's icons in its file dialogs, as the program installs them.
  tn::InstallerIconesDialogues();
  if (argc == 5 && std::string(argv[1]) == TN_FICHIER::kOptionProgramme)
    return tn::TerminerProcessus(TN_FICHIER::Programme(argv[2], std::atoi(argv[3]), argv[4]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#undef TN_DEBUT_COMPTE
#undef TN_FIN_COMPTE
