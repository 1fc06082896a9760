#include "platform/ClavierBarreMenu.h"

#include <QAbstractSpinBox>
#include <QActionEvent>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr const char* kGardee = "tn_clavier_rendu";

bool ToucheModificatrice(int touche) {
  return touche == Qt::Key_Alt || touche == Qt::Key_AltGr || touche == Qt::Key_Control ||
         touche == Qt::Key_Shift || touche == Qt::Key_Meta || touche == Qt::Key_Super_L ||
         touche == Qt::Key_Super_R;
}

// The line of text of a field: a line edit itself, or the one inside a spin box or an editable
// combo box.
QLineEdit* LigneDe(QWidget* w) {
  if (auto* ligne = qobject_cast<QLineEdit*>(w)) return ligne;
  if (qobject_cast<QAbstractSpinBox*>(w) != nullptr) return w->findChild<QLineEdit*>();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
  return nullptr;
}

template <typename Texte>
void PlacerCurseur(Texte* texte, int ancre, int position) {
  QTextCursor curseur = texte->textCursor();
  curseur.setPosition(ancre);
  curseur.setPosition(position, QTextCursor::KeepAnchor);
  texte->setTextCursor(curseur);
}

// The control that a menu took the keyboard from, and its text, caret and selection then. The menus
// move the focus on their way (Qt takes the selection away when the bar takes the keyboard, and a
// walk from one menu to the next passes the focus through the field), so the control is noted once,
// when it first loses the keyboard to them, and is given back as it was noted when the keyboard
// comes back to it from them. One for the application: the focus events come to it.
class MemoireChamp : public QObject {
 public:
  static MemoireChamp& Instance() {
    static QPointer<MemoireChamp> memoire;
    if (memoire.isNull()) {
      memoire = new MemoireChamp(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(memoire);
    }
    return *memoire;
  }

  QWidget* Champ() const { return champ_; }

  // A walk along the bar is moving the focus: the focus the field gets on the way is not a return.
  void Marche(bool enCours) { marche_ = enCours; }

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    const QEvent::Type type = evenement->type();
    if ((type != QEvent::FocusIn && type != QEvent::FocusOut) || !objet->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objet);
    if (qobject_cast<QMenuBar*>(w) != nullptr || qobject_cast<QMenu*>(w) != nullptr) return false;
    const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
    const bool enChemin = QApplication::activePopupWidget() != nullptr || marche_;
    const bool parLesMenus = (raison == Qt::PopupFocusReason || raison == Qt::MenuBarFocusReason ||
                              (raison == Qt::OtherFocusReason && enChemin)) &&
                             (marche_ || VersUneBarre());
    if (type == QEvent::FocusOut) {
      // Seen before the control's own handler, which may drop its selection.
      if (!parLesMenus) {
        if (champ_ == w) Oublier();
      } else if (champ_ != w) {
        Noter(w);
      }
      return false;
    }
    if (champ_ != w) {
      if (!parLesMenus) Oublier();
      return false;
    }
    if (enChemin) return false;
    if (raison == Qt::PopupFocusReason || raison == Qt::MenuBarFocusReason) Restaurer(w);
    Oublier();
    return false;
  }

 private:
  explicit MemoireChamp(QObject* parent) : QObject(parent) {}

  // The keyboard goes to a bar under the rule or to one of its menus, not to a field's own
  // context menu, whose commands may change the selection.
  static bool VersUneBarre() {
    const QWidget* vers = QApplication::activePopupWidget();
    if (vers == nullptr) vers = QApplication::focusWidget();
    return vers != nullptr && vers->property(kGardee).toBool();
  }

  void Noter(QWidget* w) {
    champ_ = w;
    texte_.clear();
    ancre_ = position_ = 0;
    if (QLineEdit* ligne = LigneDe(w)) {
      texte_ = ligne->text();
      position_ = ancre_ = ligne->cursorPosition();
      if (ligne->hasSelectedText()) {
        const int debut = ligne->selectionStart();
        const int fin = debut + ligne->selectionLength();
        ancre_ = position_ == debut ? fin : debut;
      }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
      texte_ = memo->toPlainText();
      ancre_ = memo->textCursor().anchor();
      position_ = memo->textCursor().position();
    } else if (auto* texte = qobject_cast<QTextEdit*>(w)) {
      texte_ = texte->toPlainText();
      ancre_ = texte->textCursor().anchor();
      position_ = texte->textCursor().position();
    }
  }

  // A text changed meanwhile (a menu's command wrote it) keeps what that command left.
  void Restaurer(QWidget* w) const {
    if (QLineEdit* ligne = LigneDe(w)) {
      if (ligne->text() != texte_) return;
      if (ancre_ == position_)
        ligne->setCursorPosition(position_);
      else
        ligne->setSelection(ancre_, position_ - ancre_);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
      if (memo->toPlainText() == texte_) PlacerCurseur(memo, ancre_, position_);
    } else if (auto* texte = qobject_cast<QTextEdit*>(w)) {
      if (texte->toPlainText() == texte_) PlacerCurseur(texte, ancre_, position_);
    }
  }

  void Oublier() {
    champ_ = nullptr;
    texte_.clear();
  }

  QPointer<QWidget> champ_;
  QString texte_;
  int ancre_ = 0;
  int position_ = 0;
  bool marche_ = false;
};

class GardeBarre : public QObject {
 public:
  explicit GardeBarre(QMenuBar* barre) : QObject(barre), barre_(barre) {
    MemoireChamp::Instance();
    // Active while the bar is shown in the active window, whichever control has the keyboard.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), barre);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &GardeBarre::OuvrirPremierMenu);
  }

  // When `menu` closes, the bar is checked once the close is done; its arrows walk the bar.
  void Suivre(QMenu* menu) {
    connect(menu, &QMenu::aboutToHide, this, &GardeBarre::ApresMenuPlusTard, Qt::UniqueConnection);
    connect(menu, &QMenu::aboutToShow, this, &GardeBarre::SuivreSousMenus, Qt::UniqueConnection);
    menu->setProperty(kGardee, true);
    menu->installEventFilter(this);
  }

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (objet != barre_) {
      auto* menu = qobject_cast<QMenu*>(objet);
      if (menu == nullptr || evenement->type() != QEvent::KeyPress) return false;
      return ToucheMenu(menu, static_cast<QKeyEvent*>(evenement));
    }
    switch (evenement->type()) {
      case QEvent::ActionAdded:
        if (QMenu* menu = static_cast<QActionEvent*>(evenement)->action()->menu()) Suivre(menu);
        return false;
      case QEvent::FocusIn:
        VerifierPlusTard();
        return false;
      case QEvent::FocusOut:
        // A click elsewhere while a title is held: the bar shows nothing any more. Another window
        // that comes to the front leaves the title held for the return.
        if (titreTenu_ != nullptr && !rendu_) {
          const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
          if (raison == Qt::ActiveWindowFocusReason) return false;
          titreTenu_ = nullptr;
          if (raison != Qt::PopupFocusReason) Eteindre();
        }
        return false;
      case QEvent::KeyPress:
        return ToucheBarre(static_cast<QKeyEvent*>(evenement));
      default:
        return false;
    }
  }

 private:
  bool MenuOuvert() const { return QApplication::activePopupWidget() != nullptr; }
  bool TitreTenu() const { return titreTenu_ != nullptr && barre_->activeAction() == titreTenu_; }
  bool BarreTientLeClavier() const {
    return QApplication::focusWidget() == barre_ && !MenuOuvert() && !TitreTenu();
  }

  void SuivreSousMenus() {
    auto* menu = qobject_cast<QMenu*>(sender());
    if (menu == nullptr) return;
    for (QMenu* sousMenu : menu->findChildren<QMenu*>()) {
      sousMenu->setProperty(kGardee, true);
      sousMenu->installEventFilter(this);
    }
  }

  // After the event that gave the bar the keyboard or closed its menu: by then a menu opened by
  // Alt and its letter is open, and the bar keeps the keyboard for it.
  void VerifierPlusTard() { QMetaObject::invokeMethod(this, &GardeBarre::Verifier, Qt::QueuedConnection); }

  void Verifier() {
    if (barre_ != nullptr && BarreTientLeClavier()) Rendre();
  }

  // A menu closed by Escape, by Alt or by a click beside it. A command of the menu that opened a
  // window leaves the keyboard there.
  void ApresMenuPlusTard() { QMetaObject::invokeMethod(this, &GardeBarre::Verifier, Qt::QueuedConnection); }

  // The bar leaves its keyboard mode as Escape makes it leave, and the control that had the keyboard
  // gets it back as it was.
  void Rendre() {
    titreTenu_ = nullptr;
    Eteindre();
    if (QApplication::focusWidget() != barre_) return;
    QWidget* champ = MemoireChamp::Instance().Champ();
    if (champ != nullptr && champ->window() == barre_->window() && champ->isVisible() && champ->isEnabled())
      champ->setFocus(Qt::MenuBarFocusReason);
    else
      barre_->clearFocus();
  }

  // Nothing highlighted, no menu open.
  void Eteindre() {
    rendu_ = true;
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(barre_, &echap);
    rendu_ = false;
  }

  // The titles the arrows walk: every one shown and enabled, in the bar's order.
  QList<QAction*> Titres() const {
    QList<QAction*> titres;
    for (QAction* action : barre_->actions())
      if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
          !barre_->actionGeometry(action).isEmpty())
        titres.append(action);
    return titres;
  }

  static void PremiereEntree(QMenu* menu) {
    for (QAction* action : menu->actions())
      if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
        menu->setActiveAction(action);
        return;
      }
  }

  // F10: the first menu of the bar, open, its first entry highlighted.
  void OuvrirPremierMenu() {
    if (barre_ == nullptr || MenuOuvert()) return;
    for (QAction* titre : Titres()) {
      if (titre->menu() == nullptr) continue;
      if (QApplication::focusWidget() == barre_) Rendre();
      barre_->setActiveAction(titre);
      PremiereEntree(titre->menu());
      return;
    }
  }

  // The next title to the right (sens 1) or to the left (-1), wrapping round. A title with a menu
  // opens it, its first entry highlighted; a title without one is held highlighted, and the bar
  // has the keyboard for it.
  void Marcher(int sens) {
    const QList<QAction*> titres = Titres();
    const int n = static_cast<int>(titres.size());
    if (n == 0) return;
    QAction* courant = barre_->activeAction();
    const int i = static_cast<int>(titres.indexOf(courant));
    QAction* suivant = titres[((i < 0 ? (sens > 0 ? -1 : 0) : i) + sens + n) % n];
    if (suivant == courant) return;
    MemoireChamp& memoire = MemoireChamp::Instance();
    memoire.Marche(true);
    titreTenu_ = nullptr;
    barre_->setActiveAction(suivant);
    if (QMenu* menu = suivant->menu()) {
      PremiereEntree(menu);
    } else {
      titreTenu_ = suivant;
      barre_->setFocus(Qt::MenuBarFocusReason);
    }
    memoire.Marche(false);
  }

  // Left and Right in an open menu walk the bar; Right on an entry with a submenu opens it, and
  // Left in a submenu closes it, as Qt does.
  bool ToucheMenu(QMenu* menu, QKeyEvent* touche) {
    if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool titre = barre_->actions().contains(menu->menuAction());
    if (touche->key() == Qt::Key_Right) {
      const QAction* entree = menu->activeAction();
      if (entree != nullptr && entree->menu() != nullptr && entree->isEnabled()) return false;
      if (!titre) menu->hide();
      Marcher(1);
      return true;
    }
    if (touche->key() == Qt::Key_Left && titre) {
      Marcher(-1);
      return true;
    }
    return false;
  }

  // A key on a held title: the arrows walk on, Enter runs the title, Escape or Alt give the keyboard
  // back; nothing else does anything.
  bool ToucheTitre(QKeyEvent* touche) {
    switch (touche->key()) {
      case Qt::Key_Left:
      case Qt::Key_Backtab:
        Marcher(-1);
        break;
      case Qt::Key_Right:
      case Qt::Key_Tab:
        Marcher(1);
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space: {
        QPointer<QAction> titre = titreTenu_;
        Rendre();
        if (titre != nullptr) titre->trigger();
        break;
      }
      case Qt::Key_Escape:
        Rendre();
        break;
      default:
        if (ToucheModificatrice(touche->key())) Rendre();
        break;
    }
    return true;
  }

  // A key that reaches the bar while no menu is open and no title held: the bar shows nothing
  // highlighted, so the key was meant for the field. Escape and the modifiers only give the
  // keyboard back.
  bool ToucheBarre(QKeyEvent* touche) {
    if (rendu_ || MenuOuvert() || QApplication::focusWidget() != barre_) return false;
    if (TitreTenu()) return ToucheTitre(touche);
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
  QPointer<QAction> titreTenu_;
  bool rendu_ = false;
};

}  // namespace TN_FICHIER
}  // namespace

void RendreClavierAuChamp(QMenuBar* barre) {
  if (barre == nullptr || barre->property(TN_FICHIER::kGardee).toBool()) return;
  barre->setProperty(TN_FICHIER::kGardee, true);
  auto* garde = new TN_FICHIER::GardeBarre(barre);
  barre->installEventFilter(garde);
  for (const QAction* action : barre->actions())
    if (QMenu* menu = action->menu()) garde->Suivre(menu);
}

}  // namespace tn
