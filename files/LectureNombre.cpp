/*
 * Turns the text of one number into a value, or into the reason it cannot be taken, without
 * throwing. The text is trimmed, cut into sign, whole part, decimals and exponent, judged on those
 * pieces, and only then rebuilt in a plain form for the conversion. The route decides how lenient
 * the cutting is, and the kind and width decide which fractions and ranges pass. Refusals carry
 * the value 0, so a caller must look at the status first.
 */
#include "files/LectureNombre.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <type_traits>

namespace tn {

namespace {
namespace TN_FICHIER {

bool Chiffre(char c) {
  return c >= '0' && c <= '9';
}

bool Blanc(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// "1,500", "12.000", "999,999": what a grouping of thousands looks like. A whole part of more than
// three digits, or one starting with 0 ("0,500", "1234,500"), is no group of thousands.
bool RessembleAuxMilliers(std::string_view entiere, std::string_view decimales) {
  return !entiere.empty() && entiere.size() <= 3 && entiere[0] != '0' && decimales.size() == 3;
}

// The whole text must be consumed, and a number too large for T is told apart from an unreadable
// one: 2147483648 as a 32-bit integer gives HorsPlage.
template <class T>
NombreLu Convertir(const std::string& nombre) {
  T valeur = 0;
  const char* const fin = nombre.data() + nombre.size();
  const auto [arret, erreur] = std::from_chars(nombre.data(), fin, valeur);
  if (erreur == std::errc::result_out_of_range) return {LectureNombre::HorsPlage, 0.0};
  if (erreur != std::errc() || arret != fin) return {LectureNombre::Illisible, 0.0};
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(valeur)) return {LectureNombre::HorsPlage, 0.0};
  return {LectureNombre::Lu, static_cast<double>(valeur)};
}

}  // namespace TN_FICHIER
}  // namespace

NombreLu LireNombreTexte(std::string_view texte, GenreNombre genre, RouteNombre route,
                         LargeurNombre largeur) {
  while (!texte.empty() && TN_FICHIER::Blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && TN_FICHIER::Blanc(texte.back())) texte.remove_suffix(1);
  if (texte.empty()) return {LectureNombre::Vide, 0.0};

  const NombreLu illisible{LectureNombre::Illisible, 0.0};
  const bool ecrite = FormeEcrite(route);
  const bool entier =
      genre == GenreNombre::Compte || genre == GenreNombre::MontantEntier || largeur == LargeurNombre::Entier;
  const auto separateur = [ecrite](char c) { return c == '.' || (!ecrite && c == ','); };

  std::size_t i = 0;
  const bool negatif = texte[0] == '-';
  if (texte[0] == '+' || texte[0] == '-') i = 1;
  const std::size_t debutEntiere = i;
  while (i < texte.size() && TN_FICHIER::Chiffre(texte[i])) ++i;
  const std::string_view entiere = texte.substr(debutEntiere, i - debutEntiere);
  std::string_view decimales;
  int separateurs = 0;
  // Runs past a second separator so that "1,234,567" is counted as two separators; decimales then
  // keeps only the last group, "567".
  while (i < texte.size() && separateur(texte[i])) {
    ++separateurs;
    const std::size_t debut = ++i;
    while (i < texte.size() && TN_FICHIER::Chiffre(texte[i])) ++i;
    decimales = texte.substr(debut, i - debut);
  }
  // One side of the separator is enough: ".5" and "5." pass, while "-" or "." alone is refused.
  const bool chiffres = !entiere.empty() || !decimales.empty();
  // Only this program's files write exponents, and never for a value stored as an integer.
  std::string_view exposant;
  if (ecrite && largeur != LargeurNombre::Entier && chiffres && separateurs <= 1 && i < texte.size() &&
      (texte[i] == 'e' || texte[i] == 'E')) {
    const std::size_t debut = i++;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) ++i;
    const std::size_t debutChiffres = i;
    while (i < texte.size() && TN_FICHIER::Chiffre(texte[i])) ++i;
    if (i == debutChiffres) return illisible;
    exposant = texte.substr(debut, i - debut);
  }
  if (i != texte.size() || !chiffres) return illisible;

  if (separateurs > 1) return entier && !ecrite ? NombreLu{LectureNombre::Separateur, 0.0} : illisible;
  // Empty or all-zero decimals make no fraction, so "12.00" still counts as whole.
  const bool fraction = decimales.find_first_not_of('0') != std::string_view::npos;
  if (separateurs == 1 && !ecrite) {
    // Typed by a person: the separator may be a thousands separator to them.
    const bool milliers = TN_FICHIER::RessembleAuxMilliers(entiere, decimales);
    // For a typed whole number, "12,5" is NonEntier, but "1,500" and "12,0" are refused for the
    // separator itself.
    if (entier) return {fraction && !milliers ? LectureNombre::NonEntier : LectureNombre::Separateur, 0.0};
    if ((genre == GenreNombre::Monnaie || genre == GenreNombre::Decimal) && milliers)
      return {LectureNombre::Ambigu, 0.0};
  }
  // With an exponent the decimals prove nothing, since "1.5e1" is 15; that case waits for the
  // check on the converted value.
  if (entier && exposant.empty() && fraction) return {LectureNombre::NonEntier, 0.0};

  std::string nombre;
  // A leading '+' is dropped because std::from_chars refuses it.
  if (negatif) nombre += '-';
  nombre += entiere.empty() ? std::string_view("0") : entiere;
  NombreLu lu;
  if (largeur == LargeurNombre::Entier) {
    // Decimals can be left out here: any that remain are zeros, the others having been refused
    // above.
    lu = TN_FICHIER::Convertir<std::int32_t>(nombre);
  } else {
    if (!decimales.empty()) {
      nombre += '.';
      nombre += decimales;
    }
    nombre += exposant;
    // Converting straight to the target width applies its own range: "1e39" is HorsPlage as a
    // float yet readable as a double.
    lu = largeur == LargeurNombre::Reel ? TN_FICHIER::Convertir<float>(nombre)
                                        : TN_FICHIER::Convertir<double>(nombre);
    // "1e-1" for a count holds a fraction as surely as "0.1" does.
    if (lu.Lu() && entier && std::trunc(lu.valeur) != lu.valeur) return {LectureNombre::NonEntier, 0.0};
  }
  // A person's "-0" is the number 0; a file keeps the -0 it wrote, so that it writes it back.
  if (lu.Lu() && !ecrite && lu.valeur == 0.0) lu.valeur = 0.0;
  return lu;
}

}  // namespace tn
