// A picture that already has the screen's pixels, copied pixel for pixel, gives the very pixels
// Qt's scaled drawing gives, wherever its corner falls between the screen's pixels.

#include "platform/ImageAuPixel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace tn {
namespace {
namespace TN_FICHIER {

// Every pixel its own colour, so that a picture shifted by one pixel, or one that lost a row,
// differs.
QPixmap Motif(QSize pixels, qreal densite) {
  QImage image(pixels, QImage::Format_RGB32);
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) * 3 % 256));
  image.setDevicePixelRatio(densite);
  return QPixmap::fromImage(image);
}

// The picture drawn from `decalage` (points) on a white page at the density, by `dessin`.
template <typename Dessin>
QImage Page(qreal densite, QPointF decalage, Dessin dessin) {
  QImage page((QSizeF(40, 40) * densite).toSize(), QImage::Format_RGB32);
  page.setDevicePixelRatio(densite);
  page.fill(Qt::white);
  QPainter peintre(&page);
  peintre.translate(decalage);
  dessin(peintre);
  return page;
}

TEST(ImageAuPixel, CopiesThePixelsTheScaledDrawingGivesWhereverTheCornerFalls) {
  const QSizeF points(20, 16);
  for (const qreal densite : {1.25, 1.5, 2.0}) {
    const QPixmap image = Motif((points * densite).toSize(), densite);
    for (const QPointF decalage : {QPointF(0, 0), QPointF(1, 1), QPointF(3, 2), QPointF(-1, -1),
                                   QPointF(0.25, 0.75), QPointF(25, 30)}) {
      SCOPED_TRACE(testing::Message() << densite << " at " << decalage.x() << "," << decalage.y());
      const QImage attendue = Page(densite, decalage, [&](QPainter& peintre) {
        peintre.drawPixmap(QRectF(QPointF(0, 0), points), image, QRectF(image.rect()));
      });
      const QImage copiee =
          Page(densite, decalage, [&](QPainter& peintre) { DessinerAuPixel(peintre, image); });
      EXPECT_TRUE(copiee == attendue);
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
