#include "services/Typographie.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr std::string_view OUVRANT = "\u00ab";
constexpr std::string_view FERMANT = "\u00bb";
constexpr std::string_view NUMERO = "\u00b0";

// "%" starts a placeholder of tn::Composer when a conversion follows it ("%s", "%ls", "%d", "%i",
// "%u", "%f", "%.2f"); "%%" and a lone "%" are the percent sign.
bool SignePourcent(std::string_view apres) {
  if (apres.empty()) return true;
  switch (apres.front()) {
    case 's':
    case 'l':
    case 'd':
    case 'i':
    case 'u':
    case 'f':
      return false;
    case '.':
      return apres.size() < 2 || apres[1] < '0' || apres[1] > '9';
    default:
      return true;
  }
}

// The space that binds the sign opening `reste` to the word before it; empty when none does.
std::string_view EspaceAvant(std::string_view reste) {
  if (reste.empty()) return {};
  switch (reste.front()) {
    case ':':
      return ESPACE_INSECABLE;
    case ';':
    case '!':
    case '?':
      return ESPACE_FINE_INSECABLE;
    case '%':
      return SignePourcent(reste.substr(1)) ? ESPACE_FINE_INSECABLE : std::string_view{};
    default:
      return reste.starts_with(FERMANT) ? ESPACE_INSECABLE : std::string_view{};
  }
}

}  // namespace TN_FICHIER
}  // namespace

std::string TypographieFrancaise(std::string_view texte) {
  std::string resultat;
  resultat.reserve(texte.size() + texte.size() / 8);
  for (std::size_t i = 0; i < texte.size();) {
    const std::string_view reste = texte.substr(i);
    if (reste.front() == ' ') {
      // "n° 3": the sign of the number stays with its number.
      const std::string_view espace = texte.substr(0, i).ends_with(TN_FICHIER::NUMERO)
                                          ? ESPACE_INSECABLE
                                          : TN_FICHIER::EspaceAvant(reste.substr(1));
      resultat += espace.empty() ? std::string_view(" ") : espace;
      ++i;
    } else if (reste.starts_with(TN_FICHIER::OUVRANT) &&
               reste.substr(TN_FICHIER::OUVRANT.size()).starts_with(' ')) {
      resultat += TN_FICHIER::OUVRANT;
      resultat += ESPACE_INSECABLE;
      i += TN_FICHIER::OUVRANT.size() + 1;
    } else if (reste.starts_with("...")) {
      resultat += POINTS_DE_SUSPENSION;
      i += 3;
    } else {
      // The bytes up to the next one a rule may start at are copied in one piece: the whole
      // catalogue goes through here before the first window.
      std::size_t fin = i + 1;
      while (fin < texte.size() && texte[fin] != ' ' && texte[fin] != '.' &&
             texte[fin] != TN_FICHIER::OUVRANT.front())
        ++fin;
      resultat.append(texte.substr(i, fin - i));
      i = fin;
    }
  }
  return resultat;
}

std::string SansTypographie(std::string_view texte) {
  std::string resultat;
  resultat.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const std::string_view reste = texte.substr(i);
    if (reste.starts_with(ESPACE_INSECABLE)) {
      resultat += ' ';
      i += ESPACE_INSECABLE.size();
    } else if (reste.starts_with(ESPACE_FINE_INSECABLE)) {
      resultat += ' ';
      i += ESPACE_FINE_INSECABLE.size();
    } else if (reste.starts_with(POINTS_DE_SUSPENSION)) {
      resultat += "...";
      i += POINTS_DE_SUSPENSION.size();
    } else {
      resultat += reste.front();
      ++i;
    }
  }
  return resultat;
}

std::string GrouperChiffres(const std::string& nombre) {
  std::string texte;
  for (const char c : nombre) {
    if (c == ' ')
      texte += ESPACE_FINE_INSECABLE;
    else
      texte += c;
  }
  return texte;
}

}  // namespace tn
