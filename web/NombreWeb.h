#pragma once
// How a floating-point value travels to the web service: the general format with 15 significant
// digits and "." as the decimal point whatever the locale; plain from 0.0001 up to 10^15, else
// with an exponent ("1500", "0.25", "1E20", "9.99999974737875E-5"). A value that is no number
// goes out as "0" with an error line, since the service would refuse the whole form; minus zero
// goes out as "0".

#include <string>

namespace tn {

std::string NombreWeb(double valeur);

// An integer in plain decimal, minus sign included.
std::string EntierWeb(long long valeur);

}  // namespace tn
