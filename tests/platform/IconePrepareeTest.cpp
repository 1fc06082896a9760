// The program's icons drawn at build time look as Qt's SVG engine draws them, at every size, mode
// and state, and the sizes drawn then are served without the SVG picture.

#include "platform/IconePreparee.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "platform/ImageJpeg.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The sizes drawn when the program is built, then sizes drawn from the SVG picture; the folder's
// icon is drawn at build time at a large icon's size too (32 and 48).
constexpr int kTaillesPreparees[] = {16, 24, 36};
constexpr int kAutresTailles[] = {20, 32, 48};

bool PrepareeA(const QString& nom, int taille) {
  return std::find(std::begin(kTaillesPreparees), std::end(kTaillesPreparees), taille) !=
             std::end(kTaillesPreparees) ||
         (nom == QLatin1String("dossier") && (taille == 32 || taille == 48));
}

QStringList IconesDialogues() {
  return QDir(QStringLiteral(":/icones/dialogues")).entryList({QStringLiteral("*.svg")}, QDir::Files);
}

void ComparerAuSvg(const QString& svg, const QString& nom, int taille) {
  SCOPED_TRACE(QStringLiteral("%1 at %2").arg(nom).arg(taille).toStdString());
  const QIcon moteurSvg(svg);
  const QIcon preparee = IconePreparee(svg, nom);
  EXPECT_FALSE(preparee.isNull());
  EXPECT_EQ(preparee.availableSizes(), moteurSvg.availableSizes());
  const QSize carre(taille, taille);
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
    for (const QIcon::State etat : {QIcon::Off, QIcon::On}) {
      SCOPED_TRACE(static_cast<int>(mode) * 10 + static_cast<int>(etat));
      const QImage attendue = moteurSvg.pixmap(carre, 1.0, mode, etat).toImage();
      ASSERT_FALSE(attendue.isNull());
      EXPECT_EQ(preparee.pixmap(carre, 1.0, mode, etat).toImage(), attendue);
      EXPECT_EQ(preparee.actualSize(carre, mode, etat), moteurSvg.actualSize(carre, mode, etat));
    }
  // Painted into a rectangle, as a view paints an item's icon.
  QImage dessinSvg(carre, QImage::Format_ARGB32_Premultiplied);
  dessinSvg.fill(Qt::white);
  QImage dessin = dessinSvg;
  {
    QPainter peintre(&dessinSvg);
    moteurSvg.paint(&peintre, QRect(QPoint(), carre));
  }
  {
    QPainter peintre(&dessin);
    preparee.paint(&peintre, QRect(QPoint(), carre));
  }
  EXPECT_EQ(dessin, dessinSvg);
}

TEST(IconePreparee, LooksAsTheSvgEngineDrawsItAtEverySizeModeAndState) {
  ASSERT_FALSE(IconesDialogues().isEmpty());
  for (const QString& fichier : IconesDialogues()) {
    const QString svg = QStringLiteral(":/icones/dialogues/") + fichier;
    const QString nom = QFileInfo(fichier).completeBaseName();
    for (const int taille : kTaillesPreparees) ComparerAuSvg(svg, nom, taille);
    for (const int taille : kAutresTailles) ComparerAuSvg(svg, nom, taille);
  }
}

// The sizes drawn at build time come from their pixels alone: with no SVG picture behind the icon
// they are still shown, and only the other sizes are missing.
TEST(IconePreparee, ServesTheSizesDrawnAtBuildTimeWithoutReadingItsPicture) {
  for (const QString& fichier : IconesDialogues()) {
    const QString nom = QFileInfo(fichier).completeBaseName();
    SCOPED_TRACE(nom.toStdString());
    const QIcon sansSvg = IconePreparee(QStringLiteral(":/icones/dialogues/absente.svg"), nom);
    for (const int taille : {16, 24, 36, 20, 32, 48}) {
      SCOPED_TRACE(taille);
      if (!PrepareeA(nom, taille)) {
        EXPECT_TRUE(sansSvg.pixmap(QSize(taille, taille), 1.0).isNull());
        continue;
      }
      EXPECT_FALSE(
          ImagePixelsRessource(QStringLiteral(":/icones-preparees/%1-%2.px").arg(nom).arg(taille)).isNull());
      EXPECT_EQ(sansSvg.pixmap(QSize(taille, taille), 1.0).toImage(),
                QIcon(QStringLiteral(":/icones/dialogues/") + fichier)
                    .pixmap(QSize(taille, taille), 1.0)
                    .toImage());
    }
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
