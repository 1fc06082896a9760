#include "files/Cp1252.h"

#include <array>
#include <cstdint>

#include "model/Utf8.h"

namespace tn::cp1252 {

namespace {
namespace TN_FICHIER {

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

// The code page's letters that Unicode also writes as a base letter followed by a combining mark
// (canonical decomposition), and the characters that composition replaces by one of the code page
// (singletons): composed as the text is written, so that a letter whose accent was typed apart is
// the same byte as the letter typed whole.
struct Composition {
  char32_t base;
  char32_t marque;  // 0 for a singleton
  unsigned char octet;
};

// clang-format off
constexpr std::array<Composition, 63> COMPOSITIONS = {{
    {'S', 0x30C, 0x8A}, {'Z', 0x30C, 0x8E}, {'s', 0x30C, 0x9A}, {'z', 0x30C, 0x9E}, {'Y', 0x308, 0x9F},
    {'A', 0x300, 0xC0}, {'A', 0x301, 0xC1}, {'A', 0x302, 0xC2}, {'A', 0x303, 0xC3}, {'A', 0x308, 0xC4},
    {'A', 0x30A, 0xC5}, {'C', 0x327, 0xC7}, {'E', 0x300, 0xC8}, {'E', 0x301, 0xC9}, {'E', 0x302, 0xCA},
    {'E', 0x308, 0xCB}, {'I', 0x300, 0xCC}, {'I', 0x301, 0xCD}, {'I', 0x302, 0xCE}, {'I', 0x308, 0xCF},
    {'N', 0x303, 0xD1}, {'O', 0x300, 0xD2}, {'O', 0x301, 0xD3}, {'O', 0x302, 0xD4}, {'O', 0x303, 0xD5},
    {'O', 0x308, 0xD6}, {'U', 0x300, 0xD9}, {'U', 0x301, 0xDA}, {'U', 0x302, 0xDB}, {'U', 0x308, 0xDC},
    {'Y', 0x301, 0xDD}, {'a', 0x300, 0xE0}, {'a', 0x301, 0xE1}, {'a', 0x302, 0xE2}, {'a', 0x303, 0xE3},
    {'a', 0x308, 0xE4}, {'a', 0x30A, 0xE5}, {'c', 0x327, 0xE7}, {'e', 0x300, 0xE8}, {'e', 0x301, 0xE9},
    {'e', 0x302, 0xEA}, {'e', 0x308, 0xEB}, {'i', 0x300, 0xEC}, {'i', 0x301, 0xED}, {'i', 0x302, 0xEE},
    {'i', 0x308, 0xEF}, {'n', 0x303, 0xF1}, {'o', 0x300, 0xF2}, {'o', 0x301, 0xF3}, {'o', 0x302, 0xF4},
    {'o', 0x303, 0xF5}, {'o', 0x308, 0xF6}, {'u', 0x300, 0xF9}, {'u', 0x301, 0xFA}, {'u', 0x302, 0xFB},
    {'u', 0x308, 0xFC}, {'y', 0x301, 0xFD}, {'y', 0x308, 0xFF},
    {0x037E, 0, ';'}, {0x0387, 0, 0xB7}, {0x1FEF, 0, '`'}, {0x1FFD, 0, 0xB4}, {0x212A, 0, 'K'},
}};
// clang-format on

// U+212B (angstrom sign) composes to the same letter as A with a ring: one more singleton.
constexpr char32_t ANGSTROM = 0x212B;

unsigned char Compose(char32_t base, char32_t marque) {
  if (base == ANGSTROM && marque == 0) return 0xC5;
  for (const Composition& c : COMPOSITIONS)
    if (c.base == base && c.marque == marque) return c.octet;
  return 0;
}

bool MarqueCombinante(char32_t c) {
  return (c >= 0x300 && c <= 0x36F);
}

}  // namespace TN_FICHIER
}  // namespace

bool Contient(char32_t c) {
  return c < 0x80 || TN_FICHIER::Octet(c) != 0;
}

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
    unsigned char octet = TN_FICHIER::Octet(c);
    if (octet == 0 && TN_FICHIER::MarqueCombinante(c) && !sortie.empty()) {
      // Every base letter that composes is ASCII, so the byte before is the letter itself.
      if (const unsigned char compose = TN_FICHIER::Compose(static_cast<unsigned char>(sortie.back()), c);
          compose != 0) {
        sortie.back() = static_cast<char>(compose);
        continue;
      }
    }
    if (octet == 0) octet = TN_FICHIER::Compose(c, 0);
    sortie += octet != 0 ? static_cast<char>(octet) : '?';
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
      utf8::Ajouter(sortie, TN_FICHIER::CodePoint(octet));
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
