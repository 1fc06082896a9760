// The look-ups of characters in a face's character map while a PDF file's fonts are written: answered
// from a table of the map, they are FreeType's own answers, for every character of every map, and
// stay so when the face is done with and another takes its place, or when the face changes map.
// Meanwhile a glyph loaded at one pixel per font unit, as the writer loads what it embeds, is the
// font's own outline, loaded without running the font's hinting program; at any other size, and
// anywhere else, it is hinted as FreeType hints it.

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "platform/IndexGlyphesPdf.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The file of one of the Liberation faces the program depends on; empty where it is not installed.
QByteArray FichierPolice(const char* nom) {
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                QStringLiteral("fonts/truetype/liberation2/") + QLatin1String(nom))
      .toLocal8Bit();
}

// The glyph of every character of the basic plane in the face's current map, and of a few beyond it.
std::vector<FT_UInt> Glyphes(FT_Face face) {
  std::vector<FT_UInt> glyphes;
  for (FT_ULong c = 0; c < 0x10000; ++c) glyphes.push_back(FT_Get_Char_Index(face, c));
  for (const FT_ULong c : {0x10000UL, 0x1F600UL, 0x10FFFFUL}) glyphes.push_back(FT_Get_Char_Index(face, c));
  return glyphes;
}

class IndexGlyphes : public ::testing::Test {
 protected:
  void SetUp() override {
    sans = FichierPolice("LiberationSans-Regular.ttf");
    mono = FichierPolice("LiberationMono-Regular.ttf");
    if (sans.isEmpty() || mono.isEmpty()) GTEST_SKIP() << "the Liberation fonts are not installed";
    memoire.user = &libres;
    memoire.alloc = &Allouer;
    memoire.free = &Liberer;
    memoire.realloc = &Reallouer;
    ASSERT_EQ(FT_New_Library(&memoire, &bibliotheque), 0);
    FT_Add_Default_Modules(bibliotheque);
  }
  void TearDown() override {
    if (bibliotheque != nullptr) FT_Done_Library(bibliotheque);
    for (auto& [taille, blocs] : libres)
      for (char* bloc : blocs) std::free(bloc);
  }
  FT_Face Ouvrir(const QByteArray& fichier) {
    FT_Face face = nullptr;
    EXPECT_EQ(FT_New_Face(bibliotheque, fichier.constData(), 0, &face), 0) << fichier.constData();
    return face;
  }

  // FreeType's memory, the blocks of a size given back in the order they were freed: a face made
  // after a face of the same formats was done with takes its places, its own and its maps' (the
  // system's allocator may do so, or not). FreeType does not tell a block's size when it frees it:
  // each block carries it in front of itself.
  using Libres = std::map<long, std::vector<char*>>;
  static constexpr long ENTETE = 16;
  static void* Allouer(FT_Memory m, long taille) {
    ++allocations;
    std::vector<char*>& blocs = (*static_cast<Libres*>(m->user))[taille];
    char* bloc = nullptr;
    if (blocs.empty()) {
      bloc = static_cast<char*>(std::malloc(static_cast<std::size_t>(taille + ENTETE)));
      if (bloc == nullptr) return nullptr;
      std::memcpy(bloc, &taille, sizeof taille);
    } else {
      bloc = blocs.front();
      blocs.erase(blocs.begin());
    }
    return bloc + ENTETE;
  }
  static void Liberer(FT_Memory m, void* donnees) {
    if (donnees == nullptr) return;
    char* bloc = static_cast<char*>(donnees) - ENTETE;
    long taille = 0;
    std::memcpy(&taille, bloc, sizeof taille);
    (*static_cast<Libres*>(m->user))[taille].push_back(bloc);
  }
  static void* Reallouer(FT_Memory m, long ancienne, long nouvelle, void* donnees) {
    void* nouvelles = Allouer(m, nouvelle);
    if (nouvelles != nullptr && donnees != nullptr) {
      std::memcpy(nouvelles, donnees, static_cast<std::size_t>(std::min(ancienne, nouvelle)));
      Liberer(m, donnees);
    }
    return nouvelles;
  }

  // How many blocks FreeType took from its memory.
  long Allocations() const { return allocations; }

  QByteArray sans, mono;
  Libres libres;
  static inline long allocations = 0;
  FT_MemoryRec_ memoire{};
  FT_Library bibliotheque = nullptr;
};

TEST_F(IndexGlyphes, AnswersAsFreeTypeForEveryCharacterOfEveryMap) {
  for (const QByteArray& fichier : {sans, mono}) {
    FT_Face face = Ouvrir(fichier);
    ASSERT_NE(face, nullptr);
    ASSERT_GE(face->num_charmaps, 2);
    for (int carte = 0; carte < face->num_charmaps; ++carte) {
      SCOPED_TRACE(testing::Message() << fichier.constData() << ", map " << carte);
      ASSERT_EQ(FT_Set_Charmap(face, face->charmaps[carte]), 0);
      const std::vector<FT_UInt> attendus = Glyphes(face);
      const int avant = TablesGlyphesConstruites();
      {
        const IndexGlyphesParTable index;
        EXPECT_EQ(Glyphes(face), attendus);
        {
          const IndexGlyphesParTable imbrique;
          EXPECT_EQ(Glyphes(face), attendus);
        }
        EXPECT_EQ(Glyphes(face), attendus);
      }
      // One table for the map, kept by the outermost scope: the answers came from it.
      EXPECT_EQ(TablesGlyphesConstruites(), avant + 1);
      EXPECT_EQ(Glyphes(face), attendus);
    }
    FT_Done_Face(face);
  }
}

// A table belongs to a face and to its map: another map of the face, and a face made where one done
// with stood, its map where the other's stood, get their own answers.
TEST_F(IndexGlyphes, FollowsTheFaceAndItsMap) {
  // FreeType's own answers: the pages' face in its Unicode map and in its Macintosh one, and
  // another face.
  const auto autreCarte = [](FT_Face face) {
    for (int i = 0; i < face->num_charmaps; ++i)
      if (face->charmaps[i]->encoding == FT_ENCODING_APPLE_ROMAN) return face->charmaps[i];
    return face->charmap;
  };
  std::vector<FT_UInt> unicode, autre, glyphesMono;
  {
    FT_Face face = Ouvrir(sans);
    ASSERT_NE(face, nullptr);
    unicode = Glyphes(face);
    ASSERT_EQ(FT_Set_Charmap(face, autreCarte(face)), 0);
    autre = Glyphes(face);
    FT_Done_Face(face);
    face = Ouvrir(mono);
    ASSERT_NE(face, nullptr);
    glyphesMono = Glyphes(face);
    FT_Done_Face(face);
  }
  ASSERT_NE(autre, unicode);
  ASSERT_NE(glyphesMono, unicode);

  const IndexGlyphesParTable index;
  FT_Face face = Ouvrir(sans);
  ASSERT_NE(face, nullptr);
  const FT_CharMap carteUnicode = face->charmap;
  EXPECT_EQ(Glyphes(face), unicode);
  ASSERT_EQ(FT_Set_Charmap(face, autreCarte(face)), 0);
  EXPECT_EQ(Glyphes(face), autre);
  ASSERT_EQ(FT_Set_Charmap(face, carteUnicode), 0);
  EXPECT_EQ(Glyphes(face), unicode);
  FT_Done_Face(face);

  FT_Face remplacante = Ouvrir(mono);
  ASSERT_NE(remplacante, nullptr);
  ASSERT_EQ(remplacante, face);  // in the same places
  ASSERT_EQ(remplacante->charmap, carteUnicode);
  EXPECT_EQ(Glyphes(remplacante), glyphesMono);
  FT_Done_Face(remplacante);
}

// The points of the glyph FreeType loaded last, x and y one after the other.
std::vector<FT_Pos> Points(FT_Face face) {
  std::vector<FT_Pos> points;
  const FT_Outline& contour = face->glyph->outline;
  for (int k = 0; k < contour.n_points; ++k) {
    points.push_back(contour.points[k].x);
    points.push_back(contour.points[k].y);
  }
  return points;
}

TEST_F(IndexGlyphes, LoadsTheFontsOwnOutlinesAtOnePixelPerUnitOnly) {
  FT_Face face = Ouvrir(sans);
  ASSERT_NE(face, nullptr);
  std::vector<FT_UInt> glyphes;
  for (const FT_ULong c : {U'R', U'a', U'g', U'0', U'%', U'\u20AC'})
    glyphes.push_back(FT_Get_Char_Index(face, c));
  const auto charger = [&](FT_Int32 options) {
    std::vector<std::vector<FT_Pos>> points;
    for (const FT_UInt g : glyphes) {
      EXPECT_EQ(FT_Load_Glyph(face, g, options), 0);
      points.push_back(Points(face));
    }
    return points;
  };

  // At the size the writer loads its glyphs, the font's design scaled by one; the font's hinting
  // program is not even made ready for the size (FreeType would take memory for it first).
  ASSERT_EQ(FT_Set_Char_Size(face, face->units_per_EM << 6, face->units_per_EM << 6, 72, 72), 0);
  const auto propres = charger(FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING);
  {
    const IndexGlyphesParTable index;
    const long avant = Allocations();
    EXPECT_EQ(charger(FT_LOAD_NO_BITMAP), propres);
    EXPECT_EQ(Allocations(), avant);
  }
  // Elsewhere FreeType hints as it does.
  const long avant = Allocations();
  charger(FT_LOAD_NO_BITMAP);
  EXPECT_GT(Allocations(), avant);

  // On screen and at the printer's resolution the glyphs stay hinted, inside the scope or not.
  ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 13), 0);
  const auto hintes = charger(FT_LOAD_DEFAULT);
  EXPECT_NE(hintes, charger(FT_LOAD_NO_HINTING));
  const IndexGlyphesParTable index;
  EXPECT_EQ(charger(FT_LOAD_DEFAULT), hintes);
  FT_Done_Face(face);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
