#pragma once
// Walking UTF-8 texts: the one place that knows how a character is laid out in bytes. Every text
// of the program is UTF-8 in memory; fields are measured in characters (code points), never in
// bytes, and a text is only ever cut between two characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace tn::utf8 {

// Number of bytes of the sequence a lead byte opens: 1 for ASCII, a stray continuation byte and
// any byte no sequence starts with, else 2, 3 or 4.
std::size_t LongueurSequence(unsigned char tete);

// Characters in the text: every byte that is not a continuation byte starts one.
std::size_t NombreCaracteres(std::string_view texte);

// Bytes taken by the first `caracteres` characters of the text (the whole text when it holds
// fewer), counted as NombreCaracteres counts; never ends inside a sequence.
std::size_t OctetsDesPremiers(std::string_view texte, std::size_t caracteres);

// The first `caracteres` characters of the text.
std::string_view Couper(std::string_view texte, std::size_t caracteres);

// Decodes the well-formed sequence at `pos` into `c` and returns its length; 0 when the bytes
// there are malformed (a stray continuation byte, a truncated sequence, an overlong form, a
// surrogate, beyond U+10FFFF).
std::size_t Decoder(std::string_view texte, std::size_t pos, char32_t& c);

// Appends the encoding of `c` (at most U+10FFFF).
void Ajouter(std::string& sortie, char32_t c);

// The whole text is well-formed UTF-8.
bool Valide(std::string_view texte);

}  // namespace tn::utf8
