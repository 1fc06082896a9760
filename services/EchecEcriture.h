#pragma once
// A file that could not be written, as a message says it: the file as it is named on disk and the
// cause the system reported (a protected file, a protected folder, a full disk), in the
// interface's language, rather than a guess that blames the printer or the folder.

#include <filesystem>
#include <string>

#include "files/FichierTexte.h"

namespace tn {

// The cause as a message says it ("the file is write-protected"). A refusal of the rule of every
// write names what stands at `fichier` when it is given: the link and where it leads, what that is
// in place of a file (a folder, a device), links that loop.
std::string TexteCauseEcriture(CauseEchecEcriture cause, const std::filesystem::path& fichier = {});

// A path as a message names it: its UTF-8 text, as the system holds it.
std::string TexteChemin(const std::filesystem::path& chemin);

// "The file … could not be written: the folder is write-protected.", or "… it is a symbolic link to
// /srv/partage, which is not a file but a folder."
std::string MessageEchecEcriture(const std::filesystem::path& fichier, CauseEchecEcriture cause);

}  // namespace tn
