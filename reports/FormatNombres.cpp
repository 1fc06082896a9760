#include "reports/FormatNombres.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "services/Toolbox.h"

namespace tn {

namespace {

// The digits after the first one are written only up to their last non-zero digit.
std::string SansZerosFinaux(std::string chiffres) {
  while (!chiffres.empty() && chiffres.back() == '0') chiffres.pop_back();
  return chiffres;
}

}  // namespace

std::string TexteReel(float valeur, int decimales, char separateur) {
  const int d = decimales < 0 ? 0 : decimales;
  std::string texte = std::fabs(valeur) >= 1e10f ? TexteEntier(valeur) : FormaterValeur(valeur, d);
  if (!std::isfinite(valeur)) return texte;
  std::string resultat;
  for (char c : texte)
    if (c != ' ') resultat += c;
  const std::size_t point = resultat.find('.');
  if (std::fabs(valeur) < 1e10f) {
    const std::size_t presentes = point == std::string::npos ? 0 : resultat.size() - point - 1;
    if (d > 0 && point == std::string::npos) resultat += '.';
    resultat.append(static_cast<std::size_t>(d) - presentes, '0');
  }
  for (char& c : resultat)
    if (c == '.') c = separateur;
  return resultat;
}

std::string TexteGeneral(double valeur, char separateur) {
  if (std::isnan(valeur)) return "NAN";
  if (std::isinf(valeur)) return valeur > 0 ? "INF" : "-INF";
  if (valeur == 0) return "0";
  // Fifteen significant digits, rounded once: d.dddddddddddddde±x.
  char tampon[64];
  const auto r =
      std::to_chars(tampon, tampon + sizeof tampon, std::fabs(valeur), std::chars_format::scientific, 14);
  const std::string s(tampon, r.ptr);
  const std::size_t e = s.find('e');
  const std::string chiffres = s.substr(0, 1) + s.substr(2, e - 2);
  const int exposant = std::atoi(s.c_str() + e + 1);
  const std::string signe = valeur < 0 ? "-" : "";

  if (exposant < -5 || exposant >= 15) {
    std::string mantisse = chiffres.substr(0, 1);
    const std::string suite = SansZerosFinaux(chiffres.substr(1));
    if (!suite.empty()) mantisse += separateur + suite;
    return signe + mantisse + "E" + std::to_string(exposant);
  }
  std::string entiers;
  std::string fraction;
  if (exposant >= 0) {
    entiers = chiffres.substr(0, static_cast<std::size_t>(exposant) + 1);
    fraction = chiffres.substr(static_cast<std::size_t>(exposant) + 1);
  } else {
    entiers = "0";
    fraction = std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
  }
  fraction = SansZerosFinaux(fraction);
  return signe + entiers + (fraction.empty() ? "" : separateur + fraction);
}

}  // namespace tn
