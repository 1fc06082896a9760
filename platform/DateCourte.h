#pragma once
// Today's date in the short date format of the interface's language, as the page headers print it:
// a French session never prints an English month or day name, whatever the system's settings.

#include <string>

namespace tn {

std::string DateCourteDuJour();

// A date (month and day from 1) in the short date format of the interface's language.
std::string DateCourte(int annee, int mois, int jour);

// The interface's language for dates, as Qt names it ("fr", "en"), and the form its dates are
// written in, as Qt writes a date form ("dd/MM/yyyy"): the same in page headers and in the texts
// of the pages. An empty form gives the language's short format; an empty code the system's.
void DefinirLangueDates(const std::string& codeQt, const std::string& forme = {});

}  // namespace tn
