// Writes a picture of the program decoded and fitted to the box a window shows it in, as the window
// would at its opening (ImageDansBoite at a density of 1), so that the window finds its pixels
// ready instead of decoding and scaling them at every start.
//
// Usage: imageprep <picture.jpg> <output> <box width> <box height>

#include <QFile>
#include <QString>
#include <iostream>
#include <string>

#include "platform/ImageJpeg.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: imageprep <picture.jpg> <output> <box width> <box height>\n";
    return 2;
  }
  const QImage image = tn::LireImageJpeg(argv[1]);
  if (image.isNull()) {
    std::cerr << "imageprep: " << argv[1] << " is no readable JPEG picture\n";
    return 1;
  }
  const QSize boite(std::stoi(argv[3]), std::stoi(argv[4]));
  const QByteArray octets = tn::PixelsImage(tn::ImageDansBoite(image, boite, 1.0));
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
