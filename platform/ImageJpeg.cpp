#include "platform/ImageJpeg.h"

#include <jpeglib.h>

#include <QFile>
#include <csetjmp>
#include <cstdio>

namespace tn {

namespace {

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

}  // namespace

QImage DecoderImageJpeg(const unsigned char* donnees, std::size_t taille) {
  if (donnees == nullptr || taille == 0) return {};
  jpeg_decompress_struct info{};
  ErreurJpeg erreur{};
  info.err = jpeg_std_error(&erreur.base);
  erreur.base.error_exit = Abandonner;
  erreur.base.emit_message = Taire;
  erreur.base.output_message = TaireMessage;
  jpeg_create_decompress(&info);
  QImage image;
  const bool lue = Decoder(info, erreur, donnees, taille, image);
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

}  // namespace tn
