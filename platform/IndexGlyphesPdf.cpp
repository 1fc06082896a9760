#include "platform/IndexGlyphesPdf.h"

#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <vector>

namespace tn {

namespace {
namespace TN_FICHIER {

// The characters a table holds: the basic plane, all that Qt's map of a font back to its characters
// asks for.
constexpr FT_ULong CARACTERES_TABLE = 0x10000;

struct TableCaracteres {
  FT_Face face;
  FT_CharMap carte;              // the face's character map the table was built from
  std::vector<FT_UInt> glyphes;  // by character; empty where the map could not be walked
};

// How many times a face, or a library with its faces, was done with, in any thread: a table built
// before may stand for a face no longer there, whose memory a new face may have taken. Counted once
// the face is gone.
std::atomic<unsigned> facesTerminees{0};

thread_local int niveaux = 0;  // IndexGlyphesParTable living on the thread
thread_local bool enConstruction = false;
thread_local unsigned generationTables = 0;  // facesTerminees when the tables were checked last
thread_local std::vector<TableCaracteres> tables;
// The table last looked in, which the map's 65,536 look-ups one after the other for the same face
// find first; no face where none is to be looked in.
struct TableCourante {
  FT_Face face = nullptr;
  FT_CharMap carte = nullptr;
  const FT_UInt* glyphes = nullptr;
  unsigned generation = 0;
};
thread_local TableCourante courante;
thread_local int construites = 0;

// FreeType's own entry, the one the program's definition below stands in front of.
template <typename Fonction>
Fonction Suivante(const char* nom) {
  return reinterpret_cast<Fonction>(dlsym(RTLD_NEXT, nom));
}

using IndexCaractere = FT_UInt (*)(FT_Face, FT_ULong);

FT_UInt IndexReel(FT_Face face, FT_ULong code) {
  static const auto reelle = Suivante<IndexCaractere>("FT_Get_Char_Index");
  return reelle(face, code);
}

// The glyphs the face's current map gives the characters of the basic plane, listed by FreeType
// itself: FT_Get_Next_Char returns each character the map gives a glyph FT_Get_Char_Index would
// return, in increasing order. Empty when the walk does not go up (a map FreeType could not read
// so): its look-ups are then FreeType's own.
std::vector<FT_UInt> ParcourirCarte(FT_Face face) {
  std::vector<FT_UInt> glyphes(CARACTERES_TABLE, 0);
  enConstruction = true;  // FT_Get_First_Char looks up the first character through the entry
  FT_UInt glyphe = 0;
  FT_ULong code = FT_Get_First_Char(face, &glyphe);
  while (glyphe != 0 && code < CARACTERES_TABLE) {
    glyphes[code] = glyphe;
    const FT_ULong suivant = FT_Get_Next_Char(face, code, &glyphe);
    if (glyphe != 0 && suivant <= code) {
      glyphes.clear();
      break;
    }
    code = suivant;
  }
  enConstruction = false;
  return glyphes;
}

// The table of the face's current map, built if there is none; it becomes the current table.
const TableCaracteres& Table(FT_Face face) {
  const unsigned generation = facesTerminees.load(std::memory_order_acquire);
  if (generation != generationTables) {
    tables.clear();
    generationTables = generation;
  }
  const TableCaracteres* trouvee = nullptr;
  for (const TableCaracteres& table : tables)
    if (table.face == face && table.carte == face->charmap) trouvee = &table;
  if (trouvee == nullptr) {
    ++construites;
    courante = {};
    tables.push_back({face, face->charmap, ParcourirCarte(face)});
    trouvee = &tables.back();
  }
  courante = trouvee->glyphes.empty()
                 ? TableCourante{}
                 : TableCourante{face, trouvee->carte, trouvee->glyphes.data(), generation};
  return *trouvee;
}

// A look-up inside an IndexGlyphesParTable in another table than the current one.
[[gnu::noinline]] FT_UInt IndexParTable(FT_Face face, FT_ULong code) {
  if (!enConstruction && face != nullptr && face->charmap != nullptr && code < CARACTERES_TABLE) {
    const TableCaracteres& table = Table(face);
    if (!table.glyphes.empty()) return table.glyphes[code];
  }
  return IndexReel(face, code);
}

}  // namespace TN_FICHIER
}  // namespace

IndexGlyphesParTable::IndexGlyphesParTable() {
  ++TN_FICHIER::niveaux;
}

IndexGlyphesParTable::~IndexGlyphesParTable() {
  if (--TN_FICHIER::niveaux == 0) {
    TN_FICHIER::courante = {};
    std::vector<TN_FICHIER::TableCaracteres>().swap(TN_FICHIER::tables);
  }
}

int TablesGlyphesConstruites() {
  return TN_FICHIER::construites;
}

}  // namespace tn

// Defined in the program, these come before FreeType's own for every caller in the process, Qt's
// libraries included, and hand each call on to FreeType's.
extern "C" FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong code) {
  const tn::TN_FICHIER::TableCourante& courante = tn::TN_FICHIER::courante;
  if (face != nullptr && face == courante.face && code < tn::TN_FICHIER::CARACTERES_TABLE &&
      face->charmap == courante.carte &&
      courante.generation == tn::TN_FICHIER::facesTerminees.load(std::memory_order_acquire))
    return courante.glyphes[code];
  return tn::TN_FICHIER::niveaux > 0 ? tn::TN_FICHIER::IndexParTable(face, code)
                                     : tn::TN_FICHIER::IndexReel(face, code);
}

// At one pixel per font unit, the size at which Qt loads the glyphs it embeds, a load on a thread
// writing a PDF file's fonts is the font's own outline, unhinted.
extern "C" FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyphe, FT_Int32 options) {
  static const auto reelle =
      tn::TN_FICHIER::Suivante<FT_Error (*)(FT_Face, FT_UInt, FT_Int32)>("FT_Load_Glyph");
  if (tn::TN_FICHIER::niveaux > 0 && face != nullptr && face->size != nullptr && FT_IS_SCALABLE(face) &&
      face->size->metrics.x_ppem == face->units_per_EM && face->size->metrics.y_ppem == face->units_per_EM)
    options |= FT_LOAD_NO_HINTING;
  return reelle(face, glyphe, options);
}

extern "C" FT_Error FT_Done_Face(FT_Face face) {
  static const auto reelle = tn::TN_FICHIER::Suivante<FT_Error (*)(FT_Face)>("FT_Done_Face");
  const FT_Error erreur = reelle(face);
  tn::TN_FICHIER::facesTerminees.fetch_add(1, std::memory_order_acq_rel);
  return erreur;
}

extern "C" FT_Error FT_Done_Library(FT_Library bibliotheque) {
  static const auto reelle = tn::TN_FICHIER::Suivante<FT_Error (*)(FT_Library)>("FT_Done_Library");
  const FT_Error erreur = reelle(bibliotheque);
  tn::TN_FICHIER::facesTerminees.fetch_add(1, std::memory_order_acq_rel);
  return erreur;
}

extern "C" FT_Error FT_Done_FreeType(FT_Library bibliotheque) {
  static const auto reelle = tn::TN_FICHIER::Suivante<FT_Error (*)(FT_Library)>("FT_Done_FreeType");
  const FT_Error erreur = reelle(bibliotheque);
  tn::TN_FICHIER::facesTerminees.fetch_add(1, std::memory_order_acq_rel);
  return erreur;
}
