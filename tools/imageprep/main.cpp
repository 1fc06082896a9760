// Writes a picture of the program decoded and fitted to the box a window shows it in, as the window
// would at its opening (ImageDansBoite at a density of 1), so that the window finds its pixels
// ready instead of decoding and scaling them at every start. Given no box, writes an opaque PNG
// picture decoded at its own size, as the program would decode it, so that a printout finds its
// pixels ready.
//
// Usage: imageprep <picture.jpg> <output> <box width> <box height>
//        imageprep <picture.png> <output>

#include <QFile>
#include <QString>
#include <iostream>
#include <string>

#include "platform/ImageJpeg.h"

int main(int argc, char** argv) {
  if (argc != 5 && argc != 3) {
    std::cerr << "usage: imageprep <picture.jpg> <output> <box width> <box height>\n"
                 "       imageprep <picture.png> <output>\n";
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
    octets = tn::PixelsImage(tn::ImageDansBoite(image, boite, 1.0));
  }
  // A file whose bytes are unchanged is left as it was.
  QFile sortie(QString::fromLocal8Bit(argv[2]));
  if (sortie.open(QIODevice::ReadOnly) && sortie.readAll() == octets) return 0;
  sortie.close();
  if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate) || sortie.write(octets) != octets.size()) {
    std::cerr << "imageprep: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
