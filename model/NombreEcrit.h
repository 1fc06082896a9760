#pragma once
// How the order form and the pages write a number for a reader: a blank between thousands and the
// interface's decimal separator. Shared by the pages (services/Toolbox.h) and the refusals of the
// game files, so that a refusal writes a bound as the form beside it does. Standard library only.

#include <string>
#include <string_view>

namespace tn {

// The digits of a whole number with a blank between thousands: "2147483647" gives "2 147 483 647".
std::string GrouperMilliers(std::string_view chiffres);

// A number written the C way ("-2147483648", "0.01", "1.4013e-45") as the form writes it: its
// whole part grouped by thousands and `separateur` for its point; one with an exponent keeps its
// digits together, only its point changed.
std::string NombreALaFacon(std::string_view texte, char separateur);

// A value in the fewest digits that read back as it, written as NombreALaFacon writes it; NaN and
// the infinities by name.
std::string EcrireNombre(double valeur, char separateur);

}  // namespace tn
