#include "setup/ui/StylePanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/CanvasQt.h"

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

TStylePanel::TStylePanel(QWidget* proprietaire) : QWidget(proprietaire) {
  setCursor(Qt::PointingHandCursor);
}

void TStylePanel::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  CanvasQt canvas(peintre);
  ApparenceStylePanel a = apparence;
  a.style = style;
  a.selectionne = selectionne;
  a.couleurLumiere = CouleurLumiereSysteme(*this);
  a.couleurOmbre = CouleurOmbreSysteme(*this);
  DessinerStylePanel(canvas, {0, 0, width(), height()}, a);
}

void TStylePanel::mouseReleaseEvent(QMouseEvent* evenement) {
  if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()) && surClic)
    surClic();
  QWidget::mouseReleaseEvent(evenement);
}

}  // namespace tn
