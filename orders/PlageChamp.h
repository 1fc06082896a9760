#pragma once
// What a number field of the order form takes and how its text reads: the range of its numbers,
// the text it may hold while it is typed, and the refusal of a text that does not read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tn {

// A field's text as one whole decimal integer, read as every count is (LireNombreTexte): blanks
// around it skipped, a sign allowed. An empty text, a decimal separator, a blank inside, any other
// character or a value beyond the signed 32-bit range reads as 0.
std::int32_t LireEntierChamp(std::string_view texte);

// What a number field of the form takes: a number between its bounds with at most `decimales`
// decimals (two for a price typed in a display currency other than the reference one), or with as
// many as are typed (DECIMALES_LIBRES), as a team's file reads them.
struct PlageChamp {
  std::int64_t minimum = 0;
  std::int64_t maximum = 0;
  int decimales = 0;
};
inline constexpr int DECIMALES_LIBRES = -1;

// The range of the engine's whole numbers, the signed 32-bit one; a field that takes no minus
// takes its upper half.
PlageChamp PlageChampNombre(bool signe, int decimales = 0);

// The characters a field of that range takes at most: its bounds' digits, the sign, the decimal
// separator and the decimals.
int LongueurMaxChamp(const PlageChamp& plage);

// The number a field's text stands for when it reads as one number of the range: blanks before it
// are allowed, as LireEntierChamp allows them, "." and "," alike before the decimals. Nothing for an empty
// text, a lone sign, a blank or any other character inside, more decimals than the range takes, or a value
// out of the range: a pasted "1 500" or "12abc" is not read as another number.
std::optional<long double> LireChampBorne(std::string_view texte, const PlageChamp& plage);

// True while `texte` can still become a text the field reads, by typing more at its end: what
// a field's validator lets be typed or pasted. An empty text, blanks before the number, a sign the
// range takes, whole digits up to the range's bound, one separator and the decimals the range
// takes; not an eleventh digit, a decimal beyond those of the range or a letter.
bool SaisieChampPossible(std::string_view texte, const PlageChamp& plage);

// True while `texte` is digits only, up to the engine's whole-number bound: what a count or an
// amount field that reads nothing but digits may hold (a copies count, an exceptional amount), so
// that no number past the bound is typed or pasted to be read as another.
bool SaisieChiffresPossible(std::string_view texte);
// That bound as the interface shows it ("2 147 483 647"), for the tooltip of a number refused past it.
std::string PlafondChiffres();

// The refusal of a field's text that does not read as a number of its range, naming the field
// (`nomChamp`, as the interface names it) and the text.
std::string MessageChampIllisible(const std::string& nomChamp, const std::string& texte,
                                  const PlageChamp& plage);

// The refusal of a text that does not read as a number from `minimum` to `maximum`, as shown.
std::string MessageNombreIllisible(const std::string& nomChamp, const std::string& texte, bool prix,
                                   const std::string& minimum, const std::string& maximum);

}  // namespace tn
