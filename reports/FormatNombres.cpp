#include "reports/FormatNombres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The digits after the first one are written only up to their last non-zero digit.
std::string SansZerosFinaux(std::string chiffres) {
  chiffres.erase(chiffres.find_last_not_of('0') + 1);
  return chiffres;
}

// The exact decimal digits of |valeur| (a finite double has a finite expansion) and the power of
// ten of the first one: |valeur| = 0.d1d2d3... × 10^(exposant + 1).
struct ChiffresExacts {
  std::string chiffres;  // no leading zero; empty for 0
  int exposant = 0;
};

// The digits after the first that the exact expansion of |valeur| can have, or a few more: from
// its first digit, at most one past the decimal exponent its binary exponent gives, down to its
// lowest set bit, 2^-k writing k decimals. Asking for all 1100 that the smallest double needs made
// every figure of a window cost the writing of a thousand zeros.
int ChiffresUtiles(double valeur) {
  int exposant = 0;
  const double mantisse = std::frexp(std::fabs(valeur), &exposant);  // |valeur| = mantisse × 2^exposant
  auto entier = static_cast<std::uint64_t>(std::ldexp(mantisse, 53));
  int bas = exposant - 53;  // the power of two of the mantissa's last bit
  while ((entier & 1U) == 0) {
    entier >>= 1;
    ++bas;
  }
  // log10(2) < 0.30103: the first digit's power of ten is below this bound.
  const int haut = exposant * 30103 / 100000 + 2;
  return std::min(1100, haut + std::max(0, -bas));
}

ChiffresExacts Decomposer(double valeur) {
  ChiffresExacts d;
  if (valeur == 0) return d;
  // 1100 digits hold every digit of the smallest double.
  static thread_local char tampon[1200];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(valeur),
                               std::chars_format::scientific, ChiffresUtiles(valeur));
  // d.ddd…e±x: the first digit, then those after the point up to their last non-zero one.
  const char* e = std::find(tampon, r.ptr, 'e');
  const char* fin = e;
  while (fin > tampon + 2 && fin[-1] == '0') --fin;
  d.chiffres.reserve(static_cast<std::size_t>(fin - tampon));
  d.chiffres.push_back(tampon[0]);
  if (fin > tampon + 2) d.chiffres.append(tampon + 2, static_cast<std::size_t>(fin - (tampon + 2)));
  d.chiffres = SansZerosFinaux(std::move(d.chiffres));
  const char* x = e + 1;
  const bool negatif = *x == '-';
  if (*x == '+' || *x == '-') ++x;
  std::from_chars(x, r.ptr, d.exposant);
  if (negatif) d.exposant = -d.exposant;
  return d;
}

// Keeps the first `garder` digits (none when it is 0 or less), rounding half away from zero on
// what is dropped; a carry that adds a digit raises the exponent.
void Arrondir(ChiffresExacts& d, int garder) {
  if (static_cast<int>(d.chiffres.size()) <= garder) return;
  const bool hausse = garder >= 0 && d.chiffres[static_cast<std::size_t>(garder)] >= '5';
  d.chiffres.resize(static_cast<std::size_t>(garder < 0 ? 0 : garder));
  if (hausse) {
    int i = garder - 1;
    while (i >= 0 && d.chiffres[static_cast<std::size_t>(i)] == '9')
      d.chiffres[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.chiffres[static_cast<std::size_t>(i)];
    } else {
      d.chiffres.insert(d.chiffres.begin(), '1');
      ++d.exposant;
    }
  }
  d.chiffres = SansZerosFinaux(d.chiffres);
  if (d.chiffres.empty()) d.exposant = 0;
}

std::string TexteNonFini(double valeur) {
  if (std::isnan(valeur)) return "NAN";
  return valeur > 0 ? "INF" : "-INF";
}

}  // namespace TN_FICHIER
}  // namespace

std::string TexteGeneralChiffres(double valeur, int chiffres, char separateur) {
  if (!std::isfinite(valeur)) return TN_FICHIER::TexteNonFini(valeur);
  TN_FICHIER::ChiffresExacts d = TN_FICHIER::Decomposer(valeur);
  TN_FICHIER::Arrondir(d, chiffres);
  if (d.chiffres.empty()) return "0";
  const std::string signe = valeur < 0 ? "-" : "";
  if (d.exposant >= chiffres || d.exposant < -4) {
    std::string mantisse = d.chiffres.substr(0, 1);
    if (d.chiffres.size() > 1) mantisse += separateur + d.chiffres.substr(1);
    return signe + mantisse + "E" + std::to_string(d.exposant);
  }
  if (d.exposant < 0)
    return signe + "0" + separateur + std::string(static_cast<std::size_t>(-d.exposant - 1), '0') +
           d.chiffres;
  const std::size_t entiers = static_cast<std::size_t>(d.exposant) + 1;
  std::string texte = d.chiffres.substr(0, std::min(entiers, d.chiffres.size()));
  if (d.chiffres.size() < entiers) texte.append(entiers - d.chiffres.size(), '0');
  if (d.chiffres.size() > entiers) texte += separateur + d.chiffres.substr(entiers);
  return signe + texte;
}

std::string TexteFixeChiffres(double valeur, int decimales, int chiffres, char separateur) {
  if (!std::isfinite(valeur)) return TN_FICHIER::TexteNonFini(valeur);
  const int dec = decimales < 0 ? 0 : decimales;
  TN_FICHIER::ChiffresExacts d = TN_FICHIER::Decomposer(valeur);
  // One rounding, at the coarser of the last decimal and the last significant digit.
  TN_FICHIER::Arrondir(d, std::min(d.exposant + 1 + dec, chiffres));
  if (!d.chiffres.empty() && d.exposant >= chiffres)
    return TexteGeneralChiffres(valeur, chiffres, separateur);
  std::string entiers = "0";
  std::string fraction(static_cast<std::size_t>(dec), '0');
  for (std::size_t i = 0; i < d.chiffres.size(); ++i) {
    const int position = d.exposant - static_cast<int>(i);  // the power of ten of digit i
    if (position >= 0) {
      if (entiers == "0" && i == 0) entiers.assign(static_cast<std::size_t>(position) + 1, '0');
      entiers[entiers.size() - 1 - static_cast<std::size_t>(position)] = d.chiffres[i];
    } else if (-position <= dec) {
      fraction[static_cast<std::size_t>(-position - 1)] = d.chiffres[i];
    }
  }
  const std::string signe = valeur < 0 && !d.chiffres.empty() ? "-" : "";
  return signe + entiers + (dec > 0 ? separateur + fraction : "");
}

std::string TextePrixSaisi(double valeur, char separateur) {
  std::string texte = TexteFixeChiffres(valeur, 2, 15, separateur);
  const std::size_t virgule = texte.find(separateur);
  if (virgule == std::string::npos || !std::isfinite(valeur)) return texte;
  while (texte.back() == '0') texte.pop_back();
  if (texte.back() == separateur) texte.pop_back();
  return texte == "-0" ? "0" : texte;
}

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
    const std::string suite = TN_FICHIER::SansZerosFinaux(chiffres.substr(1));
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
  fraction = TN_FICHIER::SansZerosFinaux(fraction);
  return signe + entiers + (fraction.empty() ? "" : separateur + fraction);
}

}  // namespace tn
