/*
 * Checks UTF-8 counting, cutting, encoding, decoding and validation on characters of one to four
 * bytes and on malformed input.
 */
#include "model/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace tn::utf8 {
namespace {
namespace TN_FICHIER {

// "é" takes two bytes, "€" three, "𝄞" four.
TEST(Utf8, CountsAndCutsOnCharacterBoundaries) {
  const std::string texte = "aé€𝄞b";
  EXPECT_EQ(NombreCaracteres(texte), 5u);
  // Byte offsets after n characters: 1, then 1+2=3, 3+3=6, 6+4=10, 10+1=11. Asking for a sixth
  // stays at the end.
  const std::size_t attendus[] = {0, 1, 3, 6, 10, 11, 11};
  for (std::size_t n = 0; n < std::size(attendus); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(OctetsDesPremiers(texte, n), attendus[n]);
    EXPECT_EQ(NombreCaracteres(Couper(texte, n)), std::min<std::size_t>(n, 5));
  }
}

TEST(Utf8, EncodesWhatItDecodes) {
  // Mostly the first and last code points of each encoded length, where a wrong limit would show.
  for (const char32_t c : {U'\0', U'A', U'\u00E9', U'\u07FF', U'\u0800', U'\u20AC', U'\uFFFD', U'\U00010000',
                           U'\U0001D11E', U'\U0010FFFF'}) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    std::string s;
    Ajouter(s, c);
    // Not a code point, so a decoder that leaves it unwritten fails the comparison.
    char32_t lu = 0xFFFFFFFF;
    EXPECT_EQ(Decoder(s, 0, lu), s.size());
    EXPECT_EQ(lu, c);
    EXPECT_TRUE(Valide(s));
  }
}

TEST(Utf8, RefusesMalformedSequences) {
  // In order: a lone continuation byte, a cut sequence, two overlong forms, a surrogate, a value
  // above U+10FFFF, a five-byte lead, and a lead without its continuation.
  for (const std::string s : {"\x80", "\xC3", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                              "\xF8\x88\x80\x80\x80", "a\xC3(b"}) {
    SCOPED_TRACE(s);
    EXPECT_FALSE(Valide(s));
  }
  EXPECT_TRUE(Valide(""));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn::utf8
