#pragma once
// One line of the language files: the byte scrambling they are stored with, and the reading of a
// "key" "text" pair. Standard library only, so that the tool that writes the language files and
// the catalogue that reads them share this code.

#include <cstddef>
#include <string>
#include <string_view>

namespace tn {

// The scrambling maps every byte to another and back; NUL, LF and CR map to themselves, and no
// other byte maps to them, so a scrambled line can still be split at its line feeds.
unsigned char EncoderOctet(unsigned char octet);
unsigned char DecoderOctet(unsigned char octet);

// Whole lines, in place. Decoding stops at the first zero byte, which also ends the line.
void EncoderLigne(std::string& ligne);
void DecoderLigne(std::string& ligne);
// `n` bytes in place, every one of them: a part of a line that is known to hold no line end.
void DecoderOctets(char* octets, std::size_t n);

// The fields of a line: owned by LigneAnalysee, views into the line for ChampsLigne, which the
// catalogue finds on a scrambled line without decoding it (the quote and the slash are given: the
// scrambling maps bytes one to one, so the scrambled quote stands where the quote does).
template <class Champ>
struct ChampsDeLigne {
  bool commentaire = false;  // a language-file line starting with "/": stores nothing
  int guillemets = 0;        // double quotes met, 0 to 4
  Champ cle;                 // the first field, when it was closed
  Champ texte;               // the second field, when it was closed
  Champ champOuvert;         // what was collected for a field left unclosed

  // One, two or three quotes: the line is unbalanced, which the loaders report.
  bool Desequilibree() const { return guillemets >= 1 && guillemets <= 3; }
};
using LigneAnalysee = ChampsDeLigne<std::string>;
using ChampsLigne = ChampsDeLigne<std::string_view>;

ChampsLigne ReperesChamps(std::string_view ligne, bool avecCommentaires, char guillemet = '"',
                          char barre = '/');

// Reads the two quoted fields of a line. There is no escape: a field can hold no double quote.
// Characters outside the fields, and everything after the fourth quote, are ignored.
LigneAnalysee AnalyserLigne(std::string_view ligne, bool avecCommentaires);

// The text without the blanks and control characters at both ends (bytes up to 0x20, and DEL).
std::string Rogner(std::string_view texte);

// Whether `texte` holds nothing but such blanks and controls (Rogner would leave it empty), read
// without making a copy: a catalogue asks it of each of its thousands of keys before the first
// window.
bool ToutBlanc(std::string_view texte);

}  // namespace tn
