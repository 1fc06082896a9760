#pragma once
// JPEG pictures (the yearly pictures and the pictures of the windows), decoded with libjpeg.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <string>

namespace tn {

// The picture in the file at `chemin` (UTF-8), in 32-bit RGB, the format a window shows without
// converting it; a null image when the file cannot be read
// or is not a whole JPEG picture. Never throws and never ends the program on a damaged file.
QImage LireImageJpeg(const std::string& chemin);

// The same from bytes in memory.
QImage DecoderImageJpeg(const unsigned char* donnees, std::size_t taille);

// The program's own JPEG picture of that name, compiled into the program; null when it has none.
QImage ImageJpegProgramme(const std::string& nom);

// `image` smoothly scaled, its proportions kept, to the largest size that fits `boite` (logical
// pixels) at the screen's pixel density `densite`, which the result carries.
QImage ImageDansBoite(const QImage& image, QSize boite, qreal densite);

// A 32-bit RGB picture's pixels as bytes, and the picture back from them (null for bytes that hold
// no such picture): a picture computed once, when the program is built, is compiled in this way.
QByteArray PixelsImage(const QImage& image);
QImage ImageDesPixels(const QByteArray& octets);

// The same for a picture with transparency (an icon), its pixels kept premultiplied, the format Qt
// draws them in; ImageDesPixels gives it back.
QByteArray PixelsImageTransparente(const QImage& image);

// The picture whose pixels (PixelsImage, PixelsImageTransparente) are compiled in at the resource
// path `chemin`; null when there is none.
QImage ImagePixelsRessource(const QString& chemin);

// The program's own picture of that name, decoded and fitted to `boite` when the program was built
// (ImageDansBoite at a density of 1); null when the program holds no such picture for that box.
QImage ImagePrepareeProgramme(const std::string& nom, QSize boite);

// The program's own picture of that name decoded when the program was built, at its own size; null
// when the program holds none so.
QImage ImagePrepareeProgramme(const std::string& nom);

}  // namespace tn
