#include "platform/ImageAuPixel.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace tn {

void DessinerAuPixel(QPainter& peintre, const QPixmap& image) {
  // The pixels the scaled drawing gives: a picture whose corner falls between two of the screen's
  // pixels covers the screen's pixels its rectangle rounds to, and starts at the pixel whose middle
  // falls in it, the next one down or to the right at half a pixel.
  const QPointF coin = peintre.deviceTransform().map(QPointF(0, 0));
  const QRect couverts = QRectF(coin, QSizeF(image.size())).toRect();
  const QPoint debut(static_cast<int>(std::floor(coin.x() + 0.5)),
                     static_cast<int>(std::floor(coin.y() + 0.5)));
  const QRect montree = couverts.translated(-debut).intersected(image.rect());
  if (montree.isEmpty()) return;
  peintre.save();
  // In the screen's pixels, where the picture is copied as it stands.
  const qreal densite = image.devicePixelRatio();
  peintre.scale(1 / densite, 1 / densite);
  peintre.drawPixmap(QRectF(QPointF(montree.topLeft() + debut) - coin, QSizeF(montree.size())), image,
                     QRectF(montree));
  peintre.restore();
}

namespace {
namespace TN_FICHIER {

class PeintureAuPixel : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() != QEvent::Paint) return false;
    auto* etiquette = static_cast<QLabel*>(objet);
    const QPixmap image = etiquette->pixmap();
    const qreal densite = image.devicePixelRatio();
    if (image.isNull() || densite == 1.0 || densite != etiquette->devicePixelRatioF() ||
        etiquette->contentsRect() != etiquette->rect() || image.size() != etiquette->size() * densite)
      return false;
    QPainter peintre(etiquette);
    DessinerAuPixel(peintre, image);
    return true;
  }
};

}  // namespace TN_FICHIER
}  // namespace

void ImageAuPixel(QLabel* etiquette) {
  etiquette->installEventFilter(new TN_FICHIER::PeintureAuPixel(etiquette));
}

}  // namespace tn
