#include "web/NombreWeb.h"

#include <charconv>
#include <cmath>

#include "services/Logger.h"

namespace tn {

std::string NombreWeb(double valeur) {
  if (!std::isfinite(valeur)) {
    LogErreur("valeur non numérique envoyée au service web, remplacée par 0");
    return "0";
  }
  if (valeur == 0) return "0";
  char tampon[64];
  const auto [fin, erreur] =
      std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
  if (erreur != std::errc()) return "0";
  return std::string(tampon, fin);
}

std::string EntierWeb(long long valeur) {
  char tampon[32];
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  (void)erreur;
  return std::string(tampon, fin);
}

}  // namespace tn
