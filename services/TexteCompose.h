#pragma once
// Puts values into a translated text. A translated text comes from a file outside the program,
// so it is never handed to printf: its placeholders are replaced here, one value each, in order.
//
//   tn::Composer(tn::Msg("GestionMonnaie_SupprimeDevise"), {nom})
//
// Placeholders: %s and %ls (a text), %d, %i and %u (a whole number), %f and %.Nf (a real number,
// N decimals, 6 by default, "." as separator); %% gives one percent sign. Each placeholder takes
// the next value and writes it in its own form, whatever the letter says. A placeholder with no
// value left stays as it stands, so the fault shows; values left over are ignored; any other "%"
// is copied unchanged.

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

class ValeurTexte {
 public:
  ValeurTexte(const char* texte) : texte_(texte == nullptr ? "" : texte) {}
  ValeurTexte(std::string_view texte) : texte_(texte) {}
  ValeurTexte(const std::string& texte) : texte_(texte) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) ValeurTexte(T n) : texte_(std::to_string(n)) {}
  ValeurTexte(double x) : reel_(true), x_(x) {}

  // The value as a placeholder writes it; decimales < 0 when the placeholder gave none.
  std::string Ecrire(int decimales) const;

 private:
  std::string texte_;
  bool reel_ = false;
  double x_ = 0.0;
};

std::string Composer(std::string_view modele, std::initializer_list<ValeurTexte> valeurs);
std::string Composer(std::string_view modele, const std::vector<ValeurTexte>& valeurs);

// The placeholders of a text, in order, as written ("%s", "%.1f", ...); "%%" is not one.
// The language files carry the same list for a key in every language.
std::vector<std::string> Emplacements(std::string_view modele);

}  // namespace tn
