#pragma once
// The line primitives that every game file goes through.
//
// Every file of the game files (saved games and scenario files, team order files, ranking
// profiles) is Windows-1252 text with one item per line and CR LF after every line, the last one
// included. The primitives below are the only code that turns a value into a line or a line back
// into a value, so they alone decide how a number looks in a file and whether a file round-trips:
// floats in the general notation with six significant digits, or with as many more as a value
// entered needs to read back whole, "." whatever the locale, texts converted between the UTF-8 of
// memory and the file's code page.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "model/GameTypes.h"

namespace tn {

// A line of a file holds at most this many bytes; a reader's buffer of 1,000 bytes keeps one for
// its terminating zero, and files of other programs are read the same way.
inline constexpr std::size_t LONGUEUR_LIGNE_MAX = 999;
// One byte of the code page is one character: the longest text of the game fits one line.
static_assert(CAPACITE_TEXTE_LIBRE <= LONGUEUR_LIGNE_MAX);

// ---- Writing: each call writes exactly one line, ended by CR LF. A stream that failed (a file
// that could not be opened) takes nothing.

// A UTF-8 text as Windows-1252 bytes; a character the code page lacks is written "?". A line
// break inside the text would shift every later item of the file, so CR and LF become blanks.
// The text is cut to its first `capacite` characters, and never longer than a line the readers
// accept, so that no file written is one the readers refuse.
void EcrireLigne(std::ostream& flux, std::string_view texte, std::size_t capacite = LONGUEUR_LIGNE_MAX);

// A 32-bit float, widened, in the general notation of six significant digits: 100, 0.25, 0.1,
// 1.5e+06, 1.23457e+06, 1e-05, -3, 0. An infinite or not-a-number value is written 0 and the
// result is false, so that the caller can report it. For a figure worked out again from the file
// at every load, whose sixth digit is all a reader needs.
bool EcrireReel(std::ostream& flux, float valeur);
bool EcrireDouble(std::ostream& flux, double valeur);

// The same for a value that enters the game (typed, or read from a file), which the file must give
// back as it stands: the six-digit text when LireReel (LireDouble) reads it back as the same value,
// else the shortest of the same notation with more digits that does (1234567, 154.3125,
// 2.1474836e+09; a float needs nine at most, a double seventeen). Any value of six significant
// digits or fewer is written exactly as EcrireReel writes it.
bool EcrireReelExact(std::ostream& flux, float valeur);
bool EcrireDoubleExact(std::ostream& flux, double valeur);

// Decimal digits, "-" when negative.
void EcrireEntier(std::ostream& flux, std::int32_t valeur);

// The text EcrireReel and EcrireDouble put on their line (no line end).
std::string FormaterReel(double valeur);
// The text EcrireReelExact and EcrireDoubleExact put on their line.
std::string FormaterReelExact(float valeur);
std::string FormaterDoubleExact(double valeur);

// ---- Reading: CR LF and a lone LF both end a line. A stream stays failed once it failed; a
// number or line that ends the file without a line end is delivered and the next read fails.
// None of them throws: a file that cannot be read (a folder, a disk error) sets the stream's
// badbit as well as its failbit, so that a reader can tell it from a file that breaks off.

// The rest of the current line, converted to UTF-8. At most 999 bytes: a longer line gives its
// first 999 and fails the stream. At the end of the file: an empty text, and the stream fails.
std::string LireLigne(std::istream& flux);

// A number after any white space (empty lines included), read whole: only blanks and control
// characters may follow it on its line ("12abc", "1,5", "0x10" and "3e" fail the stream, never
// read as the number they start with). Only "." is a decimal point. A whole number may be written
// as a float without a fraction ("3.", "3.000"), never with one ("2.5" fails). No digit, or a value
// out of the type's range, fails the stream; the value returned then is 0 and means nothing.
std::int32_t LireEntier(std::istream& flux);
float LireReel(std::istream& flux);
double LireDouble(std::istream& flux);
// The same, giving in `texte` the number's characters as they stand on the line (its sign, its
// digits, its point and exponent as written: "+1.000001", "2147483904"), for a refusal to quote;
// empty when no number was read.
std::int32_t LireEntier(std::istream& flux, std::string& texte);
float LireReel(std::istream& flux, std::string& texte);
double LireDouble(std::istream& flux, std::string& texte);

// The same, for a number that stands on the line where the reading is, as in a saved game, whose
// writer never puts an empty line before a number: a line end met before the number fails the
// stream (and is not taken), never passed over to take the next line's number in its place.
std::int32_t LireEntierSurSaLigne(std::istream& flux, std::string& texte);
float LireReelSurSaLigne(std::istream& flux, std::string& texte);
double LireDoubleSurSaLigne(std::istream& flux, std::string& texte);

}  // namespace tn
