#include "files/Citation.h"

#include <cmath>
#include <vector>

#include "files/Cp1252.h"
#include "files/FichierRefuse.h"
#include "files/LignesFichier.h"
#include "model/NombreEcrit.h"
#include "model/Utf8.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The bytes of a file's text read through the code page, when they were UTF-8 with characters the
// code page would have shown as two or three ("é" as "Ã©"); the text itself otherwise.
std::string TexteDOrigine(std::string_view texte) {
  std::string octets = cp1252::DepuisUtf8(texte);
  if (cp1252::VersUtf8(octets) != texte) return std::string(texte);  // no text of the code page
  bool multiOctets = false;
  for (const char o : octets) multiOctets = multiOctets || static_cast<unsigned char>(o) >= 0x80;
  if (!multiOctets || !utf8::Valide(octets)) return std::string(texte);
  return octets;
}

// A control character, or one that shows nothing where it stands (a byte-order mark, a zero-width
// space, a mark of writing direction): "“\uFEFF12” is not a readable number" would read "“12”".
bool Controle(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0xFEFF || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069);
}

std::string Code(unsigned valeur) {
  static constexpr char CHIFFRES[] = "0123456789ABCDEF";
  std::string code = "\\x";
  if (valeur > 0xFF) {
    code += CHIFFRES[(valeur >> 12) & 0xF];
    code += CHIFFRES[(valeur >> 8) & 0xF];
  }
  code += CHIFFRES[(valeur >> 4) & 0xF];
  code += CHIFFRES[valeur & 0xF];
  return code;
}

template <class T>
std::string Valeur(T valeur, std::string_view texte) {
  while (!texte.empty() && static_cast<unsigned char>(texte.front()) <= 32) texte.remove_prefix(1);
  while (!texte.empty() && static_cast<unsigned char>(texte.back()) <= 32) texte.remove_suffix(1);
  // A number's text cut to a quotation's length would read as another number ("0.000…" for 1e-45):
  // one that long is quoted as its value.
  if (!texte.empty() && (texte.size() <= CITATION_MAX || !std::isfinite(valeur))) return Citation(texte);
  if (std::isnan(valeur)) return "NaN";
  if (std::isinf(valeur)) return valeur < 0 ? "-INF" : "INF";
  // Written as the order form writes a number in the session's language.
  if constexpr (sizeof(T) == sizeof(float))
    return NombreALaFacon(FormaterReelExact(valeur), SeparateurDansMessage());
  else
    return NombreALaFacon(FormaterDoubleExact(valeur), SeparateurDansMessage());
}

}  // namespace TN_FICHIER
}  // namespace

std::string Citation(std::string_view texte) {
  const std::string origine = TN_FICHIER::TexteDOrigine(texte);
  std::string citation;
  std::size_t caracteres = 0;
  for (std::size_t pos = 0; pos < origine.size();) {
    if (caracteres == CITATION_MAX) return citation + "\u2026";
    char32_t c = 0;
    const std::size_t longueur = utf8::Decoder(origine, pos, c);
    if (longueur == 0) {
      // A byte of no character: its code, as a control character's.
      citation += TN_FICHIER::Code(static_cast<unsigned char>(origine[pos]));
      ++pos;
    } else {
      // The mark an editor puts in front of a file's text is named, as a code would mean nothing
      // to the one who saved the file.
      if (c == 0xFEFF)
        citation += TexteFichier("Fichier_MarqueOrdreOctets");
      else if (TN_FICHIER::Controle(c))
        citation += TN_FICHIER::Code(static_cast<unsigned>(c));
      else
        citation.append(origine, pos, longueur);
      pos += longueur;
    }
    ++caracteres;
  }
  return citation;
}

bool LuEnUtf8(std::string_view lu, std::string_view attendu) {
  return lu != attendu && TN_FICHIER::TexteDOrigine(lu) == attendu;
}

std::string CitationValeur(float valeur, std::string_view texte) {
  return TN_FICHIER::Valeur(valeur, texte);
}

std::string CitationValeur(double valeur, std::string_view texte) {
  return TN_FICHIER::Valeur(valeur, texte);
}

}  // namespace tn
