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

}  // namespace tn
