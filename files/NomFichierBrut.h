#pragma once
// File names as the system gives them: bytes, which are UTF-8 on this desktop but need not be. A
// name written by a system that used Windows-1252 or Latin-1 (a game copied from an older computer,
// an order file unpacked from an archive) keeps those bytes, and Qt's listing of a folder passes
// such a name over. Here it is read with the standard library, named readably for the animator,
// and its path kept as its bytes for the loader, which opens any path it is given.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// Whether the bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF),
// the names Qt lists.
bool Utf8Valide(std::string_view octets);

// A name's bytes as UTF-8 text: each well-formed UTF-8 sequence as it is, and each byte that is not
// part of one read as Windows-1252 (which Latin-1's letters are a part of), since that is what such
// names are written in. A valid name comes back unchanged.
std::string NomLisible(std::string_view octets);

struct FichierNomBrut {
  std::string nom;  // the name's bytes, not valid UTF-8
  std::string nomLisible;
  std::uintmax_t taille = 0;
  std::filesystem::file_time_type date{};
};

// The files of `dossier` (links followed) whose names are not valid UTF-8, by readable name; hidden
// ones (a leading ".") only when asked. Folders are left out, and an unreadable folder lists
// nothing.
std::vector<FichierNomBrut> FichiersNomsNonUtf8(const std::filesystem::path& dossier, bool caches);

}  // namespace tn
