#include "views/ui/PrintPreviewGraphique.h"

#include <QScreen>
#include <QScrollArea>

#include "platform/Controles.h"
#include "services/Messages.h"
#include "views/ui/Graphique.h"

namespace tn {

TFPrintPreviewGraphique::TFPrintPreviewGraphique(QWidget* Owner) : TFPrintPreview(Owner) {
  setObjectName(QStringLiteral("FPrintPreviewGraphique"));
  graphique = qobject_cast<TFGraphique*>(Owner);
  setWindowTitle(Qt8(Msg("Graphique_TitreApercu")));
  DimensionnerPreview();
}

void TFPrintPreviewGraphique::DimensionnerPreview() {
  if (graphique == nullptr) return;
  // As wide as the chart window, whose width the drawing lays the plot out from, so that
  // nothing of the chart is cut; 80 pixels taller than it.
  Preview->resize(std::max(Preview->width(), graphique->LargeurFenetre()), graphique->HauteurFenetre() + 80);
  // The window opens on the whole chart, as far as the screen holds it, not on its top-left corner.
  const int cadre = 2 * ScrollBox->frameWidth();
  QSize voulue(Preview->width() + 14 + cadre, Preview->height() + 8 + cadre + 70);
  if (const QScreen* ecran = screen()) voulue = voulue.boundedTo(ecran->availableGeometry().size());
  resize(voulue.expandedTo(size()));
}

void TFPrintPreviewGraphique::FormShow() {
  TFPrintPreview::FormShow();
  setWindowTitle(Qt8(Msg("Graphique_TitreApercu")));
  DimensionnerPreview();
}

void TFPrintPreviewGraphique::FormResize() {
  TFPrintPreview::FormResize();
  Preview->update();
}

void TFPrintPreviewGraphique::PreviewPaint(Canvas& canvas) {
  if (graphique == nullptr) return;
  Graphique& g = graphique->Etat();
  // The pie keeps at its right the room its labels take in the window; the curves and the bars
  // keep above their plot the room of the axis's arrow and of the unit named beside it.
  if (g.typeGraphique == GRAPHIQUE_CAMEMBERT) {
    g.DessineType(canvas, 60, 10, Preview->width() - 270, Preview->height() - 40);
  } else {
    const int haut = 10 + g.HauteurAuDessus(canvas);
    g.DessineType(canvas, 50, haut, Preview->width() - 60, Preview->height() - 30 - haut);
  }
}

void TFPrintPreviewGraphique::BoutonImprimerClick() {
  if (graphique != nullptr) graphique->Imprimer1Click();
  Preview->update();
}

}  // namespace tn
