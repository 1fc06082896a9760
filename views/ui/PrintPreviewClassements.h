#pragma once
// The rankings page on screen: the rankings window's own page routine draws it on the preview's
// paint box in the screen's units, and the print button prints it through the rankings window's
// print command.

#include "services/ChangementLangue.h"
#include "services/ui/PrintPreview.h"

namespace tn {

class TFClassements;

class TFPrintPreviewClassements : public TFPrintPreview {
  Q_OBJECT

 public:
  // The preview of `source`'s page, source being also its owner.
  explicit TFPrintPreviewClassements(TFClassements* source);

  void FormShow() override;
  void DefinirTextesClassements();
  // The page in units of the preview's font: x-unit its height in pixels, y-unit one and a half
  // times that.
  void PreviewPaint(Canvas& canvas) override;
  void BoutonImprimerClick() override;

  // The paint box's size: the page is as tall as twice the rankings window and some.
  static constexpr int LARGEUR_APERCU = 721;
  int HauteurApercu() const;

 private:
  TFClassements* source;
  AbonnementTraduction traduction{[this] { DefinirTextesClassements(); }};
};

// The x-unit of the preview: the height in pixels of the canvas's font.
int UniteApercuClassements(const Canvas& canvas);

}  // namespace tn
