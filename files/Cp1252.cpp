#include "files/Cp1252.h"

#include <array>
#include <cstdint>

#include "model/Utf8.h"

namespace tn::cp1252 {

namespace {

// Code points of the bytes 80..9F; the unassigned ones keep their own number.
constexpr std::array<char32_t, 32> PLAGE_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t CodePoint(unsigned char octet) {
  if (octet >= 0x80 && octet <= 0x9F) return PLAGE_80_9F[octet - 0x80];
  return octet;
}

// The byte that holds the code point, or 0 when the code page has none (0 itself is ASCII and
// handled before).
unsigned char Octet(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < PLAGE_80_9F.size(); ++i)
    if (PLAGE_80_9F[i] == c) return static_cast<unsigned char>(0x80 + i);
  return 0;
}

}  // namespace

std::string DepuisUtf8(std::string_view utf8) {
  std::string sortie;
  sortie.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // A run of ASCII is the same bytes in the code page: copied at once (a saved game's lines are
    // nearly all ASCII, and a game's opening converts every one).
    const std::size_t debut = pos;
    while (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) < 0x80) ++pos;
    sortie.append(utf8, debut, pos - debut);
    if (pos == utf8.size()) break;
    char32_t c = 0;
    const std::size_t longueur = utf8::Decoder(utf8, pos, c);
    if (longueur == 0) {
      sortie += '?';
      ++pos;
      continue;
    }
    pos += longueur;
    const unsigned char octet = Octet(c);
    sortie += (octet != 0 || c == 0) ? static_cast<char>(octet) : '?';
  }
  return sortie;
}

std::string VersUtf8(std::string_view octets) {
  std::string sortie;
  sortie.reserve(octets.size());
  for (const char o : octets) {
    const auto octet = static_cast<unsigned char>(o);
    if (octet < 0x80)
      sortie += o;  // ASCII is the same byte in UTF-8
    else
      utf8::Ajouter(sortie, CodePoint(octet));
  }
  return sortie;
}

unsigned char Majuscule(unsigned char octet) {
  if (octet >= 'a' && octet <= 'z') return static_cast<unsigned char>(octet - 0x20);
  if (octet >= 0xE0 && octet <= 0xFE && octet != 0xF7) return static_cast<unsigned char>(octet - 0x20);
  switch (octet) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // œ
    case 0x9E:
      return 0x8E;  // ž
    case 0xFF:
      return 0x9F;  // ÿ
    default:
      return octet;
  }
}

void MettreEnMajuscules(std::string& octets) {
  for (char& o : octets) o = static_cast<char>(Majuscule(static_cast<unsigned char>(o)));
}

}  // namespace tn::cp1252
