/*
 * Paints the year strip on a white ground by handing the widget's font, its size and the three
 * year numbers to DessinerProgression.
 */
#include "shell/ui/ProgressPanel.h"

#include <QPainter>

#include "platform/CanvasQt.h"
#include "shell/ProgressPanel.h"

namespace tn {

TProgressPanel::TProgressPanel(QWidget* proprietaire) : QWidget(proprietaire) {
  setObjectName(QStringLiteral("ProgressPanel"));
  QPalette blanc = palette();
  blanc.setColor(QPalette::Window, Qt::white);
  setPalette(blanc);
  setAutoFillBackground(true);
}

void TProgressPanel::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::Antialiasing, false);
  peintre.setRenderHint(QPainter::TextAntialiasing, true);
  CanvasQt canvas(peintre);
  const QFont f = font();
  canvas.police.nom = f.family().toStdString();
  // A font sized in pixels reports -1 from pointSize(), so 8 stands in; a 10-point font stays 10.
  canvas.police.taille = f.pointSize() > 0 ? f.pointSize() : 8;
  canvas.police.style = f.bold() ? STYLE_GRAS : STYLE_AUCUN;
  DessinerProgression(canvas, width(), height(), {NombreAnnees, AnneeCourante, AnneeInitiale});
}

}  // namespace tn
