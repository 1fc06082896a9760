#pragma once
// Opening files on disk with the standard library alone: paths held as UTF-8 texts, and writing
// that never destroys the previous file (the game files, and the language compiler's output).

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tn {

// The temporary file a safe write fills beside its target before renaming it into place.
inline constexpr std::string_view SUFFIXE_FICHIER_TEMPORAIRE = ".tmp";

std::filesystem::path CheminUtf8(const std::string& utf8);

// Writes the file through `ecrire` into a temporary file beside it, then renames it into place.
// Returns false, and leaves an earlier file of that name untouched, when the folder is missing,
// the file is marked read-only, or any byte could not be written.
bool EcrireEnRemplacant(const std::filesystem::path& cible, const std::function<void(std::ostream&)>& ecrire);

}  // namespace tn
