#pragma once
// The record of a web game's results sent (TourResultatsWeb), kept in a small file beside the
// game's file (the game file's name followed by ".web"), never in it: the saved-game format has no
// place for it, its loader refuses any header pair it does not know, and every reader of that
// format must read each file the program writes.
//
// The record names the bytes of the game file it was written with (their number and a checksum),
// and is believed only beside a game file of exactly those bytes. A game file copied without it,
// put back from an older copy or written by another program tells nothing of what went out, and
// its save sends the results again; nothing it could say goes wrong on such a file.
//
// Windows-1252 lines ended by CR LF, as every game file, in this order:
//   TNWEB
//   [tourResultatsWeb]   the server's turn whose results this game sent (1 or more)
//   [taille]             the game file's length in bytes
//   [empreinte]          the game file's 64-bit FNV-1a checksum, 16 lower-case hexadecimal digits

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/FichierTexte.h"

namespace tn {

namespace etatweb {
inline constexpr std::string_view SUFFIXE = ".web";
inline constexpr std::string_view PREMIERE_LIGNE = "TNWEB";
inline constexpr std::string_view TAG_TOUR_RESULTATS = "[tourResultatsWeb]";
inline constexpr std::string_view TAG_TAILLE = "[taille]";
inline constexpr std::string_view TAG_EMPREINTE = "[empreinte]";
}  // namespace etatweb

// The record's file beside the game file `fichierPartie` (its name followed by ".web").
std::filesystem::path CheminEtatWeb(const std::filesystem::path& fichierPartie);

// The checksum the record names its game file by, as its line holds it.
std::string EmpreinteOctets(std::string_view octets);

// Writes, by the safe write of every game file, the record that the results of turn `tour` went
// out, for the game file whose bytes are `contenuPartie`. True once it is whole on disk; on false
// an earlier record stays, which names other bytes or the same game, and `cause` says why.
bool EcrireEtatWeb(const std::filesystem::path& fichierPartie, std::string_view contenuPartie, int tour,
                   CauseEchecEcriture* cause = nullptr);

// Removes the record beside `fichierPartie`, when there is one. True when none is left.
bool EffacerEtatWeb(const std::filesystem::path& fichierPartie);

// The turn the record beside `fichierPartie` names, when it is whole and was written with the game
// file's present bytes; nothing otherwise (no record, another file's, malformed, unreadable).
std::optional<int> LireEtatWeb(const std::filesystem::path& fichierPartie);

}  // namespace tn
