/*
 * Turns the text of a rate field into a float and back, screens what the field may hold, and looks
 * up free names, free symbols and the entry to select in a currency list. The functions keep no
 * state and take the manager by const reference. A name or symbol found free is only returned, not
 * reserved, so it must be stored before another is asked for.
 */
#include "services/ui/SaisieMonnaie.h"

#include <charconv>
#include <cmath>

#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr double TAUX_MINIMAL = 0.00001;

}  // namespace TN_FICHIER
}  // namespace

std::optional<float> LireTaux(std::string_view texte) {
  const auto v = LireNombre(texte);
  if (!v) return std::nullopt;
  // Narrowed before the check, as the float can fall on the other side of the limit: 0.00001
  // becomes about 0.0000099999997 and is refused.
  const float taux = static_cast<float>(*v);
  // The manager's own limit, on the value it would store.
  if (!std::isfinite(taux) || !(static_cast<double>(taux) > TN_FICHIER::TAUX_MINIMAL)) return std::nullopt;
  return taux;
}

std::string TexteTaux(float taux, char separateur) {
  // A finite float in fixed notation takes at most about 50 characters, so the error code is not
  // read.
  char tampon[64];
  // The shortest text that reads back as the same float, with no exponent.
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, taux, std::chars_format::fixed);
  std::string texte(tampon, fin.ptr);
  for (char& c : texte)
    if (c == '.') c = separateur;
  return texte;
}

bool SaisieTauxPossible(std::string_view texte) {
  bool separateur = false;
  for (const char c : texte) {
    if (c >= '0' && c <= '9') continue;
    if ((c != '.' && c != ',') || separateur) return false;
    separateur = true;
  }
  return true;
}

std::string NomSansDoublon(const GestionnaireMonnaie& gestionnaire, std::string nom, int k) {
  // Each longer name is looked up again, as it may be held too: with "Euro" at 0 and "~Euro" at 1,
  // "Euro" for k = 2 becomes "~~Euro".
  for (int autre = gestionnaire.ChercheMonnaie(nom); autre != -1 && autre != k;
       autre = gestionnaire.ChercheMonnaie(nom))
    nom.insert(0, "~");
  return nom;
}

std::string NomNouvelleMonnaie(const GestionnaireMonnaie& gestionnaire, const std::string& base) {
  for (int n = 1;; ++n) {
    std::string nom = base + " " + std::to_string(n);
    if (gestionnaire.ChercheMonnaie(nom) == -1) return nom;
  }
}

std::string SymboleNouvelleMonnaie(const GestionnaireMonnaie& gestionnaire, const std::string& base) {
  const auto pris = [&gestionnaire](const std::string& symbole) {
    for (int k = 0; k < gestionnaire.NombreMonnaies(); ++k)
      if (gestionnaire.GetSymbole(k) == symbole) return true;
    return false;
  };
  if (!pris(base)) return base;
  for (int n = 2;; ++n)
    if (std::string symbole = base + std::to_string(n); !pris(symbole)) return symbole;
}

int EntreeMonnaieCourante(const GestionnaireMonnaie& gestionnaire) {
  const int n = gestionnaire.NombreMonnaies();
  if (n == 0) return -1;
  const int courante = gestionnaire.GetMonnaieCourante();
  if (courante >= 0 && courante < n) return courante;
  const int reference = gestionnaire.GetMonnaieReference();
  // Entry 0 is the last resort; -1 is returned only for an empty list.
  return reference >= 0 && reference < n ? reference : 0;
}

std::string TexteSuppressionMonnaie(const std::string& nom) {
  return Composer(Msg("GestionMonnaie_SupprimeDevise"), {nom});
}

}  // namespace tn
