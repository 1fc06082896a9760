#include "shell/ui/Programme.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "platform/Dialogues.h"
#include "platform/IconePreparee.h"
#include "platform/IconesDialogues.h"
#include "platform/Imprimante.h"
#include "platform/LecteurEcran.h"
#include "platform/PreparationFenetres.h"
#include "platform/VerrouFichier.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/Langue.h"
#include "setup/ui/PrintPreviewParametre.h"
#include "shell/Demarrage.h"
#include "shell/ui/About.h"
#include "shell/ui/CreationWebModule.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/WaitDialog.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The print system is waited for under the program's wait panel, over the window that prints.
void PanneauAttenteImpression(bool montrer) {
  static QPointer<TFWaitDialog> panneau;
  delete panneau.data();
  if (!montrer) return;
  QWidget* proprietaire = QApplication::activeModalWidget();
  if (proprietaire == nullptr) proprietaire = QApplication::activeWindow();
  panneau = new TFWaitDialog(proprietaire);
  panneau->ProgressBar->setRange(0, 0);  // no steps to count: the bar only shows the wait goes on
  panneau->show();
  panneau->repaint();
}

// Work of the start that no first paint shows, done once the run's first window (the title screen,
// or the choice of a language before it) has been painted, after that paint has reached the screen;
// or at the latest when Terminer is called, whichever comes first.
class TravailApresPremierePeinture : public QObject {
 public:
  explicit TravailApresPremierePeinture(std::function<void()> travail_) : travail(std::move(travail_)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TravailApresPremierePeinture() override { QCoreApplication::instance()->removeEventFilter(this); }
  TravailApresPremierePeinture(const TravailApresPremierePeinture&) = delete;
  TravailApresPremierePeinture& operator=(const TravailApresPremierePeinture&) = delete;

  void Terminer() {
    QCoreApplication::instance()->removeEventFilter(this);
    if (!travail) return;
    const std::function<void()> faire = std::move(travail);
    travail = nullptr;
    faire();
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::Paint && objet->isWidgetType() &&
        static_cast<QWidget*>(objet)->isWindow()) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { Terminer(); });
    }
    return false;
  }

 private:
  std::function<void()> travail;
};

// Every window of the run fitted to its screen's work area as it first shows, until the run ends.
class AjustementEcranDuLancement {
 public:
  AjustementEcranDuLancement() { InstallerAjustementEcran(); }
  ~AjustementEcranDuLancement() { RetirerAjustementEcran(); }
  AjustementEcranDuLancement(const AjustementEcranDuLancement&) = delete;
  AjustementEcranDuLancement& operator=(const AjustementEcranDuLancement&) = delete;
};

}  // namespace TN_FICHIER
}  // namespace

int ExecuterProgramme(const OptionsProgramme& options) {
  QApplication::setApplicationName(QStringLiteral("Tarnelio"));
  InstallerIconesDialogues();
  const InterfacesEnAttenteDuLecteur interfacesEnAttente;
  TN_FICHIER::TravailApresPremierePeinture travailApresPremierePeinture([] {
    // Every window carries the program's icon itself: panels that do not look the window up in the
    // menu entries would show a generic one. Given to the windows shown so far once the first has
    // been painted, which it never holds; the sizes the window system takes were drawn when the
    // program was built.
    QApplication::setWindowIcon(
        IconePreparee(QStringLiteral(":/icones/tarnelio.svg"), QStringLiteral("tarnelio")));
    PreparerIconesDialogues();
  });
  try {
    InitialiserDemarrage();
    InstallerPagesParametres();
    const TN_FICHIER::AjustementEcranDuLancement ajustementEcran;
    Printer().DefinirAttente(TN_FICHIER::PanneauAttenteImpression);
    ActionsDemarrage actions;
    actions.choisirLangue = [] { return AfficherLangue(nullptr, false); };
    actions.creerModuleWeb = [] { CreerWebModule(); };
    actions.tailleEcran = [](int& largeur, int& hauteur, double& echelle) {
      const QScreen* ecran = QGuiApplication::primaryScreen();
      largeur = ecran != nullptr ? ecran->size().width() : 0;
      hauteur = ecran != nullptr ? ecran->size().height() : 0;
      echelle = ecran != nullptr ? ecran->devicePixelRatio() : 1;
    };
    const std::optional<std::string> optionMonnaie = Demarrer(actions);

    // The title screen comes first, over no window: the main window, with its menus, pictures and
    // loading dialog, is built only once a game stands in memory, so that the start is not held by
    // a window nobody sees yet.
    QPointer<TFMenuPrinc> fenetre;
    const bool partieOuverte = optionMonnaie.has_value() && OuvrirPartieParTitre(nullptr);
    // A title screen left before its first paint (a game chosen at once) still gives the main
    // window its icon.
    if (partieOuverte) {
      travailApresPremierePeinture.Terminer();
      QApplication::setOverrideCursor(Qt::WaitCursor);
      QApplication::processEvents();
      fenetre = new TFMenuPrinc();
      fenetre->Controleur().LireOptionMonnaie(*optionMonnaie);
      fenetre->PartieOuverte();
      QApplication::restoreOverrideCursor();
    }
    if (fenetre) {
      // The run ends with its main window, not with the last window shown: a view hides the main
      // window, and a message box or a file dialog closed over the view would end it otherwise.
      QApplication::setQuitOnLastWindowClosed(false);
      QObject::connect(fenetre, &QObject::destroyed, qApp, &QCoreApplication::quit);
      // The end of the desktop session asks as the window's close does; a refusal keeps the
      // session, the window and the game as they were. Accepted, the game's lock goes at once and
      // the run ends: it neither waits for the session to end it nor goes on with its game freed.
      QObject::connect(qApp, &QGuiApplication::commitDataRequest, fenetre,
                       [fenetre](QSessionManager& session) {
                         if (!fenetre) return;
                         const bool fin = fenetre->FinDeSession(session.allowsInteraction());
                         if (!fin) session.cancel();
                         session.release();
                         if (fin) QTimer::singleShot(0, fenetre, [fenetre] { fenetre->close(); });
                       });
      AfficherMenuPrinc(fenetre);
      // The print system takes a while to answer (its library loaded, its server asked): asked as
      // soon as the window is up, in its own thread, it has answered before the first print.
      QTimer::singleShot(0, qApp, [] { Printer().InterrogerSysteme(); });
      // The fonts and the style's first controls, which every window's first opening would pay,
      // are made ready once the main window has been painted.
      static const bool feuilleOrdre = [] {
        AjouterPreparation(&PreparerFeuilleOrdre);
        AjouterPreparation(&PreparerAbout);
        return true;
      }();
      (void)feuilleOrdre;
      PreparerApresPremierAffichage(fenetre);
      if (options.apresAffichage)
        QTimer::singleShot(0, qApp, [&options, fenetre] {
          if (fenetre) options.apresAffichage(*fenetre);
        });
      QApplication::exec();
      QApplication::setQuitOnLastWindowClosed(true);
    } else {
      FermerLog();  // no game: the program ends without a question and without a window
    }
    delete fenetre.data();  // still there when the loop was ended without closing it
  } catch (const std::exception& erreur) {
    Erreur(erreur.what(), "Tarnelio");
  }
  // However the run ends, its game file is free for another copy.
  GarderFichierPartie("");
  Printer().DefinirAttente({});
  Arreter();
  DetruireGlobales();
  return 0;
}

}  // namespace tn
