/*
 * Counts, cuts, checks and encodes UTF-8 byte by byte, without any state. Counting and cutting
 * only look for bytes other than 10xxxxxx, so they also work on malformed text, while Decoder
 * checks a whole sequence and Valide walks the text with it.
 */
#include "model/Utf8.h"

namespace tn::utf8 {

std::size_t LongueurSequence(unsigned char tete) {
  if (tete >= 0xF0 && tete <= 0xF7) return 4;
  // Bytes 0xF8 to 0xFF reach this line too, hence the upper bound.
  if (tete >= 0xE0) return tete <= 0xEF ? 3 : 1;
  if (tete >= 0xC0) return 2;
  return 1;
}

std::size_t NombreCaracteres(std::string_view texte) {
  std::size_t n = 0;
  for (const char c : texte)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::size_t OctetsDesPremiers(std::string_view texte, std::size_t caracteres) {
  // Counted as NombreCaracteres counts: the cut falls on the start of character caracteres + 1.
  std::size_t debuts = 0;
  // For "é!" (C3 A9 21) and one character, the second start is found at index 2, which is the
  // length to keep.
  for (std::size_t i = 0; i < texte.size(); ++i)
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && debuts++ == caracteres) return i;
  return texte.size();
}

std::string_view Couper(std::string_view texte, std::size_t caracteres) {
  return texte.substr(0, OctetsDesPremiers(texte, caracteres));
}

// `pos` must be below the size, as the lead byte is read first. `c` may hold a partial value when
// 0 is returned.
std::size_t Decoder(std::string_view texte, std::size_t pos, char32_t& c) {
  const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
  const unsigned char tete = octet(pos);
  std::size_t longueur = 0;
  char32_t minimum = 0;
  if (tete < 0x80) {
    c = tete;
    return 1;
  } else if (tete >= 0xC2 && tete <= 0xDF) {
    // 0xC0 and 0xC1 are left out because they could only open overlong forms.
    longueur = 2, minimum = 0x80, c = tete & 0x1F;
  } else if (tete >= 0xE0 && tete <= 0xEF) {
    longueur = 3, minimum = 0x800, c = tete & 0x0F;
  } else if (tete >= 0xF0 && tete <= 0xF4) {
    longueur = 4, minimum = 0x10000, c = tete & 0x07;
  } else {
    return 0;
  }
  if (pos + longueur > texte.size()) return 0;
  for (std::size_t i = 1; i < longueur; ++i) {
    const unsigned char suite = octet(pos + i);
    if ((suite & 0xC0) != 0x80) return 0;
    c = (c << 6) | (suite & 0x3F);
  }
  // E0 80 80, for example, decodes to 0, below the minimum 0x800 for three bytes.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return longueur;
}

void Ajouter(std::string& sortie, char32_t c) {
  if (c < 0x80) {
    sortie += static_cast<char>(c);
  } else if (c < 0x800) {
    sortie += static_cast<char>(0xC0 | (c >> 6));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC becomes E2 82 AC.
    sortie += static_cast<char>(0xE0 | (c >> 12));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (c >> 18));
    sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool Valide(std::string_view texte) {
  std::size_t pos = 0;
  while (pos < texte.size()) {
    char32_t c = 0;
    const std::size_t longueur = Decoder(texte, pos, c);
    if (longueur == 0) return false;
    pos += longueur;
  }
  return true;
}

}  // namespace tn::utf8
