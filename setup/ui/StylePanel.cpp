/*
 * Draws a brush-style sample and supplies the keyboard, focus-frame and screen-reader behaviour
 * that style panels share with colour swatches. In a style panel, a left click, an accepted key
 * and a screen reader's press all end in the same surClic callback. A press does not itself change
 * the selected flag; whoever owns the panel does, and painting and the accessible state read the
 * flag's current value.
 */
#include "setup/ui/StylePanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <utility>

#include "platform/AccessibiliteDessin.h"
#include "platform/CanvasQt.h"
#include "platform/LecteurEcran.h"
#include "setup/ui/ParametrageJoueur.h"

namespace tn {

namespace {
namespace TN_FICHIER {

Couleur DeQt(const QColor& c) {
  return RVB(c.red(), c.green(), c.blue());
}

}  // namespace TN_FICHIER
}  // namespace

Couleur CouleurLumiereSysteme(const QWidget& w) {
  return TN_FICHIER::DeQt(w.palette().color(QPalette::Light));
}

Couleur CouleurOmbreSysteme(const QWidget& w) {
  return TN_FICHIER::DeQt(w.palette().color(QPalette::Dark));
}

namespace {
namespace TN_FICHIER {

// A swatch is read as a choice among its group's: a radio button that says whether it is the chosen
// one, pressed as a click presses it.
class PastilleAccessible final : public QAccessibleWidget {
 public:
  PastilleAccessible(QWidget* w, std::function<bool()> choisie_, std::function<void()> presser_)
      : QAccessibleWidget(w, QAccessible::RadioButton),
        choisie(std::move(choisie_)),
        presser(std::move(presser_)) {}
  // The flag is asked for at each query, so the reader gets the current choice without this object
  // being told of changes.
  QAccessible::State state() const override {
    QAccessible::State etat = QAccessibleWidget::state();
    etat.checkable = true;
    etat.checked = choisie();
    return etat;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction())
      presser();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  std::function<bool()> choisie;
  std::function<void()> presser;
};

// Returns null for other objects, which leaves them to Qt's other factories. The lambdas capture
// the widget, not its callback, so a surClic assigned later is still the one called.
QAccessibleInterface* FabriquePastille(const QString&, QObject* objet) {
  if (auto* couleur = dynamic_cast<TPanelCouleur*>(objet))
    return new PastilleAccessible(
        couleur, [couleur] { return couleur->marque; },
        [couleur] {
          if (couleur->surClic) couleur->surClic();
        });
  if (auto* style = dynamic_cast<TStylePanel*>(objet))
    return new PastilleAccessible(
        style, [style] { return style->selectionne; },
        [style] {
          if (style->surClic) style->surClic();
        });
  return nullptr;
}

}  // namespace TN_FICHIER
}  // namespace

void PastilleAuClavier(QWidget& pastille) {
  // The static's initialiser runs once, so the first swatch installs the factory for all later
  // ones.
  static const bool installee = (QAccessible::installFactory(&TN_FICHIER::FabriquePastille), true);
  (void)installee;
  pastille.setCursor(Qt::PointingHandCursor);
  pastille.setFocusPolicy(Qt::StrongFocus);
}

bool PresserPastille(const QKeyEvent& touche, const std::function<void()>& surClic) {
  const int k = touche.key();
  // Enter on the numeric keypad carries KeypadModifier, so that one is ignored; Ctrl+Space or
  // Shift+Enter is refused and left to the caller.
  if ((k != Qt::Key_Space && k != Qt::Key_Return && k != Qt::Key_Enter) ||
      (touche.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  if (surClic) surClic();
  return true;
}

void ChoisirPastille(QWidget& pastille, bool& choisie, bool valeur) {
  if (choisie == valeur) return;
  // Stored before the event goes out, because a reader answering it queries the state through this
  // flag.
  choisie = valeur;
  if (!LecteurEcranActif()) return;
  QAccessible::State change;
  // Names the state that changed, not its new value, so it is true for a deselection too.
  change.checked = true;
  QAccessibleStateChangeEvent evenement(&pastille, change);
  EnvoyerAuLecteur(evenement);
}

void DessinerClavierPastille(const QWidget& pastille, QPainter& peintre) {
  if (!pastille.hasFocus()) return;
  // Black dots on a white line: seen on every colour and pattern, the chosen one's black included.
  peintre.save();
  peintre.setBrush(Qt::NoBrush);
  // A one-pixel outline extends one pixel past the rectangle's width: on a 40-pixel panel it
  // covers columns 5 to 34, leaving five free on each side.
  const QRect cadre = pastille.rect().adjusted(5, 5, -6, -6);
  peintre.setPen(QPen(Qt::white, 1));
  peintre.drawRect(cadre);
  peintre.setPen(QPen(Qt::black, 1, Qt::DotLine));
  peintre.drawRect(cadre);
  peintre.restore();
}

TStylePanel::TStylePanel(QWidget* proprietaire) : QWidget(proprietaire) {
  PastilleAuClavier(*this);
}

void TStylePanel::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  CanvasQt canvas(peintre);
  // Works on a copy, so the configured appearance keeps its own values.
  ApparenceStylePanel a = apparence;
  a.style = style;
  a.selectionne = selectionne;
  a.couleurLumiere = CouleurLumiereSysteme(*this);
  a.couleurOmbre = CouleurOmbreSysteme(*this);
  DessinerStylePanel(canvas, {0, 0, width(), height()}, a);
  DessinerClavierPastille(*this, peintre);
}

void TStylePanel::keyPressEvent(QKeyEvent* evenement) {
  if (!PresserPastille(*evenement, surClic)) QWidget::keyPressEvent(evenement);
}

void TStylePanel::mouseReleaseEvent(QMouseEvent* evenement) {
  // A press dragged off the panel before release chooses nothing.
  if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()) && surClic)
    surClic();
  QWidget::mouseReleaseEvent(evenement);
}

}  // namespace tn
