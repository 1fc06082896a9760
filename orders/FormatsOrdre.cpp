/*
 * Turns amounts, prices and plain floats into display text. Digits come from std::to_chars or from
 * integer arithmetic, and SeparateurDecimal then supplies the separator. Whole amounts go through
 * Fixe, which hands large values to Scientifique; prices are left to GestionnaireMonnaie.
 */
#include "orders/FormatsOrdre.h"

#include <charconv>
#include <cmath>
#include <string>

#include "services/ChampNombre.h"
#include "services/GestionnaireMonnaie.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Ten significant digits at most, then an exponent: "2E10", "-1.234567891E12".
std::string Scientifique(double valeur) {
  char tampon[64];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::scientific, 9);
  // to_chars writes no terminating zero, so the text must end at fin.ptr.
  std::string texte(tampon, fin.ptr);
  const auto e = texte.find('e');
  std::string mantisse = texte.substr(0, e);
  // stoi drops the plus sign and leading zeros: "2.000000000e+10" ends up as "2E10".
  const int exposant = std::stoi(texte.substr(e + 1));
  while (!mantisse.empty() && mantisse.back() == '0') mantisse.pop_back();
  if (!mantisse.empty() && mantisse.back() == '.') mantisse.pop_back();
  for (char& c : mantisse)
    if (c == '.') c = SeparateurDecimal();
  return mantisse + "E" + std::to_string(exposant);
}

std::string Fixe(double valeur, int decimales) {
  if (std::isnan(valeur) || std::isinf(valeur)) return "0";
  // This cut must stay ahead of the cast to long long, which is undefined for a double out of its
  // range.
  if (std::fabs(valeur) >= 1e10) return Scientifique(valeur);
  // Any decimales other than 0 gives one decimal: 2.25 becomes 22.5, rounds to 23 and is written
  // as 2, the separator, 3.
  const double echelle = decimales == 0 ? 1.0 : 10.0;
  double arrondi = std::round(valeur * echelle);  // halves away from zero
  if (arrondi == 0.0) arrondi = 0.0;              // no "-0"
  const long long entier = static_cast<long long>(arrondi);
  if (decimales == 0) return std::to_string(entier);
  const long long absolu = entier < 0 ? -entier : entier;
  std::string texte = std::to_string(absolu / 10) + SeparateurDecimal() + std::to_string(absolu % 10);
  return entier < 0 ? "-" + texte : texte;
}

}  // namespace TN_FICHIER
}  // namespace

std::string FormaterMontant(float montant) {
  return TN_FICHIER::Fixe(static_cast<double>(montant), 0);
}

std::string TextePrixFeuille(const GestionnaireMonnaie& monnaie, float prix) {
  return monnaie.TextePrix(prix, SeparateurDecimal(), true,
                           [](long double v) { return FormaterValeur(v, 0); });
}

std::string FormaterGeneral(float valeur) {
  if (std::isnan(valeur) || std::isinf(valeur)) return "0";
  // Also catches negative zero, which to_chars would write as "-0".
  if (valeur == 0.0f) return "0";
  char tampon[64];
  // The shortest form may carry an exponent: 1e10 gives "1e+10".
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  std::string texte(tampon, fin.ptr);
  for (char& c : texte)
    if (c == '.') c = SeparateurDecimal();
  return texte;
}

}  // namespace tn
