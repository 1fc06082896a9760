#pragma once
// Writing a whole file without ever leaving a half-written one in its place.

#include <string>

namespace tn {

// Writes `contenu` (the bytes as they stand) to `chemin` (UTF-8) through a temporary file beside
// it, renamed into place once every byte is written; on failure the previous file is untouched.
// Returns false when the file could not be written.
bool EcrireFichierSur(const std::string& chemin, const std::string& contenu);

}  // namespace tn
