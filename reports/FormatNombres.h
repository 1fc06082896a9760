#pragma once
// The number texts of the reports, of their dialogs and of the CSV export that follow the
// interface's decimal separator (SeparateurDecimal, services/ChampNombre.h). Amounts printed with
// FormaterValeur (services/Toolbox.h) keep their "." whatever the interface.

#include <string>

#include "services/ChampNombre.h"

namespace tn {

// Fixed notation with exactly `decimales` decimals (halves away from zero), no thousands
// separator; a whole part of more than ten digits is written with an exponent.
std::string TexteReel(float valeur, int decimales, char separateur);
inline std::string TexteReel(float valeur, int decimales) {
  return TexteReel(valeur, decimales, SeparateurDecimal());
}

// The general form: rounded to 15 significant digits, trailing zeros and a lone separator
// dropped, no thousands separator; an exponent below 0.00001 (0 excepted) and from 1E15, written
// "1,5E-7" and "1E15". A float is widened exactly before, so 12.3f gives 12.3000001907349.
std::string TexteGeneral(double valeur, char separateur);
inline std::string TexteGeneral(double valeur) {
  return TexteGeneral(valeur, SeparateurDecimal());
}

// The general form with `chiffres` significant digits, halves rounded away from zero on the exact
// value: no separator for a whole number, no trailing zeros; an exponent from 10^chiffres and
// below 0.0001 (0 excepted), written "3,0517578125E-5" and "1,2E10". No "-" before a value that
// rounds to zero.
std::string TexteGeneralChiffres(double valeur, int chiffres, char separateur);

// Fixed notation with exactly `decimales` decimals, the value rounded once, halves away from zero,
// to those decimals or to `chiffres` significant digits where that is coarser; no thousands
// separator, no "-0". A whole part of more than `chiffres` digits is written in the general form
// with `chiffres` digits, so with an exponent.
std::string TexteFixeChiffres(double valeur, int decimales, int chiffres, char separateur);

// A price as it was typed: rounded to two decimals, halves away from zero, trailing zeros and a
// lone separator dropped, no thousands separator. The float 15.4f, held as 15.3999996185303,
// gives "15.4"; 12 gives "12".
std::string TextePrixSaisi(double valeur, char separateur);

}  // namespace tn
