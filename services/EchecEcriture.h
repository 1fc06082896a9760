#pragma once
// A file that could not be written, as a message says it: the file as it is named on disk and the
// cause the system reported (a protected file, a protected folder, a full disk), in the
// interface's language, rather than a guess that blames the printer or the folder.

#include <filesystem>
#include <string>

#include "files/FichierTexte.h"

namespace tn {

// The cause as a message says it ("the file is write-protected").
std::string TexteCauseEcriture(CauseEchecEcriture cause);

// A path as a message names it: its UTF-8 text, as the system holds it.
std::string TexteChemin(const std::filesystem::path& chemin);

// "The file … could not be written: the folder is write-protected."
std::string MessageEchecEcriture(const std::filesystem::path& fichier, CauseEchecEcriture cause);

}  // namespace tn
