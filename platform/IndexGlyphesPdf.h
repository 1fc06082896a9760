#pragma once
// The look-ups of characters in a font's character map, and the loads of the glyphs embedded, while a
// PDF file's fonts are written.
//
// As it ends a file, Qt's PDF writer gives each embedded font a map from its glyphs back to their
// characters (what makes the text copyable): it asks the font, through FreeType's
// `FT_Get_Char_Index`, for the glyph of every one of the 65,536 characters of the basic plane,
// which cost the report set nearly a tenth of its work. The program gives its own entry for
// `FT_Get_Char_Index`, which the dynamic linker finds first: while an `IndexGlyphesParTable` lives
// on the thread, a face's look-ups are answered from a table of its character map, built once by
// walking the map with FreeType's own `FT_Get_First_Char` and `FT_Get_Next_Char`, which list every
// character the map gives a glyph (any other it gives none). Anywhere else, and for a character
// beyond the basic plane, the entry is FreeType's own. A table lives only as long as the
// outermost `IndexGlyphesParTable` of its thread, and none outlives its face: a face done with
// (`FT_Done_Face`, or its library done with) makes every table be built again.
//
// The writer embeds each glyph from its outline loaded at one pixel per font unit, which it means
// as the font's own outline. FreeType would run the font's hinting program on it first (a twelfth
// of the report set's work), which leaves the program's fonts as they are at that size and only
// bends some glyphs of other fonts. Meanwhile the program's entry for `FT_Load_Glyph` loads a
// glyph at that size unhinted; at any other size, and anywhere else, it is FreeType's own.

namespace tn {

// While it lives, the thread's look-ups of the characters of the basic plane in a face's current
// character map are answered from a table of that map, and its glyphs loaded at one pixel per font
// unit are the font's own outlines. Nests.
class IndexGlyphesParTable {
 public:
  IndexGlyphesParTable();
  ~IndexGlyphesParTable();
  IndexGlyphesParTable(const IndexGlyphesParTable&) = delete;
  IndexGlyphesParTable& operator=(const IndexGlyphesParTable&) = delete;
};

// The number of tables the thread built since it started; for tests.
int TablesGlyphesConstruites();

}  // namespace tn
