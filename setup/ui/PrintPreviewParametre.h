#pragma once
// The preview of a parameter page: the page of the editor's tab shown, drawn on a paint box of
// 720 by 2000 pixels at one pixel per x unit and two per y unit, by the routine that prints it.
// Its print button runs the editor's print job, which prints the same page; the wheel scrolls
// the page five pixels a turn.

#include <string>

#include "services/ui/PrintPreview.h"

namespace tn {

class TFParametre;

class TFPrintPreviewParametre : public TFPrintPreview {
  Q_OBJECT
 public:
  // Owner: the parameter editor whose page is shown.
  explicit TFPrintPreviewParametre(TFParametre* Owner);

  TFParametre* formParametre;
  // The page shown, by its name; empty or unknown: nothing is drawn.
  std::string nomPage;

  void FormShow() override;
  void PreviewPaint(Canvas& canvas) override;
  void BoutonImprimerClick() override;

  static constexpr int LARGEUR_APERCU = 720;
  static constexpr int HAUTEUR_APERCU = 2000;
  static constexpr int PIXELS_PAR_CRAN = 5;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
};

// Opens the preview of the page of the editor's tab shown, modally.
void AfficherPrintPreviewParametre(TFParametre& editeur);

// Prints the page of the editor's tab shown on the run's printer and tells the animator.
void ImprimerPageEditeur(TFParametre& editeur);

// Gives every parameter editor its printed pages and their preview (at start-up).
void InstallerPagesParametres();

}  // namespace tn
