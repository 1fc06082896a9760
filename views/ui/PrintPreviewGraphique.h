#pragma once
// The chart's preview: the base preview window whose paint box shows the chart window's chart,
// drawn by the routines that print it; its print button prints the chart as the window does.

#include "services/ui/PrintPreview.h"

namespace tn {

class TFGraphique;

class TFPrintPreviewGraphique : public TFPrintPreview {
  Q_OBJECT
 public:
  explicit TFPrintPreviewGraphique(QWidget* Owner);

  void FormShow() override;
  void FormResize() override;
  void PreviewPaint(Canvas& canvas) override;
  void BoutonImprimerClick() override;

  TFGraphique* graphique = nullptr;

 private:
  void DimensionnerPreview();
};

}  // namespace tn
