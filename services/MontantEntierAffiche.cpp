#include "services/MontantEntierAffiche.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "services/GestionnaireMonnaie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// The whole numbers a float holds: every one up to 2^24, then every second, fourth...
float Suivant(float k) {
  const float n = k + 1.0f;
  return n != k ? n : std::nextafter(k, std::numeric_limits<float>::infinity());
}
float Precedent(float k) {
  const float n = k - 1.0f;
  return n != k ? n : std::nextafter(k, -std::numeric_limits<float>::infinity());
}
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
  const long double exact = Reel(centimes);
  const float bas = TN_FICHIER::EntierEnDessous(exact);
  std::optional<float> trouve;
  for (const float k : {TN_FICHIER::Precedent(bas), bas, TN_FICHIER::Suivant(bas),
                        TN_FICHIER::Suivant(TN_FICHIER::Suivant(bas))}) {
    if (k < minimum || k > maximum || Centimes(k) != centimes) continue;
    if (!trouve || std::fabs(k - exact) < std::fabs(*trouve - exact)) trouve = k;
  }
  return trouve;
}

std::optional<long double> MontantsEntiersAffiches::CentimesEnDessous(long double centimes) const {
  float k = TN_FICHIER::EntierEnDessous(std::min(Reel(centimes), maximum));
  // The conversion rounds to the cent: the whole amount just above may still show at or below.
  for (int n = 0; n < 3 && TN_FICHIER::Suivant(k) <= maximum && Centimes(TN_FICHIER::Suivant(k)) <= centimes;
       ++n)
    k = TN_FICHIER::Suivant(k);
  for (int n = 0; n < 3 && k >= minimum && Centimes(k) > centimes; ++n) k = TN_FICHIER::Precedent(k);
  if (k < minimum || Centimes(k) > centimes) return std::nullopt;
  return Centimes(k);
}

std::optional<long double> MontantsEntiersAffiches::CentimesAuDessus(long double centimes) const {
  float k = TN_FICHIER::EntierAuDessus(std::max(Reel(centimes), minimum));
  for (int n = 0;
       n < 3 && TN_FICHIER::Precedent(k) >= minimum && Centimes(TN_FICHIER::Precedent(k)) >= centimes; ++n)
    k = TN_FICHIER::Precedent(k);
  for (int n = 0; n < 3 && k <= maximum && Centimes(k) < centimes; ++n) k = TN_FICHIER::Suivant(k);
  if (k > maximum || Centimes(k) < centimes) return std::nullopt;
  return Centimes(k);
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

std::optional<MontantsEntiersAffiches::Etendue> MontantsEntiersAffiches::EtendueTexte(
    std::string_view texte) {
  const std::optional<TN_FICHIER::Lu> lu = TN_FICHIER::Lire(texte);
  if (!lu) return std::nullopt;
  const long double pas = lu->decimales == 0 ? 100 : lu->decimales == 1 ? 10 : 1;
  const long double bas = static_cast<long double>(lu->entier) * 100 + lu->fraction * pas;
  // Without a separator the whole number itself; with one, every cent its decimals may become.
  const long double haut = lu->separateur ? bas + pas - 1 : bas;
  if (lu->negatif) return Etendue{-haut, -bas, lu->separateur};
  return Etendue{bas, haut, lu->separateur};
}

bool MontantsEntiersAffiches::Possible(std::string_view texte) const {
  const std::optional<TN_FICHIER::Lu> lu = TN_FICHIER::Lire(texte);
  if (!lu) return false;
  if (lu->negatif && minimum >= 0) return false;
  if (!lu->chiffres) return !lu->separateur;
  const std::optional<Etendue> e = EtendueTexte(texte);
  // More whole digits may follow: only a bound ends the amounts to come.
  if (!e->decimales) return lu->negatif ? e->bas >= CentimesMinimum() : e->haut <= CentimesMaximum();
  const std::optional<long double> au_dessus = CentimesAuDessus(e->bas);
  return au_dessus && *au_dessus <= e->haut;
}

std::pair<std::optional<long double>, std::optional<long double>> MontantsEntiersAffiches::Voisins(
    std::string_view texte) const {
  const std::optional<Etendue> e = EtendueTexte(texte);
  if (!e) return {};
  return {CentimesEnDessous(e->bas), CentimesAuDessus(e->haut)};
}

}  // namespace tn
