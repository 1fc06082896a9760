#include "platform/IconePreparee.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <optional>
#include <utility>

#include "platform/ImageJpeg.h"

namespace tn {

namespace {
namespace TN_FICHIER {

class MoteurIconePreparee final : public QIconEngine {
 public:
  MoteurIconePreparee(QString svg_, QString nom_) : svg(std::move(svg_)), nom(std::move(nom_)) {}

  QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override {
    const QImage image = Preparee(taille);
    if (image.isNull()) return Svg().pixmap(taille, 1.0, mode, etat);
    const quint64 cle = (static_cast<quint64>(taille.width()) << 8) | (static_cast<quint64>(mode) << 1) |
                        static_cast<quint64>(etat);
    auto deja = pixmaps.constFind(cle);
    if (deja != pixmaps.cend()) return deja.value();
    QPixmap dessin = QPixmap::fromImage(image);
    // What the SVG engine does with each picture it draws: the style makes the mode's look of it
    // (greyed when disabled), from the application's palette.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
      QStyleOption option(0);
      option.palette = QGuiApplication::palette();
      const QPixmap faite = QApplication::style()->generatedIconPixmap(mode, dessin, &option);
      if (!faite.isNull()) dessin = faite;
    }
    pixmaps.insert(cle, dessin);
    return dessin;
  }

  QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override {
    if (!Preparee(taille).isNull()) return taille;
    return Svg().pixmap(taille, 1.0, mode, etat).size();
  }

  void paint(QPainter* peintre, const QRect& rect, QIcon::Mode mode, QIcon::State etat) override {
    QSize taille = rect.size();
    if (peintre->device() != nullptr) taille *= peintre->device()->devicePixelRatio();
    peintre->drawPixmap(rect, pixmap(taille, mode, etat));
  }

  QIconEngine* clone() const override { return new MoteurIconePreparee(svg, nom); }

  QString key() const override { return QStringLiteral("tn-preparee"); }

 private:
  // The picture drawn at build time for a square of `taille`, null when there is none.
  QImage Preparee(const QSize& taille) {
    if (taille.width() != taille.height() || taille.isEmpty()) return {};
    auto deja = preparees.constFind(taille.width());
    if (deja == preparees.cend())
      deja = preparees.insert(
          taille.width(),
          ImagePixelsRessource(QStringLiteral(":/icones-preparees/%1-%2.px").arg(nom).arg(taille.width())));
    return deja.value();
  }

  // The SVG engine's own icon, for the sizes not drawn at build time: read at its first use.
  const QIcon& Svg() {
    if (!icone) icone.emplace(svg);
    return *icone;
  }

  QString svg;
  QString nom;
  QHash<int, QImage> preparees;
  QHash<quint64, QPixmap> pixmaps;
  std::optional<QIcon> icone;
};

}  // namespace TN_FICHIER
}  // namespace

QIcon IconePreparee(const QString& svg, const QString& nom) {
  return QIcon(new TN_FICHIER::MoteurIconePreparee(svg, nom));
}

}  // namespace tn
