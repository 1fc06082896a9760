#include "views/ui/PrintPreviewGraphique.h"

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
  graphique->Etat().DessineType(canvas, 50, 10, Preview->width() - 60, Preview->height() - 40);
}

void TFPrintPreviewGraphique::BoutonImprimerClick() {
  if (graphique != nullptr) graphique->Imprimer1Click();
  Preview->update();
}

}  // namespace tn
