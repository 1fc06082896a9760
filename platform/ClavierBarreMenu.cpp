#include "platform/ClavierBarreMenu.h"

#include <QAbstractSpinBox>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace tn {

namespace {

constexpr const char* kGardee = "tn_clavier_rendu";

bool ToucheModificatrice(int touche) {
  return touche == Qt::Key_Alt || touche == Qt::Key_AltGr || touche == Qt::Key_Control ||
         touche == Qt::Key_Shift || touche == Qt::Key_Meta || touche == Qt::Key_Super_L ||
         touche == Qt::Key_Super_R;
}

class GardeBarre : public QObject {
 public:
  explicit GardeBarre(QMenuBar* barre) : QObject(barre), barre_(barre) {}

  // When `menu` closes, the bar is checked once the close is done.
  void Suivre(QMenu* menu) {
    connect(menu, &QMenu::aboutToHide, this, &GardeBarre::ApresMenuPlusTard, Qt::UniqueConnection);
  }

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (objet != barre_) return false;
    switch (evenement->type()) {
      case QEvent::ActionAdded:
        if (QMenu* menu = static_cast<QActionEvent*>(evenement)->action()->menu()) Suivre(menu);
        return false;
      case QEvent::FocusIn:
        VerifierPlusTard();
        return false;
      case QEvent::KeyPress:
        return ToucheSansMenu(static_cast<QKeyEvent*>(evenement));
      default:
        return false;
    }
  }

 private:
  bool MenuOuvert() const { return QApplication::activePopupWidget() != nullptr; }
  bool BarreTientLeClavier() const { return QApplication::focusWidget() == barre_ && !MenuOuvert(); }

  // After the event that gave the bar the keyboard or closed its menu: by then a menu opened by
  // Alt and its letter is open, and the bar keeps the keyboard for it.
  void VerifierPlusTard() { QMetaObject::invokeMethod(this, &GardeBarre::Verifier, Qt::QueuedConnection); }

  void Verifier() {
    if (BarreTientLeClavier()) Rendre();
  }

  // A menu closed by Escape, by Alt or by a click beside it: the field that has the keyboard back
  // is typed over. A command of the menu that opened a window leaves the keyboard there.
  void ApresMenuPlusTard() { QMetaObject::invokeMethod(this, &GardeBarre::ApresMenu, Qt::QueuedConnection); }

  void ApresMenu() {
    if (BarreTientLeClavier()) {
      Rendre();
      return;
    }
    QWidget* champ = QApplication::focusWidget();
    if (!MenuOuvert() && champ != nullptr && barre_ != nullptr && champ->window() == barre_->window())
      Selectionner(champ);
  }

  // The bar leaves its keyboard mode as Escape makes it leave: the field that had the keyboard gets
  // it back.
  void Rendre() {
    rendu_ = true;
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(barre_, &echap);
    rendu_ = false;
    if (QApplication::focusWidget() == barre_) barre_->clearFocus();
    Selectionner(QApplication::focusWidget());
  }

  // A field given the keyboard back is typed over, as a field reached by Tab.
  static void Selectionner(QWidget* champ) {
    if (auto* edit = qobject_cast<QLineEdit*>(champ))
      edit->selectAll();
    else if (auto* boite = qobject_cast<QAbstractSpinBox*>(champ))
      boite->selectAll();
  }

  // A key that reaches the bar while no menu is open: the bar shows nothing highlighted, so the key
  // was meant for the field. Escape and the modifiers only give the keyboard back.
  bool ToucheSansMenu(QKeyEvent* touche) {
    if (rendu_ || MenuOuvert() || QApplication::focusWidget() != barre_) return false;
    Rendre();
    if (touche->key() == Qt::Key_Escape || ToucheModificatrice(touche->key())) return true;
    QWidget* champ = QApplication::focusWidget();
    if (champ != nullptr && champ != barre_) {
      QKeyEvent copie(touche->type(), touche->key(), touche->modifiers(), touche->nativeScanCode(),
                      touche->nativeVirtualKey(), touche->nativeModifiers(), touche->text(),
                      touche->isAutoRepeat(), static_cast<quint16>(touche->count()));
      QCoreApplication::sendEvent(champ, &copie);
    }
    return true;
  }

  QPointer<QMenuBar> barre_;
  bool rendu_ = false;
};

}  // namespace

void RendreClavierAuChamp(QMenuBar* barre) {
  if (barre == nullptr || barre->property(kGardee).toBool()) return;
  barre->setProperty(kGardee, true);
  auto* garde = new GardeBarre(barre);
  barre->installEventFilter(garde);
  for (const QAction* action : barre->actions())
    if (QMenu* menu = action->menu()) garde->Suivre(menu);
}

}  // namespace tn
