#include "services/MontantEntierAffiche.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "services/GestionnaireMonnaie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The whole numbers a float holds within a bound.
float EntierEnDessous(long double x) {
  const long double f = std::floor(x);
  float k = static_cast<float>(f);
  if (static_cast<long double>(k) > f) k = std::nextafter(k, -std::numeric_limits<float>::infinity());
  return k;
}
float EntierAuDessus(long double x) {
  const long double f = std::ceil(x);
  float k = static_cast<float>(f);
  if (static_cast<long double>(k) < f) k = std::nextafter(k, std::numeric_limits<float>::infinity());
  return k;
}

// A text's sign, whole digits and decimals, in the form a box of whole amounts shown to the cent
// takes: a minus first, digits, one "." or "," and at most two decimals.
struct Lu {
  bool negatif = false;
  bool chiffres = false;
  bool separateur = false;
  std::int64_t entier = 0;
  std::int64_t fraction = 0;
  int decimales = 0;
};
std::optional<Lu> Lire(std::string_view texte) {
  Lu lu;
  std::size_t i = 0;
  if (i < texte.size() && texte[i] == '-') {
    lu.negatif = true;
    ++i;
  }
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c >= '0' && c <= '9') {
      if (lu.separateur) {
        if (++lu.decimales > 2) return std::nullopt;
        lu.fraction = lu.fraction * 10 + (c - '0');
      } else {
        // Past the largest amount a float holds, whatever the rate: no number of more digits.
        if (lu.entier > 99'999'999'999'999) return std::nullopt;
        lu.entier = lu.entier * 10 + (c - '0');
        lu.chiffres = true;
      }
    } else if ((c == '.' || c == ',') && !lu.separateur) {
      lu.separateur = true;
    } else {
      return std::nullopt;
    }
  }
  return lu;
}

}  // namespace TN_FICHIER
}  // namespace

MontantsEntiersAffiches::MontantsEntiersAffiches(const GestionnaireMonnaie& monnaie, long double minimum_,
                                                 long double maximum_)
    : minimum(TN_FICHIER::EntierAuDessus(minimum_)), maximum(TN_FICHIER::EntierEnDessous(maximum_)) {
  const int courante = monnaie.GetMonnaieCourante();
  const int reference = monnaie.GetMonnaieReference();
  // As the manager converts an amount to show it, without its last rounding to a float, which
  // would lose the cents of a large amount.
  taux = monnaie.Taux().Valeur(courante, reference);
  rapport = static_cast<double>(EchelleUnite(monnaie.GetUnite(reference))) /
            EchelleUnite(monnaie.GetUnite(courante));
}

long double MontantsEntiersAffiches::Centimes(long double entier) const {
  const double montre = static_cast<double>(entier) * taux * rapport;
  return std::round(static_cast<long double>(montre) * 100);
}

long double MontantsEntiersAffiches::Reel(long double centimes) const {
  const long double facteur = static_cast<long double>(taux) * rapport;
  return facteur > 0 ? centimes / 100 / facteur : 0;
}

std::optional<float> MontantsEntiersAffiches::Entier(long double centimes) const {
  // The nearest whole amount, half away from zero, then the nearest a float holds past 2^24.
  const long double proche = std::round(Reel(centimes));
  const float k = static_cast<float>(proche);
  if (!(k >= minimum && k <= maximum)) return std::nullopt;
  return k;
}

long double MontantsEntiersAffiches::CentimesMinimum() const {
  return Centimes(minimum);
}

long double MontantsEntiersAffiches::CentimesMaximum() const {
  return Centimes(maximum);
}

std::optional<long double> MontantsEntiersAffiches::CentimesTexte(std::string_view texte) {
  const std::optional<TN_FICHIER::Lu> lu = TN_FICHIER::Lire(texte);
  if (!lu || !lu->chiffres) return std::nullopt;
  const long double fraction = lu->decimales == 1 ? lu->fraction * 10 : lu->fraction;
  const long double centimes = static_cast<long double>(lu->entier) * 100 + fraction;
  return lu->negatif ? -centimes : centimes;
}

bool MontantsEntiersAffiches::Possible(std::string_view texte) const {
  const std::optional<TN_FICHIER::Lu> lu = TN_FICHIER::Lire(texte);
  if (!lu) return false;
  if (lu->negatif && minimum >= 0) return false;
  if (!lu->chiffres) return !lu->separateur;
  // The cents the text stands for now and, with a separator, the most its decimals may still add.
  const long double pas = lu->decimales == 0 ? 100 : lu->decimales == 1 ? 10 : 1;
  const long double bas = static_cast<long double>(lu->entier) * 100 + lu->fraction * pas;
  const long double haut = lu->separateur ? bas + pas - 1 : bas;
  const long double de = lu->negatif ? -haut : bas;
  const long double a = lu->negatif ? -bas : haut;
  // Without a separator more whole digits may follow, which only take the amount further from 0:
  // only the bound on that side ends it.
  const long double plusPetit = std::round(Reel(de));
  const long double plusGrand = std::round(Reel(a));
  if (!lu->separateur) return lu->negatif ? plusGrand >= minimum : plusPetit <= maximum;
  return plusGrand >= minimum && plusPetit <= maximum;
}

}  // namespace tn
