#pragma once
// The two folders the program starts from: its own folder, where its data files sit (languages,
// pictures, documents), and the user's documents folder, which holds the working folder.

#include <optional>
#include <string>

namespace tn {

// The program's folder, ending with "/" so that a file name can be appended directly: the folder
// that holds the program's data files, or the folder a test has set. UTF-8.
std::string DossierProgramme();

// The program's folder for an executable in `dossierExecutable`: the executable's own folder when
// the data files sit beside it (a build folder), else the installed data folder found from it
// (bin/ -> share/tarnelio/), else the executable's folder again. Ends with "/".
std::string DossierProgrammeDepuis(const std::string& dossierExecutable);

// Test seam: makes DossierProgramme() return `dossier` (a trailing "/" is added when missing);
// an empty text goes back to the executable's folder.
void DefinirDossierProgramme(const std::string& dossier);

// The current user's documents folder, without a trailing separator, or an empty text when the
// platform cannot say where it is (no home folder: HOME unset, empty or relative). UTF-8.
std::string DossierDocumentsUtilisateur();

// Test seam: a value replaces the platform's answer (an empty text plays a documents folder that
// cannot be found); std::nullopt asks the platform again.
void DefinirDossierDocumentsUtilisateur(const std::optional<std::string>& dossier);

}  // namespace tn
