#include "shell/ui/Programme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"
#include "orders/ui/Ordre.h"
#include "platform/Dialogues.h"
#include "platform/IconesDialogues.h"
#include "platform/Imprimante.h"
#include "platform/PreparationFenetres.h"
#include "platform/VerrouFichier.h"
#include "services/Messages.h"
#include "services/ui/AjustementEcran.h"
#include "services/ui/Langue.h"
#include "setup/ui/PrintPreviewParametre.h"
#include "shell/Demarrage.h"
#include "shell/ui/CreationWebModule.h"
#include "shell/ui/MenuPrinc.h"
#include "shell/ui/WaitDialog.h"

namespace tn {

namespace {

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

}  // namespace

int ExecuterProgramme(const OptionsProgramme& options) {
  QApplication::setApplicationName(QStringLiteral("Tarnelio"));
  // Every window carries the program's icon itself: panels that do not look the window up in the
  // menu entries would show a generic one.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icones/tarnelio.svg")));
  InstallerIconesDialogues();
  try {
    InitialiserDemarrage();
    InstallerPagesParametres();
    InstallerAjustementEcran();
    Printer().DefinirAttente(PanneauAttenteImpression);
    ActionsDemarrage actions;
    actions.choisirLangue = [] { return AfficherLangue(nullptr, false); };
    actions.creerModuleWeb = [] { CreerWebModule(); };
    actions.tailleEcran = [](int& largeur, int& hauteur) {
      const QScreen* ecran = QGuiApplication::primaryScreen();
      largeur = ecran != nullptr ? ecran->size().width() : 0;
      hauteur = ecran != nullptr ? ecran->size().height() : 0;
    };
    const std::string optionMonnaie = Demarrer(actions);

    // The title screen comes first, over no window: the main window, with its menus, pictures and
    // loading dialog, is built only once a game stands in memory, so that the start is not held by
    // a window nobody sees yet.
    QPointer<TFMenuPrinc> fenetre;
    if (OuvrirPartieParTitre(nullptr)) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      QApplication::processEvents();
      fenetre = new TFMenuPrinc();
      fenetre->Controleur().LireOptionMonnaie(optionMonnaie);
      fenetre->PartieOuverte();
      QApplication::restoreOverrideCursor();
    }
    if (fenetre) {
      // The run ends with its main window, not with the last window shown: a view hides the main
      // window, and a message box or a file dialog closed over the view would end it otherwise.
      QApplication::setQuitOnLastWindowClosed(false);
      QObject::connect(fenetre, &QObject::destroyed, qApp, &QCoreApplication::quit);
      AfficherMenuPrinc(fenetre);
      // The print system takes a while to answer (its library loaded, its server asked): asked as
      // soon as the window is up, in its own thread, it has answered before the first print.
      QTimer::singleShot(0, qApp, [] { Printer().InterrogerSysteme(); });
      // The fonts and the style's first controls, which every window's first opening would pay,
      // are made ready once the main window has been painted.
      static const bool feuilleOrdre = [] {
        AjouterPreparation(&PreparerFeuilleOrdre);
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
