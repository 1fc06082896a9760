// The QPainter canvas: the faces that stand for the pages' fonts, the program's pictures, and text
// metrics that follow the canvas's resolution and not the device's.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "platform/CanvasQt.h"

namespace tn {
namespace {

QImage Page(int dpi) {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int pointsParMetre = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(pointsParMetre);
  image.setDotsPerMeterY(pointsParMetre);
  return image;
}

TEST(CanvasQt, PageFontsAreServedByLiberationSans) {
  for (const char* nom : {"Arial", "MS Sans Serif"}) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(FamillePolice(nom), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont(FamillePolice(nom), 10)).family(), "Liberation Sans");
  }
  EXPECT_EQ(FamillePolice("Courier New"), "Courier New");
}

TEST(CanvasQt, TextMetricsFollowTheCanvasResolutionNotTheDevice) {
  QImage ecran = Page(96);
  QImage imprimante = Page(600);
  QPainter p1(&ecran);
  QPainter p2(&imprimante);
  CanvasQt a(p1, 600);
  CanvasQt b(p2, 600);
  CanvasQt brut(p1);  // the device's own resolution
  for (Canvas* c : {static_cast<Canvas*>(&a), static_cast<Canvas*>(&b), static_cast<Canvas*>(&brut)}) {
    c->police.taille = 10;
    c->police.style = STYLE_GRAS;
  }
  const std::string texte = "Chiffre d'affaires 2026";
  EXPECT_EQ(a.LargeurTexte(texte), b.LargeurTexte(texte));
  EXPECT_EQ(a.HauteurTexte(texte), b.HauteurTexte(texte));
  EXPECT_EQ(a.PixelsParPouceY(), 600);
  EXPECT_EQ(brut.PixelsParPouceY(), 96);
  // The same length on paper: 600 units for every 96 device pixels.
  EXPECT_NEAR(a.LargeurTexte(texte), brut.LargeurTexte(texte) * 600.0 / 96.0, a.LargeurTexte(texte) * 0.03);
  // A 10-point line is about 10/72 inch high.
  EXPECT_NEAR(a.HauteurTexte(texte), 600 * 10 / 72.0 * 1.15, 15);
}

TEST(CanvasQt, DrawsTheProgramsPicturesByName) {
  EXPECT_FALSE(ImageProgramme("LOGO_ENTETE_TARNELIO").isNull());
  QImage image = Page(96);
  QPainter peintre(&image);
  CanvasQt canvas(peintre);
  EXPECT_TRUE(canvas.DessinerImage({0, 0, 65, 40}, "LOGO_ENTETE_TARNELIO"));
  EXPECT_FALSE(canvas.DessinerImage({0, 0, 65, 40}, "AUCUNE_IMAGE"));
  EXPECT_FALSE(canvas.DessinerImage({0, 0, 65, 40}, ""));
}

}  // namespace
}  // namespace tn
