#include "tools/docgen/Typographie.h"

#include "services/Typographie.h"

namespace tn::docgen {

std::string TypographieFrancaise(std::string_view texte) {
  // The text between two pictures goes through the program's rule; the space before a picture's
  // "![" and the sign itself are copied as they are.
  constexpr std::string_view IMAGE = " ![";
  std::string resultat;
  resultat.reserve(texte.size() + texte.size() / 20);
  std::size_t debut = 0;
  for (std::size_t image = texte.find(IMAGE); image != std::string_view::npos;
       image = texte.find(IMAGE, debut)) {
    resultat += tn::TypographieFrancaise(texte.substr(debut, image - debut));
    resultat += IMAGE;
    debut = image + IMAGE.size();
  }
  resultat += tn::TypographieFrancaise(texte.substr(debut));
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
