#include "services/ui/SaisieMonnaie.h"

#include <QLocale>
#include <charconv>
#include <cmath>

#include "services/GestionnaireMonnaie.h"
#include "services/Messages.h"
#include "services/TexteCompose.h"

namespace tn {

namespace {

constexpr double TAUX_MINIMAL = 0.00001;

bool Separateur(char32_t c) {
  return c == U'.' || c == U',';
}

}  // namespace

std::optional<char> FiltrerSaisieTaux(char32_t c, std::string_view texte, char separateur) {
  if (c >= U'0' && c <= U'9') return static_cast<char>(c);
  if (!Separateur(c)) return std::nullopt;
  if (texte.find_first_of(".,") != std::string_view::npos) return std::nullopt;
  return separateur;
}

std::optional<float> LireTaux(std::string_view texte) {
  std::string nombre;
  bool separateurVu = false;
  bool chiffreVu = false;
  for (const char c : texte) {
    if (c >= '0' && c <= '9') {
      chiffreVu = true;
      nombre += c;
    } else if (Separateur(static_cast<unsigned char>(c)) && !separateurVu) {
      separateurVu = true;
      nombre += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!chiffreVu) return std::nullopt;
  double v = 0.0;
  const auto [fin, erreur] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), v);
  if (erreur != std::errc() || fin != nombre.data() + nombre.size()) return std::nullopt;
  const float taux = static_cast<float>(v);
  // The manager's own limit, on the value it would store.
  if (!std::isfinite(taux) || !(static_cast<double>(taux) > TAUX_MINIMAL)) return std::nullopt;
  return taux;
}

std::string TexteTaux(float taux, char separateur) {
  char tampon[64];
  const auto fin =
      std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(taux), std::chars_format::fixed, 4);
  std::string texte(tampon, fin.ptr);
  for (char& c : texte)
    if (c == '.') c = separateur;
  return texte;
}

char SeparateurDecimalSysteme() {
  return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

std::string NomSansDoublon(const GestionnaireMonnaie& gestionnaire, std::string nom, int k) {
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

int EntreeMonnaieCourante(const GestionnaireMonnaie& gestionnaire) {
  const int n = gestionnaire.NombreMonnaies();
  if (n == 0) return -1;
  const int courante = gestionnaire.GetMonnaieCourante();
  if (courante >= 0 && courante < n) return courante;
  const int reference = gestionnaire.GetMonnaieReference();
  return reference >= 0 && reference < n ? reference : 0;
}

std::string TexteSuppressionMonnaie(const std::string& nom) {
  return Composer(Msg("GestionMonnaie_SupprimeDevise"), {nom});
}

}  // namespace tn
