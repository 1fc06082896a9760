#include "tools/docgen/Typographie.h"

namespace tn::docgen {

namespace {

constexpr std::string_view INSECABLE = "\u00a0";
constexpr std::string_view FINE_INSECABLE = "\u202f";
constexpr std::string_view OUVRANT = "\u00ab";
constexpr std::string_view FERMANT = "\u00bb";

}  // namespace

std::string TypographieFrancaise(std::string_view texte) {
  std::string resultat;
  resultat.reserve(texte.size() + texte.size() / 20);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const std::string_view reste = texte.substr(i);
    if (texte[i] == ' ' && reste.size() > 1) {
      const char suivant = reste[1];
      if (suivant == ':') {
        resultat += INSECABLE;
        continue;
      }
      if (suivant == ';' || suivant == '?' || suivant == '%' ||
          (suivant == '!' && !reste.substr(1).starts_with("!["))) {
        resultat += FINE_INSECABLE;
        continue;
      }
      if (reste.substr(1).starts_with(FERMANT)) {
        resultat += INSECABLE;
        continue;
      }
    }
    if (reste.starts_with(OUVRANT) && reste.size() > OUVRANT.size() && reste[OUVRANT.size()] == ' ') {
      resultat += OUVRANT;
      resultat += INSECABLE;
      i += OUVRANT.size();
      continue;
    }
    resultat += texte[i];
  }
  return resultat;
}

std::string De(std::string_view nom) {
  // An h or a y may be aspirated: only the vowels elide for sure.
  static constexpr std::string_view voyelles[] = {"A",      "E",      "I",      "O",     "U",      "a",
                                                  "e",      "i",      "o",      "u",     "\u00c9", "\u00e9",
                                                  "\u00c8", "\u00e8", "\u00ce", "\u00ee"};
  for (const std::string_view v : voyelles)
    if (nom.starts_with(v)) return "d'" + std::string(nom);
  return "de " + std::string(nom);
}

}  // namespace tn::docgen
