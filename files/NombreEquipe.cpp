#include "files/NombreEquipe.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tn {

NombreEquipe LireNombreEquipe(std::string_view texte, bool entier) {
  // Blanks and control characters around the number: a stray carriage return, a tab, a space.
  while (!texte.empty() && static_cast<unsigned char>(texte.front()) <= 32) texte.remove_prefix(1);
  while (!texte.empty() && static_cast<unsigned char>(texte.back()) <= 32) texte.remove_suffix(1);
  if (texte.empty()) return {LectureNombre::Vide, 0.0f};

  const NombreEquipe illisible{LectureNombre::Illisible, 0.0f};
  std::string nombre;
  std::size_t i = 0;
  if (texte[0] == '+' || texte[0] == '-') {
    if (texte[0] == '-') nombre += '-';
    i = 1;
  }
  bool chiffre = false;
  bool separateur = false;
  bool fraction = false;  // a digit other than 0 after the separator
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c >= '0' && c <= '9') {
      chiffre = true;
      if (separateur && c != '0') fraction = true;
      nombre += c;
    } else if ((c == '.' || c == ',') && !separateur) {
      separateur = true;
      nombre += '.';
    } else {
      return illisible;
    }
  }
  if (!chiffre) return illisible;
  if (entier && fraction) return {LectureNombre::NonEntier, 0.0f};

  float valeur = 0.0f;
  const char* debut = nombre.data();
  const char* fin = nombre.data() + nombre.size();
  const auto [lu, erreur] = std::from_chars(debut, fin, valeur, std::chars_format::fixed);
  // Out of range: beyond the largest float, or a size that would read as 0.
  if (erreur != std::errc() || lu != fin || !std::isfinite(valeur)) return illisible;
  return {LectureNombre::Lu, valeur == 0.0f ? 0.0f : valeur};
}

}  // namespace tn
