#include "platform/ImageJpeg.h"

#include <jpeglib.h>

#include <QFile>
#include <QPixmap>
#include <QResource>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

namespace tn {

namespace {
namespace TN_FICHIER {

// libjpeg reports a fatal fault by calling error_exit, which must not return: it jumps back to
// the decoder, which then gives up on the picture.
struct ErreurJpeg {
  jpeg_error_mgr base;
  std::jmp_buf retour;
};

void Abandonner(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErreurJpeg*>(info->err)->retour, 1);
}

void Taire(j_common_ptr, int) {}
void TaireMessage(j_common_ptr) {}

// Kept apart from the decoder so that no object with a destructor lives across setjmp.
bool Decoder(jpeg_decompress_struct& info, ErreurJpeg& erreur, const unsigned char* donnees,
             std::size_t taille, QImage& image) {
  if (setjmp(erreur.retour)) return false;
  jpeg_mem_src(&info, donnees, static_cast<unsigned long>(taille));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    // Decoded straight into the screen's format (0xffRRGGBB in a 32-bit word, the unused byte set to
    // 0xff): a picture then shows without another pass over its pixels to convert them.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  info.out_color_space = JCS_EXT_BGRX;
#else
  info.out_color_space = JCS_EXT_XRGB;
#endif
  jpeg_start_decompress(&info);
  if (info.output_components != 4 || info.output_width == 0 || info.output_height == 0) return false;
  image =
      QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
  if (image.isNull()) return false;
  while (info.output_scanline < info.output_height) {
    JSAMPROW ligne = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &ligne, 1);
  }
  jpeg_finish_decompress(&info);
  // A cut or damaged file decodes with warnings and grey rows: not a picture worth showing.
  return erreur.base.num_warnings == 0;
}

}  // namespace TN_FICHIER
}  // namespace

QImage DecoderImageJpeg(const unsigned char* donnees, std::size_t taille) {
  if (donnees == nullptr || taille == 0) return {};
  jpeg_decompress_struct info{};
  TN_FICHIER::ErreurJpeg erreur{};
  info.err = jpeg_std_error(&erreur.base);
  erreur.base.error_exit = TN_FICHIER::Abandonner;
  erreur.base.emit_message = TN_FICHIER::Taire;
  erreur.base.output_message = TN_FICHIER::TaireMessage;
  jpeg_create_decompress(&info);
  QImage image;
  const bool lue = TN_FICHIER::Decoder(info, erreur, donnees, taille, image);
  jpeg_destroy_decompress(&info);
  return lue ? image : QImage();
}

QImage LireImageJpeg(const std::string& chemin) {
  QFile fichier(QString::fromStdString(chemin));
  if (!fichier.open(QIODevice::ReadOnly)) return {};
  const QByteArray octets = fichier.readAll();
  return DecoderImageJpeg(reinterpret_cast<const unsigned char*>(octets.constData()),
                          static_cast<std::size_t>(octets.size()));
}

QImage ImageJpegProgramme(const std::string& nom) {
  return LireImageJpeg(":/images/" + nom + ".jpg");
}

QPixmap ImageProgrammeEtiree(const std::string& nom, QSize taille, qreal densite) {
  // Kept as pictures, which outlive the application object, where pixmaps may not.
  static std::map<std::tuple<std::string, int, int, qreal>, QImage> gardees;
  const auto cle = std::make_tuple(nom, taille.width(), taille.height(), densite);
  auto gardee = gardees.find(cle);
  if (gardee == gardees.end()) {
    // At a density the program holds the picture stretched for, neither decoded nor scaled: decoding
    // and stretching a picture to a screen's pixels at 1.5 pixels a point were most of a window's
    // first opening.
    QImage etiree = ImageEtireePrepareeProgramme(nom, taille, densite);
    if (etiree.isNull()) {
      // As the label scales its pixmap: from the picture the pixmap holds (decoded in the format it
      // keeps), smoothly, to its pixels.
      const QImage source = ImageJpegProgramme(nom);
      if (!source.isNull()) etiree = ImageEtiree(source, taille, densite);
    }
    // Kept with its density, which the pixmap takes from it: setting it on the pixmap would copy
    // the pixels.
    if (!etiree.isNull()) etiree.setDevicePixelRatio(densite);
    gardee = gardees.emplace(cle, std::move(etiree)).first;
  }
  if (gardee->second.isNull()) return {};
  QPixmap etiree = QPixmap::fromImage(gardee->second);
  etiree.setDevicePixelRatio(densite);
  return etiree;
}

QImage ImageEtiree(const QImage& image, QSize taille, qreal densite) {
  return image.scaled(taille * densite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ImageDansBoite(const QImage& image, QSize boite, qreal densite) {
  QImage montree = image.scaled(boite * densite, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  montree.setDevicePixelRatio(densite);
  return montree;
}

namespace {
namespace TN_FICHIER {

// The bytes of a picture's pixels: a mark that names their format, the width and the height
// (32-bit, the machine's order: they are read by the program built with them), then the rows,
// each 4 bytes a pixel.
constexpr char kMarquePixels[4] = {'T', 'N', 'P', 'X'};
constexpr char kMarquePixelsTransparents[4] = {'T', 'N', 'P', 'A'};
constexpr qsizetype kTailleEntete = 12;

QByteArray Pixels(const QImage& image, QImage::Format format, const char (&marque)[4]) {
  const QImage pixels = image.convertToFormat(format);
  const auto largeur = static_cast<std::uint32_t>(pixels.width());
  const auto hauteur = static_cast<std::uint32_t>(pixels.height());
  QByteArray octets(kTailleEntete + qsizetype{4} * pixels.width() * pixels.height(), Qt::Uninitialized);
  char* p = octets.data();
  std::memcpy(p, marque, 4);
  std::memcpy(p + 4, &largeur, 4);
  std::memcpy(p + 8, &hauteur, 4);
  for (int y = 0; y < pixels.height(); ++y)
    std::memcpy(p + kTailleEntete + qsizetype{4} * pixels.width() * y, pixels.constScanLine(y),
                static_cast<std::size_t>(4 * pixels.width()));
  return octets;
}

}  // namespace TN_FICHIER
}  // namespace

QByteArray PixelsImage(const QImage& image) {
  return TN_FICHIER::Pixels(image, QImage::Format_RGB32, TN_FICHIER::kMarquePixels);
}

QByteArray PixelsImageTransparente(const QImage& image) {
  return TN_FICHIER::Pixels(image, QImage::Format_ARGB32_Premultiplied,
                            TN_FICHIER::kMarquePixelsTransparents);
}

namespace {
namespace TN_FICHIER {

QImage ImageDesOctets(const char* p, qsizetype taille) {
  if (taille < kTailleEntete) return {};
  QImage::Format format = QImage::Format_Invalid;
  if (std::memcmp(p, kMarquePixels, 4) == 0)
    format = QImage::Format_RGB32;
  else if (std::memcmp(p, kMarquePixelsTransparents, 4) == 0)
    format = QImage::Format_ARGB32_Premultiplied;
  else
    return {};
  std::uint32_t largeur = 0;
  std::uint32_t hauteur = 0;
  std::memcpy(&largeur, p + 4, 4);
  std::memcpy(&hauteur, p + 8, 4);
  if (largeur == 0 || hauteur == 0 || largeur > 65535 || hauteur > 65535 ||
      taille != kTailleEntete + qsizetype{4} * largeur * hauteur)
    return {};
  QImage image(static_cast<int>(largeur), static_cast<int>(hauteur), format);
  if (image.isNull()) return {};
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(image.scanLine(y), p + kTailleEntete + qsizetype{4} * largeur * static_cast<std::uint32_t>(y),
                std::size_t{4} * largeur);
  return image;
}

}  // namespace TN_FICHIER
}  // namespace

QImage ImageDesPixels(const QByteArray& octets) {
  return TN_FICHIER::ImageDesOctets(octets.constData(), octets.size());
}

QImage ImagePixelsRessource(const QString& chemin) {
  // Compiled in uncompressed: the pixels are copied straight from the program's memory.
  const QResource ressource(chemin);
  if (!ressource.isValid()) return {};
  if (ressource.compressionAlgorithm() != QResource::NoCompression)
    return ImageDesPixels(ressource.uncompressedData());
  return TN_FICHIER::ImageDesOctets(reinterpret_cast<const char*>(ressource.data()),
                                    static_cast<qsizetype>(ressource.size()));
}

namespace {
namespace TN_FICHIER {

QImage ImageRessource(const QString& fichier) {
  return ImagePixelsRessource(QStringLiteral(":/images-preparees/") + fichier);
}

}  // namespace TN_FICHIER
}  // namespace

QImage ImagePrepareeProgramme(const std::string& nom, QSize boite) {
  return TN_FICHIER::ImageRessource(
      QStringLiteral("%1-%2x%3.px").arg(QString::fromStdString(nom)).arg(boite.width()).arg(boite.height()));
}

QImage ImagePrepareeProgramme(const std::string& nom, QSize boite, qreal densite) {
  if (densite == 1.0) return ImagePrepareeProgramme(nom, boite);
  QImage image = TN_FICHIER::ImageRessource(QStringLiteral("%1-%2x%3@%4.px")
                                                .arg(QString::fromStdString(nom))
                                                .arg(boite.width())
                                                .arg(boite.height())
                                                .arg(densite));
  image.setDevicePixelRatio(densite);
  return image;
}

QImage ImagePrepareeProgramme(const std::string& nom) {
  return TN_FICHIER::ImageRessource(QString::fromStdString(nom) + QStringLiteral(".px"));
}

QImage ImageEtireePrepareeProgramme(const std::string& nom, QSize taille, qreal densite) {
  return TN_FICHIER::ImageRessource(QStringLiteral("%1-etiree-%2x%3@%4.px")
                                        .arg(QString::fromStdString(nom))
                                        .arg(taille.width())
                                        .arg(taille.height())
                                        .arg(densite));
}

}  // namespace tn
