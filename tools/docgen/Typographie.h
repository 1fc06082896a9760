#pragma once
// The typography of a French document: the program's own French typography (services/Typographie.h:
// a no-break space before the high punctuation, before "%" and inside the quotation marks, so that
// a line never starts with ":" or "%" nor ends with "«"), with what Markdown needs on top of it; and
// "de" elided before the name of a firm or product that starts with a vowel ("d'Alpha").

#include <string>
#include <string_view>

namespace tn::docgen {

// `texte`, Markdown of a French document with its figures and names put in, through
// tn::TypographieFrancaise, but for the "!" that opens a picture ("![" after a space), which is
// Markdown and no exclamation mark: the space before it stays a plain one.
std::string TypographieFrancaise(std::string_view texte);

// "de" before `nom`: "d'" before a vowel, "de " otherwise.
std::string De(std::string_view nom);

}  // namespace tn::docgen
