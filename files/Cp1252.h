#pragma once
// The one Windows-1252 codec of the program. Texts live in memory as UTF-8; the file and wire
// formats defined in Windows-1252 (saved games, team order files, ranking profiles, CSV, web
// fields) convert at their edge through these functions, and nowhere else.

#include <string>
#include <string_view>

namespace tn::cp1252 {

// The code page holds the character (every text a box lets into the game is made of these).
bool Contient(char32_t c);

// UTF-8 to Windows-1252 bytes, composed first: a letter followed by a combining accent that the
// code page holds as one letter (e and U+0301: é) is written as that letter, as Unicode's
// composition (NFC) writes it. A character the code page cannot hold, and every byte of a
// malformed UTF-8 sequence, becomes "?". The five code points U+0081, U+008D, U+008F, U+0090 and
// U+009D go back to the bytes that decode to them, so any byte string survives a round trip.
std::string DepuisUtf8(std::string_view utf8);

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves unassigned (81, 8D, 8F, 90,
// 9D) decode to the control characters of the same number, as the Windows conversion does.
std::string VersUtf8(std::string_view octets);

// Upper case by the code page's own rules, byte by byte: a-z, the accented small letters
// E0..FE (but the division sign F7), and the pairs š/Š, œ/Œ, ž/Ž, ÿ/Ÿ. ß and µ have no capital
// in the code page and stay as they are.
unsigned char Majuscule(unsigned char octet);
void MettreEnMajuscules(std::string& octets);

}  // namespace tn::cp1252
