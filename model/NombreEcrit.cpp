/*
 * Turns a number into the text a reader sees, in the fewest digits that give the value back, then
 * with its separator changed and its thousands grouped.
 */
#include "model/NombreEcrit.h"

#include <charconv>
#include <cmath>

namespace tn {

std::string GrouperMilliers(std::string_view chiffres) {
  std::string resultat;
  const std::size_t n = chiffres.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A blank goes in when the digits left are a multiple of three: "12345" gets one at i = 2,
    // giving "12 345".
    if (i > 0 && (n - i) % 3 == 0) resultat += ' ';
    resultat += chiffres[i];
  }
  return resultat;
}

std::string NombreALaFacon(std::string_view texte, char separateur) {
  std::string resultat(texte);
  const std::size_t point = resultat.find('.');
  if (point != std::string::npos) resultat[point] = separateur;
  if (texte.find_first_of("eE") != std::string_view::npos) return resultat;
  // The sign stays out of the grouping, or "-123" would become "- 123".
  const std::size_t debut = !texte.empty() && (texte[0] == '-' || texte[0] == '+') ? 1 : 0;
  const std::size_t fin = point == std::string::npos ? texte.size() : point;
  return resultat.substr(0, debut) + GrouperMilliers(texte.substr(debut, fin - debut)) + resultat.substr(fin);
}

std::string EcrireNombre(double valeur, char separateur) {
  if (std::isnan(valeur)) return "NaN";
  if (std::isinf(valeur)) return valeur < 0 ? "-INF" : "INF";
  char tampon[64];
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  if (erreur != std::errc{}) return "0";
  return NombreALaFacon(std::string_view(tampon, static_cast<std::size_t>(fin - tampon)), separateur);
}

}  // namespace tn
