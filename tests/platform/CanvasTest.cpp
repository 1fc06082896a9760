// The QPainter canvas: the faces that stand for the pages' fonts, the program's pictures, and text
// metrics that follow the canvas's resolution and not the device's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include "platform/CanvasQt.h"
#include "platform/CanvasRelais.h"
#include "platform/ImageJpeg.h"
#include "platform/TexteUneLigne.h"

namespace tn {
namespace {
namespace TN_FICHIER {

QImage Page(int dpi) {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int pointsParMetre = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(pointsParMetre);
  image.setDotsPerMeterY(pointsParMetre);
  return image;
}

// A firm's colour written on a light ground: a light colour is darkened, its hue kept (its channels
// scaled together), until it reads; a colour that reads already, or a dark ground, keeps it as it is.
TEST(CouleurTexteLisible, DarkensALightColourUntilItReadsAndKeepsItsHue) {
  const Couleur gris = RVB(240, 240, 240);
  const struct {
    Couleur couleur;
    Couleur fond;
    bool change;
  } cas[] = {
      {RVB(255, 255, 0), COULEUR_BLANC, true},
      {RVB(0, 255, 255), COULEUR_BLANC, true},
      {RVB(0, 255, 0), gris, true},
      {RVB(255, 200, 120), gris, true},
      {RVB(255, 0, 0), COULEUR_BLANC, true},
      {RVB(0, 0, 255), COULEUR_BLANC, false},
      {RVB(128, 0, 0), gris, false},
      {RVB(255, 255, 0), RVB(0, 0, 64), false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(RougeDe(c.couleur)) + "," + std::to_string(VertDe(c.couleur)) + "," +
                 std::to_string(BleuDe(c.couleur)));
    const Couleur t = CouleurTexteLisible(c.couleur, c.fond);
    EXPECT_EQ(t != c.couleur, c.change);
    if (!c.change) continue;
    EXPECT_GE(Contraste(t, c.fond), CONTRASTE_TEXTE);
    EXPECT_LT(Contraste(t, c.fond), CONTRASTE_TEXTE + 1.0) << "no darker than it needs";
    // The same hue: each channel is the same share of the colour's.
    const double part = static_cast<double>(std::max({RougeDe(t), VertDe(t), BleuDe(t)})) /
                        std::max({RougeDe(c.couleur), VertDe(c.couleur), BleuDe(c.couleur)});
    EXPECT_NEAR(RougeDe(t), RougeDe(c.couleur) * part, 1.0);
    EXPECT_NEAR(VertDe(t), VertDe(c.couleur) * part, 1.0);
    EXPECT_NEAR(BleuDe(t), BleuDe(c.couleur) * part, 1.0);
  }
}

TEST(CanvasQt, PageFontsAreServedByLiberationSans) {
  for (const char* nom : {"Arial", "MS Sans Serif"}) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(FamillePolice(nom), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont(FamillePolice(nom), 10)).family(), "Liberation Sans");
  }
  EXPECT_EQ(FamillePolice("Courier New"), "Courier New");
}

// French texts bind their signs with no-break spaces and write "…": the face of the pages and of
// the windows has a glyph of its own for each, in every style the pages use, so none falls back to
// another face or to a missing-glyph box.
TEST(CanvasQt, TheFaceDrawsTheSpacesAndSignsOfFrenchTypography) {
  for (const bool gras : {false, true})
    for (const bool italique : {false, true}) {
      QFont police(FamillePolice("Arial"), 10);
      police.setBold(gras);
      police.setItalic(italique);
      const QFontMetrics mesure(police);
      for (const char32_t c : {U'\u00a0', U'\u202f', U'\u2026', U'\u00ab', U'\u00bb', U'\u00b0'}) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_TRUE(mesure.inFontUcs4(c));
      }
      // A narrow space is narrower than a word space and wider than nothing.
      const int espace = mesure.horizontalAdvance(QStringLiteral(" "));
      const int fine = mesure.horizontalAdvance(QString::fromUcs4(U"\u202f", 1));
      EXPECT_GT(fine, 0);
      EXPECT_LE(fine, espace);
      EXPECT_EQ(mesure.horizontalAdvance(QString::fromUcs4(U"\u00a0", 1)), espace);
    }
}

TEST(CanvasQt, TextMetricsFollowTheCanvasResolutionNotTheDevice) {
  QImage ecran = Page(96);
  QImage imprimante = Page(600);
  QPainter p1(&ecran);
  QPainter p2(&imprimante);
  CanvasQt a(p1, 600);
  CanvasQt b(p2, 600);
  CanvasQt brut(p1);  // the device's own resolution
  for (Canvas* c : {static_cast<Canvas*>(&a), static_cast<Canvas*>(&b), static_cast<Canvas*>(&brut)}) {
    c->police.taille = 10;
    c->police.style = STYLE_GRAS;
  }
  const std::string texte = "Chiffre d'affaires 2026";
  EXPECT_EQ(a.LargeurTexte(texte), b.LargeurTexte(texte));
  EXPECT_EQ(a.HauteurTexte(texte), b.HauteurTexte(texte));
  EXPECT_EQ(a.PixelsParPouceY(), 600);
  EXPECT_EQ(brut.PixelsParPouceY(), 96);
  // The same length on paper: 600 units for every 96 device pixels.
  EXPECT_NEAR(a.LargeurTexte(texte), brut.LargeurTexte(texte) * 600.0 / 96.0, a.LargeurTexte(texte) * 0.03);
  // A 10-point line is about 10/72 inch high.
  EXPECT_NEAR(a.HauteurTexte(texte), 600 * 10 / 72.0 * 1.15, 15);
}

// A text measures on a page as Qt's shaping of the whole text, as it is shown, measures it, in every
// style of the pages' face: plain letters, figures, French signs and spaces, and texts with
// characters that shaping treats apart (a soft hyphen, a combining accent, a tab, a sign from
// another face).
TEST(CanvasQt, TextWidthsAreThoseOfTheWholeShapedText) {
  const char* const textes[] = {"Chiffre d'affaires 2026",
                                "Résultat net après impôts : -1\u202f234,56 €",
                                "« Trésorerie » — Œuvre, cœur… ‘a’ “b” 10\u00a0% – fin",
                                "ÀÉÎÕÜ àéîõü ç ÿ ß ø æ ¿¡ °±×÷ ¼½¾ µ ¶ § © ®",
                                "fi fl ffi ff ft Wa AV To LT y. 1/2",
                                "co\u00adop\u00adé\u00adra\u00adtion",
                                "e\u0301te\u0301",
                                "Colonne\t2",
                                "Prix \u5143 \u2192 1",
                                ""};
  QImage page = Page(600);
  QPainter peintre(&page);
  CanvasQt canvas(peintre, 600);
  QImage mesure(1, 1, QImage::Format_RGB32);
  mesure.setDotsPerMeterX(qRound(600 / 0.0254));
  mesure.setDotsPerMeterY(qRound(600 / 0.0254));
  for (const int taille : {7, 8, 10, 14})
    for (const std::uint8_t style : {std::uint8_t{0}, std::uint8_t{STYLE_GRAS}, std::uint8_t{STYLE_ITALIQUE},
                                     std::uint8_t{STYLE_GRAS | STYLE_ITALIQUE | STYLE_SOULIGNE}}) {
      canvas.police.nom = "Arial";
      canvas.police.taille = taille;
      canvas.police.style = style;
      QFont police(FamillePolice("Arial"));
      police.setPointSizeF(taille);
      police.setBold((style & STYLE_GRAS) != 0);
      police.setItalic((style & STYLE_ITALIQUE) != 0);
      police.setUnderline((style & STYLE_SOULIGNE) != 0);
      police.setHintingPreference(QFont::PreferNoHinting);
      police.setKerning(false);
      const QFontMetricsF attendue(police, &mesure);
      for (const char* texte : textes) {
        SCOPED_TRACE(testing::Message() << taille << " pt, style " << int{style} << ": " << texte);
        // Measured twice: the second time from what the first kept.
        for (int fois = 0; fois < 2; ++fois)
          EXPECT_EQ(canvas.LargeurTexte(texte),
                    qRound(attendue.horizontalAdvance(QString::fromStdString(TexteUneLigne(texte)))));
      }
    }
}

// A one-line text as every surface shows it: a control character is a blank, a soft hyphen and the
// characters that draw nothing are left out, a letter typed apart from its accent is composed.
TEST(TexteUneLigne, ShowsControlsAsBlanksAndComposesAccents) {
  struct Cas {
    const char* texte;
    const char* affiche;
  };
  const Cas cas[] = {
      {"Foxtrot\tIndustries", "Foxtrot Industries"},
      {"ligne\r\nsuivante", "ligne  suivante"},
      {"a\x7f"
       "b\u0085c\u2028d",
       "a b c d"},
      {"Manu\u00adfacturing", "Manufacturing"},
      {"\ufeffR\u00e9gion\u200e \u202eNord\u202c", "R\u00e9gion Nord"},
      {"Re\u0301gion e\u0300 A\u030a", "R\u00e9gion \u00e8 \u00c5"},
      {"\xff"
       "a",
       "\ufffd"
       "a"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(TexteUneLigne(c.texte), c.affiche);
  }
  // The pages' own texts come back as they are, the very same string.
  for (const std::string texte :
       {"Chiffre d'affaires : 1\u202f234 \u20ac", "\u00ab \u0152uvre \u00bb \u2013 fin\u2026", ""}) {
    std::string tampon;
    EXPECT_EQ(&TexteUneLigne(texte, tampon), &texte) << texte;
  }
}

// The page header's logo is decoded when the program is built: the picture, in the format, that
// decoding its file gives, which a PDF file then holds the same.
TEST(CanvasQt, TheLogoDecodedWhenBuiltIsTheOneItsFileGives) {
  const QImage decodee(QStringLiteral(":/images/LOGO_ENTETE_TARNELIO.png"));
  ASSERT_FALSE(decodee.isNull());
  const QImage preparee = ImagePrepareeProgramme("LOGO_ENTETE_TARNELIO");
  ASSERT_FALSE(preparee.isNull());
  EXPECT_EQ(preparee.format(), decodee.format());
  EXPECT_TRUE(preparee == decodee);
  EXPECT_TRUE(ImageProgramme("LOGO_ENTETE_TARNELIO") == decodee);
  EXPECT_TRUE(ImagePrepareeProgramme("Bouton_Quitter").isNull());
}

TEST(CanvasQt, DrawsTheProgramsPicturesByName) {
  EXPECT_FALSE(ImageProgramme("LOGO_ENTETE_TARNELIO").isNull());
  QImage image = Page(96);
  QPainter peintre(&image);
  CanvasQt canvas(peintre);
  EXPECT_TRUE(canvas.DessinerImage({0, 0, 65, 40}, "LOGO_ENTETE_TARNELIO"));
  EXPECT_FALSE(canvas.DessinerImage({0, 0, 65, 40}, "AUCUNE_IMAGE"));
  EXPECT_FALSE(canvas.DessinerImage({0, 0, 65, 40}, ""));
}

// On a printed page (a PDF file or a printer, whose painter records as a picture's does) the texts
// take their places among the other drawings in the order they were drawn: a fill or a drawing of
// Qt's own laid over a text hides it, a text drawn after a fill stands on it, and the last text is
// on the page once the canvas goes.
TEST(CanvasQt, APrintedPageKeepsTheOrderOfItsTextsAndOtherDrawings) {
  QPicture page;
  int hauteur = 0;
  {
    QPainter peintre(&page);
    CanvasQt canvas(peintre, 96);
    canvas.police.taille = 14;
    hauteur = canvas.HauteurTexte("MMMM");
    const auto texte = [&](int rangee) {
      canvas.brosse.style = BROSSE_VIDE;
      canvas.SortieTexte(10, rangee * 2 * hauteur, "MMMM");
    };
    const auto effacer = [&](int rangee) {
      canvas.brosse = {COULEUR_BLANC, BROSSE_PLEINE};
      canvas.RemplirRectangle({0, rangee * 2 * hauteur, 200, (rangee * 2 + 1) * hauteur});
    };
    texte(0);
    effacer(0);
    effacer(1);
    texte(1);
    texte(2);
    PeintreQt(canvas)->fillRect(QRect(0, 4 * hauteur, 200, hauteur), Qt::white);
    texte(3);
  }
  QImage image(200, 8 * hauteur, QImage::Format_RGB32);
  image.fill(QColor(128, 128, 128));
  {
    QPainter peintre(&image);
    page.play(&peintre);
  }
  const auto encre = [&](int rangee) {
    int n = 0;
    for (int y = rangee * 2 * hauteur; y < (rangee * 2 + 1) * hauteur; ++y)
      for (int x = 0; x < image.width(); ++x) n += qRed(image.pixel(x, y)) < 64;
    return n;
  };
  EXPECT_EQ(encre(0), 0) << "a fill over a text hides it";
  EXPECT_GT(encre(1), 0) << "a text over a fill stands on it";
  EXPECT_EQ(encre(2), 0) << "Qt's own drawing over a text hides it";
  EXPECT_GT(encre(3), 0) << "the last text is on the page";
}

// A darkening grey pen filters the ground as that grey would: white takes the grey, a light grey
// (a watermark) stays seen a little darker, black stays black. A plain pen covers them all.
TEST(CanvasQt, ADarkeningPenFiltersTheGroundAPlainPenCoversIt) {
  struct Cas {
    int fond;
    bool assombrit;
    int attendu;
  };
  const Cas cas[] = {
      {255, true, 200}, {220, true, 173}, {0, true, 0}, {255, false, 200}, {220, false, 200}, {0, false, 200},
  };
  for (const Cas& c : cas) {
    QImage image = Page(96);
    image.fill(QColor(c.fond, c.fond, c.fond));
    {
      QPainter peintre(&image);
      CanvasQt canvas(peintre);
      canvas.stylo.couleur = RVB(200, 200, 200);
      canvas.stylo.assombrit = c.assombrit;
      canvas.stylo.epaisseur = 4;
      canvas.Ligne({0, 100}, {200, 100});
    }
    EXPECT_NEAR(qRed(image.pixel(100, 100)), c.attendu, 2) << c.fond << " " << c.assombrit;
  }
}

// A shaded band on a page of 600 units an inch darkens the ground once, whether the page lies on a
// 600-dot surface or is shrunk onto a screen: each dot takes the mean grey of the band's rows it
// covers, and black stays black. Rows drawn as lines a screen dot wide, a unit apart, would lie
// over each other and take the top rows to about 200. Through a relay the band moves with it.
TEST(CanvasQt, AShadedBandDarkensTheGroundOnceOnEverySurface) {
  std::vector<Couleur> gris;
  for (int i = 0; i < 80; ++i) {
    const int g = i * 255 / 80 + (80 - i) * 247 / 80;
    gris.push_back(RVB(g, g, g));
  }
  for (const int dpi : {600, 96}) {
    for (const int sens : {1, -1}) {
      SCOPED_TRACE(std::to_string(dpi) + " dpi, direction " + std::to_string(sens));
      QImage image(200, 500 * dpi / 600, QImage::Format_RGB32);
      image.fill(Qt::white);
      image.setDotsPerMeterX(qRound(dpi / 0.0254));
      image.setDotsPerMeterY(qRound(dpi / 0.0254));
      {
        QPainter peintre(&image);
        CanvasQt canvas(peintre, 600);
        peintre.fillRect(QRectF(0, 0, 40, 3000), Qt::black);
        CanvasRelais relais(&canvas);
        relais.decalageY = 20;
        relais.BandeAssombrissante(0, sens > 0 ? 380 : 459, 1200, sens, gris);
      }
      // The band covers page rows 400 to 479, its first grey at the row it starts from. A dot across
      // the band's edge may take either side's grey.
      for (int point = 380 * dpi / 600; point < 490 * dpi / 600; ++point) {
        double somme = 0;
        int rangees = 0;
        int dedans = 0;
        for (int r = point * 600 / dpi; r * dpi < (point + 1) * 600; ++r, ++rangees) {
          const int i = sens > 0 ? r - 400 : 479 - r;
          dedans += i >= 0 && i < 80;
          somme += i >= 0 && i < 80 ? RougeDe(gris[static_cast<std::size_t>(i)]) : 255;
        }
        if (dedans == 0 || dedans == rangees) {
          EXPECT_NEAR(qRed(image.pixel(150, point)), somme / rangees, 1) << "dot " << point;
        }
      }
      EXPECT_EQ(qRed(image.pixel(2, 440 * dpi / 600)), 0);
    }
  }
}

// On a picture or a window, the band lays the very pixels its picture stretched by Qt's painter
// lays: on screens of several densities, at any place and size (across the surface's edges too),
// either way, on a window's place in its window's surface, under a clip and on a surface of several
// device pixels a pixel (a screen at 144 dpi). A printer or a PDF file takes the picture itself.
TEST(CanvasQt, AShadedBandOnAPictureLaysThePixelsOfItsStretchedPicture) {
  struct Cas {
    int dpi, n, sens, x, y, largeur, decalageX, decalageY;
    bool clip;
    double ratio = 1;
  };
  const Cas cas[] = {
      {96, 600, 1, 0, 400, 4080, 0, 0, false},          {96, 60, -1, 333, 1001, 4080, 3, 7, false},
      {96, 61, 1, -250, 2477, 1000, 0, -30, true},      {96, 7, -1, 17, 13, 3, 0, 0, false},
      {120, 600, 1, 40, 700, 4080, 5, 2, false},        {144, 397, -1, 12, 1204, 1688, 10, -6, true},
      {100, 122, 1, 1160, 204, 1252, 5, -36, false},    {100, 396, -1, 636, 1204, 1688, 10, -6, false},
      {110, 504, -1, 168, 1390, 4527, -3, -32, true},   {192, 1, 1, 0, 50, 900, 0, 0, false},
      {600, 80, 1, -20, 30, 150, 4, 4, false},          {144, 80, 1, 40, 700, 4080, 5, 2, false, 1.5},
      {96, 397, -1, 12, 1204, 1688, 10, -6, true, 1.5}, {144, 61, 1, -250, 2477, 1000, 3, -30, false, 2},
      {120, 7, -1, 17, 13, 3, 1, 1, false, 1.25}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.n << " rows, direction " << c.sens << " at "
                                    << c.x << "," << c.y << ", ratio " << c.ratio);
    std::vector<Couleur> gris;
    for (int i = 0; i < c.n; ++i) {
      const int g = i * 255 / c.n + (c.n - i) * 200 / c.n;
      gris.push_back(RVB(g, g, g));
    }
    QImage bande(1, c.n, QImage::Format_ARGB32);
    for (int i = 0; i < c.n; ++i)
      bande.setPixel(0, c.sens >= 0 ? i : c.n - 1 - i,
                     qRgba(0, 0, 0, 255 - RougeDe(gris[static_cast<std::size_t>(i)])));
    const int haut = c.sens >= 0 ? c.y : c.y - (c.n - 1);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      QImage attendue(300, 240, format);
      attendue.fill(QColor(120, 200, 240));
      attendue.setDotsPerMeterX(qRound(c.dpi / 0.0254));
      attendue.setDotsPerMeterY(qRound(c.dpi / 0.0254));
      attendue.setDevicePixelRatio(c.ratio);
      QImage image = attendue;
      const QRect decoupe(20, 10, 150, 200);
      {
        QPainter peintre(&attendue);
        if (c.clip) peintre.setClipRect(decoupe);
        peintre.translate(c.decalageX, c.decalageY);
        peintre.scale(c.dpi / 600.0, c.dpi / 600.0);
        peintre.drawImage(QRect(c.x, haut, c.largeur, c.n), bande);
      }
      {
        QPainter peintre(&image);
        if (c.clip) peintre.setClipRect(decoupe);
        peintre.translate(c.decalageX, c.decalageY);
        CanvasQt canvas(peintre, 600);
        canvas.BandeAssombrissante(c.x, c.y, c.largeur, c.sens, gris);
      }
      EXPECT_TRUE(image == attendue);
    }
  }
}

// A level or upright line one screen dot wide lights on a window the very pixels Qt's own line
// does, whichever way it runs, plain or darkening, on a surface shifted or not.
TEST(CanvasQt, LevelAndUprightLinesLightTheSamePixelsAsQtsOwnLine) {
  struct Cas {
    Point de;
    Point a;
  };
  const Cas cas[] = {
      {{2, 5}, {30, 5}}, {{30, 5}, {2, 5}}, {{4, 1}, {4, 25}}, {{4, 25}, {4, 1}}, {{-3, 0}, {1, 0}}};
  for (const Cas& c : cas)
    for (bool assombrit : {false, true})
      for (int decalage : {0, 3}) {
        SCOPED_TRACE(testing::Message() << c.de.x << "," << c.de.y << " " << c.a.x << "," << c.a.y << " "
                                        << assombrit << " " << decalage);
        QImage attendue(40, 30, QImage::Format_ARGB32_Premultiplied);
        attendue.fill(Qt::white);
        QImage image = attendue;
        const QColor couleur = assombrit ? QColor(0, 0, 0, 255 - 120) : QColor(120, 120, 120);
        {
          QPainter peintre(&attendue);
          peintre.translate(decalage, decalage);
          QPen stylo(couleur);
          stylo.setWidthF(1.0);
          stylo.setCapStyle(Qt::FlatCap);
          stylo.setJoinStyle(Qt::MiterJoin);
          peintre.setPen(stylo);
          peintre.drawLine(QPoint(c.de.x, c.de.y), QPoint(c.a.x, c.a.y));
        }
        {
          QPainter peintre(&image);
          peintre.translate(decalage, decalage);
          CanvasQt canvas(peintre);
          canvas.stylo.couleur = RVB(120, 120, 120);
          canvas.stylo.assombrit = assombrit;
          canvas.Ligne(c.de, c.a);
        }
        EXPECT_EQ(image, attendue);
      }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
