#pragma once
// A sum of money the game keeps whole in the reference currency (a budget, a forecast, a loan)
// while it is typed and shown in a display currency: each whole number of reference units shows
// as its conversion to the cent. An amount typed is taken as the teams wrote it and kept as the
// nearest whole number of reference units, half away from zero, which its box then shows: at
// 6,55957 units a euro, 10 € keeps 66 units, shown 10,06. Standard library only.

#include <optional>
#include <string_view>
#include <utility>

namespace tn {

class GestionnaireMonnaie;

class MontantsEntiersAffiches {
 public:
  // The display and reference currencies of `monnaie` as they stand; the whole amounts from
  // `minimum` to `maximum` reference units that a float holds exactly.
  MontantsEntiersAffiches(const GestionnaireMonnaie& monnaie, long double minimum, long double maximum);

  // The cents of the display currency that the whole reference amount `entier` shows as.
  long double Centimes(long double entier) const;
  // The whole reference amount kept of `centimes` typed: the nearest, half away from zero (the
  // nearest a float holds past 2^24). Nothing past a bound.
  std::optional<float> Entier(long double centimes) const;
  // The smallest and the largest kept amounts, in cents.
  long double CentimesMinimum() const;
  long double CentimesMaximum() const;

  // The cents a complete text stands for ("12,5" is 1250): digits, a minus first where the bounds
  // go below 0, one "." or "," and at most two decimals. Nothing for any other text.
  static std::optional<long double> CentimesTexte(std::string_view texte);
  // Whether a text typed so far may still become an amount within the bounds by what is typed at
  // its end: its digits and separator in the form CentimesTexte reads, and some amount among its
  // completions that keeps a whole amount within them. False for a text in another form.
  bool Possible(std::string_view texte) const;

 private:
  long double Reel(long double centimes) const;

  double taux = 0;
  double rapport = 0;
  long double minimum = 0;
  long double maximum = 0;
};

}  // namespace tn
