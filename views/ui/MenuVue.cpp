/*
 * Creates a view's menus and actions, wires them to the window, and later gives them captions and
 * a place. The constructor itself sets no caption: captions come from DefinirTextes, which can run
 * again after a language change, and the owning window calls Disposer whenever its width changes.
 */
#include "views/ui/MenuVue.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/Controles.h"
#include "platform/Imprimante.h"
#include "services/Messages.h"

namespace tn {

MenuVue::MenuVue(QDialog* fenetre, const NomsMenuVue& noms_, std::function<void()> imprimerVue)
    : noms(noms_) {
  barre = new QMenuBar(fenetre);
  barre->setObjectName(QStringLiteral("MainMenu1"));
  fichier = MenuNomme(barre, noms.fichier);
  impression = noms.impression != nullptr ? MenuNomme(barre, noms.impression) : nullptr;
  QMenu* menuImpression = impression != nullptr ? impression : fichier;
  // Creation order is menu order: with a print menu the way back is File's only item; without one
  // it is created after the print items, so it stands last.
  if (impression != nullptr)
    quitter = ActionNommee(fichier, noms.quitter, QKeySequence(Qt::CTRL | Qt::Key_R));
  configuration = ActionNommee(menuImpression, noms.configuration, QKeySequence(Qt::CTRL | Qt::Key_C));
  imprimer = ActionNommee(menuImpression, noms.imprimer, QKeySequence(Qt::CTRL | Qt::Key_I));
  if (impression == nullptr)
    quitter = ActionNommee(fichier, noms.quitter, QKeySequence(Qt::CTRL | Qt::Key_R));
  QObject::connect(quitter, &QAction::triggered, fenetre, &QDialog::accept);
  QObject::connect(configuration, &QAction::triggered, fenetre,
                   [fenetre] { ConfigurerImpressionVue(fenetre); });
  QObject::connect(imprimer, &QAction::triggered, fenetre, [imprimerVue] {
    // Calling an empty std::function would throw std::bad_function_call, so without one the
    // command does nothing.
    if (imprimerVue) imprimerVue();
  });
}

void MenuVue::DefinirTextes() {
  fichier->setTitle(Qt8(Msg(noms.cleFichier)));
  quitter->setText(Qt8(Msg(noms.cleQuitter)));
  if (impression != nullptr) impression->setTitle(Qt8(Msg(noms.cleImpression)));
  configuration->setText(Qt8(Msg(noms.cleConfiguration)));
  imprimer->setText(Qt8(Msg(noms.cleImprimer)));
}

int MenuVue::Hauteur() const {
  return barre->sizeHint().height();
}

void MenuVue::Disposer(int largeur) {
  barre->setGeometry(0, 0, largeur, Hauteur());
}

void ConfigurerImpressionVue(QWidget* fenetre) {
  Printer().ParametrerImpression(fenetre);
}

}  // namespace tn
