#pragma once
// A sum of money the game keeps whole in the reference currency (a budget, a forecast, a loan)
// while it is typed and shown in a display currency: each whole number of reference units shows
// as its conversion to the cent, and a box takes exactly those amounts, so that what it shows is
// what is kept. At a rate of 0.5, 35 units show as 17,50 and 12,50 keeps 25; 12,30 is no amount
// of whole units, and its nearest, 12,00 and 12,50, are named in its refusal. Standard library only.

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
  // The whole reference amount, within the bounds, that shows as `centimes`; the one nearest to
  // the exact conversion where several show alike. Nothing where none does.
  std::optional<float> Entier(long double centimes) const;
  // The kept amounts nearest to `centimes` (in cents): the largest at or below it, the smallest at
  // or above it; nothing past a bound.
  std::optional<long double> CentimesEnDessous(long double centimes) const;
  std::optional<long double> CentimesAuDessus(long double centimes) const;
  // The smallest and the largest kept amounts, in cents.
  long double CentimesMinimum() const;
  long double CentimesMaximum() const;

  // The cents a complete text stands for ("12,5" is 1250): digits, a minus first where the bounds
  // go below 0, one "." or "," and at most two decimals. Nothing for any other text.
  static std::optional<long double> CentimesTexte(std::string_view texte);
  // Whether a text typed so far may still become a kept amount by what is typed at its end: its
  // digits and separator in the form CentimesTexte reads, and some kept amount among its
  // completions. False for a text in another form.
  bool Possible(std::string_view texte) const;
  // The kept amounts nearest to what a refused text could become (its completions' range), below
  // and above, in cents; nothing past a bound or for a text in another form.
  std::pair<std::optional<long double>, std::optional<long double>> Voisins(std::string_view texte) const;

 private:
  // The range of cents that a text typed so far may still become by decimals typed after it.
  struct Etendue {
    long double bas = 0;
    long double haut = 0;
    bool decimales = false;  // a separator was typed: no more whole digits to come
  };
  static std::optional<Etendue> EtendueTexte(std::string_view texte);
  long double Reel(long double centimes) const;

  double taux = 0;
  double rapport = 0;
  long double minimum = 0;
  long double maximum = 0;
};

}  // namespace tn
