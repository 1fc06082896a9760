// JPEG decoding through libjpeg: whole pictures come back with their size and colours; missing,
// cut or foreign files give a null picture instead of a crash or a grey half-picture.

#include "platform/ImageJpeg.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPixmap>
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
  for (const qreal densite : {1.0, 1.5}) {
    SCOPED_TRACE(densite);
    const QImage preparee = ImagePrepareeProgramme("MenuPrinc_Image", boite, densite);
    ASSERT_FALSE(preparee.isNull());
    const QImage calculee = ImageDansBoite(ImageJpegProgramme("MenuPrinc_Image"), boite, densite);
    EXPECT_EQ(preparee.size(), calculee.size());
    EXPECT_EQ(preparee.devicePixelRatio(), densite);
    EXPECT_TRUE(preparee == calculee.convertToFormat(QImage::Format_RGB32));
  }
  EXPECT_TRUE(ImagePrepareeProgramme("MenuPrinc_Image", boite, 2.0).isNull());
  // No other box, nor another picture, was prepared.
  EXPECT_TRUE(ImagePrepareeProgramme("MenuPrinc_Image", QSize(100, 100)).isNull());
  EXPECT_TRUE(ImagePrepareeProgramme("absent", boite).isNull());
}

// A label that stretches its picture draws the picture scaled ahead to its size as it draws the
// picture itself, whether it grows or shrinks it; at a density of 1.5 the picture has the label's
// pixels, which it then draws as they are.
TEST(ImageJpeg, APictureStretchedAheadDrawsAsThePictureItself) {
  for (const QSize taille : {QSize(404, 470), QSize(120, 139)}) {
    SCOPED_TRACE(taille.width());
    QLabel propre;
    propre.setScaledContents(true);
    propre.resize(taille);
    propre.setPixmap(QPixmap::fromImage(ImageJpegProgramme("About_Image")));
    QLabel etiree;
    etiree.setScaledContents(true);
    etiree.resize(taille);
    etiree.setPixmap(ImageProgrammeEtiree("About_Image", taille, etiree.devicePixelRatioF()));
    EXPECT_EQ(etiree.pixmap().size(), taille);
    EXPECT_TRUE(propre.grab().toImage() == etiree.grab().toImage());
  }
  const QPixmap dense = ImageProgrammeEtiree("About_Image", QSize(269, 313), 1.5);
  EXPECT_EQ(dense.size(), QSize(404, 470));
  EXPECT_EQ(dense.devicePixelRatio(), 1.5);
  EXPECT_TRUE(ImageProgrammeEtiree("absent", QSize(10, 10), 1.0).isNull());
}

// The « À propos » box's pictures, stretched to their labels at 1.5 pixels a point when the program
// was built, are the pixels the box would stretch itself from the source, and the ones it shows.
TEST(ImageJpeg, ThePicturesStretchedWhenBuiltAreTheOnesStretchedAtTheOpening) {
  for (const auto& [nom, taille, pixels] : {std::tuple{"About_Fond", QSize(925, 524), QSize(1388, 786)},
                                            std::tuple{"About_Image", QSize(269, 313), QSize(404, 470)}}) {
    SCOPED_TRACE(nom);
    const QImage preparee = ImageEtireePrepareeProgramme(nom, taille, 1.5);
    ASSERT_FALSE(preparee.isNull());
    EXPECT_EQ(preparee.size(), pixels);
    EXPECT_TRUE(preparee == ImageEtiree(ImageJpegProgramme(nom), taille, 1.5));
    EXPECT_TRUE(ImageProgrammeEtiree(nom, taille, 1.5).toImage() == preparee);
    // None at another density or size: the box then stretches the source itself.
    EXPECT_TRUE(ImageEtireePrepareeProgramme(nom, taille, 2.0).isNull());
    EXPECT_TRUE(ImageEtireePrepareeProgramme(nom, taille, 1.0).isNull());
    EXPECT_TRUE(ImageEtireePrepareeProgramme(nom, taille / 2, 1.5).isNull());
  }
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
