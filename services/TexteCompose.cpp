/*
 * Composer walks the template once and asks Lire at each "%" what stands there; a length of 0
 * makes it copy that one character and go on. Ecrire turns the value into text, which is appended
 * without being scanned, so a "%s" inside a value stays as written. Emplacements relies on the
 * same Lire, so both agree on what a placeholder is.
 */
#include "services/TexteCompose.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace tn {
namespace {
namespace TN_FICHIER {

constexpr int kDecimalesMax = 20;

struct Emplacement {
  std::size_t longueur = 0;  // 0: not a placeholder
  bool pourcent = false;     // "%%"
  int decimales = -1;        // the N of %.Nf; 6 for a plain %f; -1 for the others
};

// Reads the placeholder that starts at modele[i], which is a "%".
Emplacement Lire(std::string_view modele, std::size_t i) {
  Emplacement e;
  std::size_t j = i + 1;
  if (j < modele.size() && modele[j] == '%') {
    e.longueur = 2;
    e.pourcent = true;
    return e;
  }
  int decimales = -1;
  if (j < modele.size() && modele[j] == '.') {
    ++j;
    const std::size_t debut = j;
    int n = 0;
    // At most two digits are read: in "%.123f" the "3" then stands where the letter should be, and
    // the whole is refused.
    while (j < modele.size() && modele[j] >= '0' && modele[j] <= '9' && j - debut < 2)
      n = n * 10 + (modele[j++] - '0');
    if (j == debut) return e;
    decimales = n;
  }
  if (j < modele.size() && modele[j] == 'l') ++j;
  if (j >= modele.size()) return e;
  const char lettre = modele[j];
  if (lettre == 'f') {
    // "%.50f" is written with 20 decimals, which bounds the length Ecrire has to hold.
    e.decimales = decimales < 0 ? 6 : std::min(decimales, kDecimalesMax);
  } else if (decimales >= 0 || (lettre != 's' && lettre != 'd' && lettre != 'i' && lettre != 'u')) {
    // Decimals go with "f" alone, so "%.2d" is ordinary text.
    return e;
  }
  e.longueur = j + 1 - i;
  return e;
}

}  // namespace TN_FICHIER
}  // namespace

std::string ValeurTexte::Ecrire(int decimales) const {
  if (!reel_) return texte_;
  // The largest double has 309 digits before the point; with sign, point and 20 decimals that
  // makes 331 characters.
  char tampon[400];
  const auto r = decimales >= 0
                     ? std::to_chars(tampon, tampon + sizeof tampon, x_, std::chars_format::fixed, decimales)
                     : std::to_chars(tampon, tampon + sizeof tampon, x_);
  if (r.ec != std::errc()) return std::string();
  return std::string(tampon, r.ptr);
}

std::string Composer(std::string_view modele, const std::vector<ValeurTexte>& valeurs) {
  std::string resultat;
  resultat.reserve(modele.size());
  std::size_t suivante = 0;
  for (std::size_t i = 0; i < modele.size();) {
    if (modele[i] != '%') {
      resultat += modele[i++];
      continue;
    }
    const TN_FICHIER::Emplacement e = TN_FICHIER::Lire(modele, i);
    if (e.longueur == 0) {
      resultat += modele[i++];
      continue;
    }
    if (e.pourcent) {
      resultat += '%';
    } else if (suivante < valeurs.size()) {
      // The index moves only here, so "%%" uses up no value.
      resultat += valeurs[suivante++].Ecrire(e.decimales);
    } else {
      resultat.append(modele.substr(i, e.longueur));
    }
    i += e.longueur;
  }
  return resultat;
}

std::string Composer(std::string_view modele, std::initializer_list<ValeurTexte> valeurs) {
  return Composer(modele, std::vector<ValeurTexte>(valeurs));
}

std::vector<std::string> Emplacements(std::string_view modele) {
  std::vector<std::string> liste;
  for (std::size_t i = 0; i < modele.size();) {
    const TN_FICHIER::Emplacement e =
        modele[i] == '%' ? TN_FICHIER::Lire(modele, i) : TN_FICHIER::Emplacement{};
    if (e.longueur == 0) {
      ++i;
      continue;
    }
    if (!e.pourcent) liste.emplace_back(modele.substr(i, e.longueur));
    i += e.longueur;
  }
  return liste;
}

}  // namespace tn
