#pragma once
// The typography of a French document: a no-break space before the high punctuation, before "%"
// and inside the quotation marks, so that a line never starts with ":" or "%" nor ends with "«";
// and "de" elided before the name of a firm or product that starts with a vowel ("d'Alpha").

#include <string>
#include <string_view>

namespace tn::docgen {

// `texte`, Markdown of a French document with its figures and names put in, with the space before
// ":" made a no-break space, the one before ";", "!", "?" and "%" a narrow no-break space (as the
// figures' own percentages have it), and the spaces after "«" and before "»" no-break spaces. A "!" that
// opens a picture ("![") stays as it is.
std::string TypographieFrancaise(std::string_view texte);

// "de" before `nom`: "d'" before a vowel, "de " otherwise.
std::string De(std::string_view nom);

}  // namespace tn::docgen
