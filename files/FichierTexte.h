#pragma once
// Opening the game files on disk: paths held as UTF-8 texts, and writing that never destroys the
// previous file.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace tn {

std::filesystem::path CheminUtf8(const std::string& utf8);

// Writes the file through `ecrire` into a temporary file beside it, then renames it into place.
// Returns false, and leaves an earlier file of that name untouched, when the folder is missing,
// the file is marked read-only, or any byte could not be written.
bool EcrireEnRemplacant(const std::filesystem::path& cible, const std::function<void(std::ostream&)>& ecrire);

}  // namespace tn
