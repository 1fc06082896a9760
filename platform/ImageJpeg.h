#pragma once
// JPEG pictures (the yearly pictures and the pictures of the windows), decoded with libjpeg.

#include <QByteArray>
#include <QImage>
#include <QPixmap>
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

// The program's own JPEG picture of that name as a label that stretches its picture over its
// contents (QLabel::setScaledContents) draws it at `taille` (logical pixels) and the screen's pixel
// density `densite`, which the result carries: decoded and scaled once in the run, or held ready
// since the program was built at the densities it was built for (ImageEtireePrepareeProgramme), then
// kept. Given to such a label of that size, the label draws it as it would have drawn the picture
// itself, its own scaling then left with nothing to do; scaling at a high density is most of such a
// window's first paint. Null when the program has no such picture.
QPixmap ImageProgrammeEtiree(const std::string& nom, QSize taille, qreal densite);

// `image` smoothly stretched, its proportions not kept, to `taille` (logical pixels) at the screen's
// pixel density `densite`, as a label that stretches its picture scales it.
QImage ImageEtiree(const QImage& image, QSize taille, qreal densite);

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
// The same fitted at the screen's density `densite` (ImageDansBoite), which the result carries; null
// when the program holds none for that box at that density.
QImage ImagePrepareeProgramme(const std::string& nom, QSize boite, qreal densite);

// The program's own picture of that name decoded when the program was built, at its own size; null
// when the program holds none so.
QImage ImagePrepareeProgramme(const std::string& nom);

// The program's own picture of that name stretched to `taille` at the density `densite`
// (ImageEtiree) when the program was built; null when the program holds none so.
QImage ImageEtireePrepareeProgramme(const std::string& nom, QSize taille, qreal densite);

}  // namespace tn
