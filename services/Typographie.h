#pragma once
// French typography of the texts the program shows and prints: a no-break space before the high
// punctuation and the percent sign and inside the quotation marks, so that no line ever breaks
// between a sign and its word, and the ellipsis character for three points. The catalogue applies
// it once to every text of a French language file as it loads it; the sources keep plain spaces.

#include <string>
#include <string_view>

namespace tn {

// A no-break space (before ":" and inside « ») and a narrow no-break space (before ";", "!", "?"
// and "%"), as French printing sets them.
inline constexpr std::string_view ESPACE_INSECABLE = "\u00a0";
inline constexpr std::string_view ESPACE_FINE_INSECABLE = "\u202f";
inline constexpr std::string_view POINTS_DE_SUSPENSION = "\u2026";

// `texte` with the blank before ":" made a no-break space, the one before ";", "!", "?" and a
// percent sign a narrow no-break space, the blanks after "«", before "»" and after "n°" no-break
// spaces, and "..." made "…". Only blanks already there change: a sign glued to its word ("*.STN);;",
// "http:") stays as it is, and a placeholder of tn::Composer (" %s", " %.1f") is no percent sign. Keys,
// "&" mnemonics and placeholders are untouched.
std::string TypographieFrancaise(std::string_view texte);

// The text with its no-break spaces made plain blanks again and "…" made "...": a catalogue text
// in the form a file or a wire that predates the typography (CSV headers) keeps.
std::string SansTypographie(std::string_view texte);

// A number's text with the blanks between its groups of digits made narrow no-break spaces: a
// teacher reads "2 147 483 647", not ten digits in a row, and the groups never part on a line break.
std::string GrouperChiffres(const std::string& nombre);

}  // namespace tn
