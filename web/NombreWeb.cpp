/*
 * Writes numbers as form text: std::to_chars gives the digits, and a real number's exponent is
 * then rewritten by hand into the service's form.
 */
#include "web/NombreWeb.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "services/Logger.h"

namespace tn {

std::string NombreWeb(double valeur) {
  if (!std::isfinite(valeur)) {
    LogErreur("valeur non numérique envoyée au service web, remplacée par 0");
    return "0";
  }
  // Catches -0.0 too, which equals 0 but would print as "-0".
  if (valeur == 0) return "0";
  char tampon[64];
  const auto [fin, erreur] =
      std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
  if (erreur != std::errc()) return "0";
  std::string texte(tampon, fin);
  // The service reads the exponent as "E", its sign only when negative, without leading zeros.
  const std::size_t e = texte.find('e');
  if (e == std::string::npos) return texte;
  std::string exposant = texte.substr(e + 1);
  std::string signe;
  if (!exposant.empty() && (exposant[0] == '+' || exposant[0] == '-')) {
    if (exposant[0] == '-') signe = "-";
    exposant.erase(0, 1);
  }
  // 0.00001 comes as "1e-05", leaves "05" here and ends as "1E-5"; the min keeps one digit if all
  // were zeros.
  exposant.erase(0, std::min(exposant.find_first_not_of('0'), exposant.size() - 1));
  return texte.substr(0, e) + "E" + signe + exposant;
}

std::string EntierWeb(long long valeur) {
  char tampon[32];
  // The longest long long takes 20 characters, so this fits.
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  (void)erreur;
  return std::string(tampon, fin);
}

}  // namespace tn
