// Writes a picture of the program decoded and fitted to the box a window shows it in, as the window
// would at its opening (ImageDansBoite at a density of 1, or at the screen's density given), so that
// the window finds its pixels ready instead of decoding and scaling them at every start. Given no
// box, writes an opaque PNG picture decoded at its own size, as the program would decode it, so that
// a printout finds its pixels ready. Given an SVG picture (an icon) and sizes, writes its pictures at
// those sizes, drawn as the program draws the icon at each (QIcon's own SVG engine), into
// <output>-<size>.px, so that the program shows the icon at its usual sizes without reading its SVG.
// With --etiree, writes a picture stretched to the size of a label that stretches it, at the
// screen's density given, as the program would stretch it (ImageEtiree).
//
// Usage: imageprep <picture.jpg> <output> <box width> <box height> [density]
//        imageprep --etiree <picture.jpg> <output> <width> <height> <density>
//        imageprep <picture.png> <output>
//        imageprep <picture.svg> <output> <size>...

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <iostream>
#include <optional>
#include <string>

#include "platform/ImageJpeg.h"

namespace {
namespace TN_FICHIER {

// Writes `octets` into `chemin`; a file whose bytes are unchanged is left as it was.
bool Ecrire(const QString& chemin, const QByteArray& octets) {
  QFile sortie(chemin);
  if (sortie.open(QIODevice::ReadOnly) && sortie.readAll() == octets) return true;
  sortie.close();
  if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate) || sortie.write(octets) != octets.size()) {
    std::cerr << "imageprep: cannot write " << chemin.toStdString() << "\n";
    return false;
  }
  return true;
}

int Icone(int argc, char** argv) {
  // The icon drawn by Qt's own SVG engine, with no window system.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's start asks for the user's runtime folder: without XDG_RUNTIME_DIR (a build under su, ssh
  // or in a container) it warns at every icon and leaves runtime-<user> in the temporary folder. The
  // drawing keeps nothing there: a private folder of its own, removed at the end, stands for it.
  std::optional<QTemporaryDir> execution;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    execution.emplace();
    if (execution->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution->path()));
  }
  int n = 1;
  char nom[] = "imageprep";
  char* arguments[] = {nom, nullptr};
  const QGuiApplication application(n, arguments);
  const QIcon icone(QString::fromLocal8Bit(argv[1]));
  for (int k = 3; k < argc; ++k) {
    const int taille = std::stoi(argv[k]);
    const QImage image = icone.pixmap(QSize(taille, taille), 1.0, QIcon::Normal, QIcon::Off).toImage();
    // A square picture only: the program serves it for a request of exactly its size.
    if (image.isNull() || image.size() != QSize(taille, taille)) {
      std::cerr << "imageprep: " << argv[1] << " is no square SVG picture that Qt draws\n";
      return 1;
    }
    if (!Ecrire(QStringLiteral("%1-%2.px").arg(QString::fromLocal8Bit(argv[2])).arg(taille),
                tn::PixelsImageTransparente(image)))
      return 1;
  }
  return 0;
}

}  // namespace TN_FICHIER
}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && QString::fromLocal8Bit(argv[1]).endsWith(QLatin1String(".svg")))
    return TN_FICHIER::Icone(argc, argv);
  const bool etiree = argc == 7 && std::string(argv[1]) == "--etiree";
  if (etiree) {
    --argc;
    ++argv;
  }
  if (argc != 6 && argc != 5 && argc != 3) {
    std::cerr << "usage: imageprep <picture.jpg> <output> <box width> <box height> [density]\n"
                 "       imageprep --etiree <picture.jpg> <output> <width> <height> <density>\n"
                 "       imageprep <picture.png> <output>\n"
                 "       imageprep <picture.svg> <output> <size>...\n";
    return 2;
  }
  QByteArray octets;
  if (argc == 3) {
    // The pixels are kept as 32-bit RGB: only a picture that the program decodes so comes back the
    // same.
    const QImage image(QString::fromLocal8Bit(argv[1]), "PNG");
    if (image.isNull() || image.format() != QImage::Format_RGB32) {
      std::cerr << "imageprep: " << argv[1] << " is no readable PNG picture without transparency\n";
      return 1;
    }
    octets = tn::PixelsImage(image);
  } else {
    const QImage image = tn::LireImageJpeg(argv[1]);
    if (image.isNull()) {
      std::cerr << "imageprep: " << argv[1] << " is no readable JPEG picture\n";
      return 1;
    }
    const QSize boite(std::stoi(argv[3]), std::stoi(argv[4]));
    const double densite = argc == 6 ? std::stod(argv[5]) : 1.0;
    octets = tn::PixelsImage(etiree ? tn::ImageEtiree(image, boite, densite)
                                    : tn::ImageDansBoite(image, boite, densite));
  }
  return TN_FICHIER::Ecrire(QString::fromLocal8Bit(argv[2]), octets) ? 0 : 1;
}
