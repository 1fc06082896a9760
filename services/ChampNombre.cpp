/*
 * Filters number keystrokes, parses field text into a double and formats a double back into text.
 * The filter and the formatter are handed their separator; the two lookups at the end choose one,
 * and both yield first to a shared override.
 */
#include "services/ChampNombre.h"

#include <QLocale>
#include <charconv>

#include "services/Messages.h"

namespace tn {

namespace {
namespace TN_FICHIER {

std::optional<char> separateurImpose;

bool Separateur(char32_t c) {
  return c == U'.' || c == U',';
}

}  // namespace TN_FICHIER
}  // namespace

std::optional<char> FiltrerSaisieNombre(char32_t c, std::string_view texte, char separateur) {
  if (c >= U'0' && c <= U'9') return static_cast<char>(c);
  if (!TN_FICHIER::Separateur(c)) return std::nullopt;
  if (texte.find_first_of(".,") != std::string_view::npos) return std::nullopt;
  // Either key gives the field's own separator: "." typed where `separateur` is "," enters ",".
  return separateur;
}

std::optional<double> LireNombre(std::string_view texte, GenreNombre genre) {
  const NombreLu lu = LireNombreTexte(texte, genre, RouteNombre::Saisie, LargeurNombre::Double);
  if (!lu.Lu()) return std::nullopt;
  return lu.valeur;
}

std::string TexteNombre(double valeur, int decimales, char separateur) {
  // The largest double has 309 integer digits, so sign and point leave room for 89 decimals; a
  // longer result makes to_chars fail and gives an empty text.
  char tampon[400];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, decimales);
  if (fin.ec != std::errc()) return {};
  std::string texte(tampon, fin.ptr);
  for (char& c : texte)
    if (c == '.') c = separateur;
  return texte;
}

char SeparateurDecimal() {
  if (TN_FICHIER::separateurImpose) return *TN_FICHIER::separateurImpose;
  // Each language file names its own separator, so that numbers follow the interface's language
  // rather than the desktop's locale; the locale only stands in before a language is loaded.
  const std::string texte = Catalogue().Chercher("Langue_SeparateurDecimal");
  // Any other text, such as a missing key's marker, falls through to the locale.
  if (texte == "," || texte == ".") return texte[0];
  return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

char SeparateurDecimalRegional() {
  if (TN_FICHIER::separateurImpose) return *TN_FICHIER::separateurImpose;
  // Unlike QLocale(), system() ignores a default set by the program.
  return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

void DefinirSeparateurDecimal(std::optional<char> separateur) {
  TN_FICHIER::separateurImpose = separateur;
}

}  // namespace tn
