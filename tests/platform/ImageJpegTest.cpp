// JPEG decoding through libjpeg: whole pictures come back with their size and colours; missing,
// cut or foreign files give a null picture instead of a crash or a grey half-picture.

#include "platform/ImageJpeg.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <tuple>

namespace tn {
namespace {
namespace TN_FICHIER {

QByteArray Jpeg(const QImage& image) {
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&tampon, "JPG", 95));
  return octets;
}

QImage Decoder(const QByteArray& octets) {
  return DecoderImageJpeg(reinterpret_cast<const unsigned char*>(octets.constData()),
                          static_cast<std::size_t>(octets.size()));
}

TEST(ImageJpeg, DecodesSizeAndColoursInTheScreensFormat) {
  // A colour picture, and a grey one (one component in the file).
  QImage source(64, 48, QImage::Format_RGB32);
  source.fill(QColor(200, 30, 40));
  QImage gris(64, 48, QImage::Format_Grayscale8);
  gris.fill(QColor(90, 90, 90));
  for (const auto& [nom, octets, attendue] : {std::tuple{"colour", Jpeg(source), QColor(200, 30, 40)},
                                              std::tuple{"grey", Jpeg(gris), QColor(90, 90, 90)}}) {
    SCOPED_TRACE(nom);
    const QImage image = Decoder(octets);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(64, 48));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    const QRgb pixel = image.pixel(32, 24);
    EXPECT_EQ(qAlpha(pixel), 255);
    EXPECT_NEAR(qRed(pixel), attendue.red(), 6);
    EXPECT_NEAR(qGreen(pixel), attendue.green(), 6);
    EXPECT_NEAR(qBlue(pixel), attendue.blue(), 6);
  }
}

TEST(ImageJpeg, FaultyInputGivesANullPicture) {
  QImage source(64, 48, QImage::Format_RGB32);
  source.fill(Qt::darkGreen);
  const QByteArray entier = Jpeg(source);
  for (const auto& [nom, octets] : std::initializer_list<std::pair<const char*, QByteArray>>{
           {"empty", QByteArray()},
           {"cut", entier.left(entier.size() / 2)},
           {"header only", entier.left(20)},
           {"not a jpeg", QByteArray("GIF89a this is no picture at all")}}) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(Decoder(octets).isNull());
  }
}

TEST(ImageJpeg, ReadsFilesAndMissesQuietly) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("année-1.jpg"));
  QImage source(10, 10, QImage::Format_RGB32);
  source.fill(Qt::white);
  QFile fichier(chemin);
  ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  fichier.write(Jpeg(source));
  fichier.close();
  EXPECT_EQ(LireImageJpeg(chemin.toStdString()).size(), QSize(10, 10));
  EXPECT_TRUE(LireImageJpeg(dossier.filePath(QStringLiteral("absent.jpg")).toStdString()).isNull());
}

TEST(ImageJpeg, TheProgramsOwnPicturesDecode) {
  for (int a = 1; a <= 10; ++a) {
    SCOPED_TRACE(a);
    const std::string chemin =
        std::string(TN_PROGRAM_DIR) + "/MediaData/tour/tour-" + std::to_string(a) + ".jpg";
    EXPECT_FALSE(LireImageJpeg(chemin).isNull());
    EXPECT_LT(QFile(QString::fromStdString(chemin)).size(), 150 * 1024);
  }
  for (const char* nom : {"MenuPrinc_Image", "About_Image", "About_Fond"}) {
    SCOPED_TRACE(nom);
    EXPECT_FALSE(ImageJpegProgramme(nom).isNull());
  }
  EXPECT_TRUE(ImageJpegProgramme("absent").isNull());
}

// The title screen shows the picture fitted to its box when the program was built: the same
// pixels it would fit itself from the source.
TEST(ImageJpeg, ThePictureFittedWhenBuiltIsTheOneFittedAtTheStart) {
  const QSize boite(578, 665);
  const QImage preparee = ImagePrepareeProgramme("MenuPrinc_Image", boite);
  ASSERT_FALSE(preparee.isNull());
  const QImage calculee = ImageDansBoite(ImageJpegProgramme("MenuPrinc_Image"), boite, 1.0);
  EXPECT_EQ(preparee.size(), calculee.size());
  EXPECT_TRUE(preparee == calculee.convertToFormat(QImage::Format_RGB32));
  // No other box, nor another picture, was prepared.
  EXPECT_TRUE(ImagePrepareeProgramme("MenuPrinc_Image", QSize(100, 100)).isNull());
  EXPECT_TRUE(ImagePrepareeProgramme("absent", boite).isNull());
}

TEST(ImageJpeg, PixelsGiveThePictureBackAndCutBytesNone) {
  QImage image(3, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.setPixel(x, y, qRgb(40 * x, 100 * y, 7));
  const QByteArray octets = PixelsImage(image);
  EXPECT_TRUE(ImageDesPixels(octets) == image);
  EXPECT_TRUE(ImageDesPixels(octets.left(octets.size() - 1)).isNull());
  EXPECT_TRUE(ImageDesPixels(octets.left(8)).isNull());
  QByteArray autreMarque = octets;
  autreMarque[0] = 'X';
  EXPECT_TRUE(ImageDesPixels(autreMarque).isNull());
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
