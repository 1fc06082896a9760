#pragma once
// The rules of every field in which the animator types a number (rates, parameters, orders): which
// keystrokes the field takes, how its text reads as a number and how a number is shown in it.
// "." and "," are both taken for the decimal separator whatever the system's settings, so that a
// number typed on any keyboard reads the same; the field shows the separator of the interface.

#include <optional>
#include <string>
#include <string_view>

#include "files/LectureNombre.h"

namespace tn {

// The field accepts digits and one decimal separator, shown as `separateur`. Returns the character
// to put into the field, or nothing when `c` is refused (`texte` is the field's whole text).
std::optional<char> FiltrerSaisieNombre(char32_t c, std::string_view texte, char separateur);

// The number a field's text stands for, read by the one reading of numbers (LectureNombre.h) as
// typed in a box of the given kind: "." or "," is the decimal separator. Nothing for an empty text
// and for a text that reading refuses (see LireNombreTexte for why). Without a kind, the text is
// read as a rate, whose separator is always a decimal one.
std::optional<double> LireNombre(std::string_view texte, GenreNombre genre = GenreNombre::Taux);

// A number as a field shows it: fixed notation, `decimales` decimals, `separateur` as decimal
// separator; never dependent on the C locale.
std::string TexteNombre(double valeur, int decimales, char separateur);

// The interface's decimal separator: the one the current language's texts name (French ",",
// English "."), the default locale's before any language is loaded, unless a test has set its own.
char SeparateurDecimal();

// The decimal separator of the system's regional settings, whatever the interface's language: the
// one a spreadsheet on this machine reads in a CSV file. A test's separator stands for it too.
char SeparateurDecimalRegional();

// Test seam: `separateur` ("." or ",") in place of the locale's; nothing restores the locale's.
void DefinirSeparateurDecimal(std::optional<char> separateur);

}  // namespace tn
