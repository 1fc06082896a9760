#include "views/ui/PrintPreviewClassements.h"

#include <QPushButton>
#include <QScrollArea>

#include "platform/Controles.h"
#include "services/Messages.h"
#include "views/PageClassements.h"
#include "views/ui/Classements.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The designed window is 12 pixels wider than the base preview, its scroll box narrower.
constexpr int LARGEUR_CLIENT_APERCU_CLASSEMENTS = 745 + 12;
constexpr int HAUTEUR_CLIENT_APERCU_CLASSEMENTS = 536;

}  // namespace TN_FICHIER
}  // namespace

int UniteApercuClassements(const Canvas& canvas) {
  // A font's height in pixels from its size in points, rounded: 11 for 8 points at 96 per inch.
  return (canvas.police.taille * canvas.PixelsParPouceY() + 36) / 72;
}

TFPrintPreviewClassements::TFPrintPreviewClassements(TFClassements* source_)
    : TFPrintPreview(source_), source(source_) {
  setObjectName(QStringLiteral("FPrintPreviewClassements"));
  resize(TN_FICHIER::LARGEUR_CLIENT_APERCU_CLASSEMENTS, TN_FICHIER::HAUTEUR_CLIENT_APERCU_CLASSEMENTS);
  Preview->resize(LARGEUR_APERCU, HauteurApercu());
  DefinirTextesClassements();
}

int TFPrintPreviewClassements::HauteurApercu() const {
  return 2 * source->HauteurFenetre() + 80;
}

void TFPrintPreviewClassements::FormShow() {
  TFPrintPreview::FormShow();
  DefinirTextesClassements();
  Preview->resize(LARGEUR_APERCU, HauteurApercu());
}

void TFPrintPreviewClassements::DefinirTextesClassements() {
  setWindowTitle(Qt8(Msg("PrintPreviewClassements_Titre")));
  BoutonOK->setText(Qt8(Msg("Retour")));
}

void TFPrintPreviewClassements::PreviewPaint(Canvas& canvas) {
  const int u = UniteApercuClassements(canvas);
  const int v = u * 3 / 2;
  DessinerImpression(canvas, source->Etat(), u, v, source->TailleG());
}

void TFPrintPreviewClassements::BoutonImprimerClick() {
  source->ImprimerClick();
}

}  // namespace tn
