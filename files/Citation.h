#pragma once
// How a message quotes what a file or the site brought: every refusal of a value or a line goes
// through these, so that a text keeps the message whole and readable whatever bytes it holds, and
// a number reads as it stood, never as a rounded value that reads as another. Standard library only.

#include <cstddef>
#include <string>
#include <string_view>

namespace tn {

// A quoted text holds at most this many characters, then an ellipsis (the first line of another
// program's file may be a whole file long).
inline constexpr std::size_t CITATION_MAX = 40;

// A UTF-8 text as a message quotes it: its first CITATION_MAX characters, and "…" when it holds
// more. A control character (a NUL of a UTF-16 file, a tab, a stray carriage return) is shown as
// its code, "\x00", so that nothing in it cuts or breaks the message, a byte-order mark by its name
// in the session's language; a text whose file bytes were
// UTF-8 read as Windows-1252 ("12â€¯000") is shown as the UTF-8 text it was ("12 000").
std::string Citation(std::string_view texte);

// Whether `lu`, a line of a file read through the code page, holds the bytes of `attendu` written in
// UTF-8 (a file an editor saved again in UTF-8): a quotation of it would read as `attendu` itself.
bool LuEnUtf8(std::string_view lu, std::string_view attendu);

// A number refused as its reader found it: `texte`, the number as it stood in the file or the
// site's text, quoted without the blanks around it; the value in the fewest digits that read back
// as it (infinities and NaN by name) when the reader kept no text, or one longer than a quotation,
// which cut would read as another number.
std::string CitationValeur(float valeur, std::string_view texte = {});
std::string CitationValeur(double valeur, std::string_view texte = {});

}  // namespace tn
