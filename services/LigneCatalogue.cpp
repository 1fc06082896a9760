#include "services/LigneCatalogue.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>

namespace tn {
namespace {
namespace TN_FICHIER {

// The bytes that may be scrambled: every byte but NUL, LF and CR, which split and end lines.
constexpr bool Reserve(int octet) {
  return octet == 0 || octet == '\n' || octet == '\r';
}
constexpr int kLibres = 256 - 3;

// An affine walk over the free bytes: slot k goes to slot (k * kFacteur + kDecalage) mod 253.
// kFacteur is prime to 253 = 11 x 23, so the walk is a permutation.
constexpr int kFacteur = 98;
constexpr int kDecalage = 61;
static_assert(kFacteur % 11 != 0 && kFacteur % 23 != 0);

struct Tables {
  std::array<unsigned char, 256> encodage{};
  std::array<unsigned char, 256> decodage{};
};

constexpr Tables ConstruireTables() {
  std::array<unsigned char, kLibres> libres{};
  int n = 0;
  for (int octet = 0; octet < 256; ++octet)
    if (!Reserve(octet)) libres[n++] = static_cast<unsigned char>(octet);
  Tables t;
  for (int octet = 0; octet < 256; ++octet)
    t.encodage[octet] = t.decodage[octet] = static_cast<unsigned char>(octet);
  for (int k = 0; k < kLibres; ++k) {
    const unsigned char source = libres[k];
    const unsigned char image = libres[(k * kFacteur + kDecalage) % kLibres];
    t.encodage[source] = image;
    t.decodage[image] = source;
  }
  return t;
}

constexpr Tables kTables = ConstruireTables();

bool Blanc(char c) {
  const auto octet = static_cast<unsigned char>(c);
  return octet <= 0x20 || octet == 0x7F;
}

}  // namespace TN_FICHIER
}  // namespace

unsigned char EncoderOctet(unsigned char octet) {
  return TN_FICHIER::kTables.encodage[octet];
}
unsigned char DecoderOctet(unsigned char octet) {
  return TN_FICHIER::kTables.decodage[octet];
}

// The lines walk the tables themselves: a call of the functions above a byte (which a build of
// position-independent code never folds into the loop) cost half the decoding of a catalogue.
void EncoderLigne(std::string& ligne) {
  for (char& c : ligne) c = static_cast<char>(TN_FICHIER::kTables.encodage[static_cast<unsigned char>(c)]);
}

void DecoderLigne(std::string& ligne) {
  // The line ends at its first NUL or line feed, found before any byte is decoded.
  for (const char fin : {'\0', '\n'})
    if (const void* trouve = std::memchr(ligne.data(), fin, ligne.size()))
      ligne.resize(static_cast<std::size_t>(static_cast<const char*>(trouve) - ligne.data()));
  DecoderOctets(ligne.data(), ligne.size());
}

void DecoderOctets(char* octets, std::size_t n) {
  for (char* c = octets; c != octets + n; ++c)
    *c = static_cast<char>(TN_FICHIER::kTables.decodage[static_cast<unsigned char>(*c)]);
}

ChampsLigne ReperesChamps(std::string_view ligne, bool avecCommentaires, char guillemet, char barre) {
  ChampsLigne r;
  if (avecCommentaires && !ligne.empty() && ligne.front() == barre) {
    r.commentaire = true;
    return r;
  }
  std::size_t debut = 0;
  for (;;) {
    const std::size_t trouve = ligne.find(guillemet, debut);
    if (trouve == std::string_view::npos) break;
    ++r.guillemets;
    if (r.guillemets == 2) r.cle = ligne.substr(debut, trouve - debut);
    if (r.guillemets == 4) {
      r.texte = ligne.substr(debut, trouve - debut);
      return r;
    }
    debut = trouve + 1;
  }
  if (r.guillemets == 1 || r.guillemets == 3) r.champOuvert = ligne.substr(debut);
  return r;
}

LigneAnalysee AnalyserLigne(std::string_view ligne, bool avecCommentaires) {
  const ChampsLigne c = ReperesChamps(ligne, avecCommentaires);
  return {c.commentaire, c.guillemets, std::string(c.cle), std::string(c.texte), std::string(c.champOuvert)};
}

std::string Rogner(std::string_view texte) {
  std::size_t debut = 0;
  std::size_t fin = texte.size();
  while (debut < fin && TN_FICHIER::Blanc(texte[debut])) ++debut;
  while (fin > debut && TN_FICHIER::Blanc(texte[fin - 1])) --fin;
  return std::string(texte.substr(debut, fin - debut));
}

bool ToutBlanc(std::string_view texte) {
  for (const char c : texte)
    if (!TN_FICHIER::Blanc(c)) return false;
  return true;
}

}  // namespace tn
