#pragma once
// The working folder: the program's own files apart from its installation (the application log,
// the settings file, the currency settings, the saved games under "STN").

#include <filesystem>
#include <string>

namespace tn {

// The documents folder + "/TN-" + TagEdition + "/", ending with its separator so that a file name
// is appended directly; an empty text when the documents folder cannot be found, so that files
// named from it land in the current folder. Computed anew at each call; nothing on disk is
// created or looked at.
std::string DossierDocuments();

// Start-up: creates the working folder and its "STN" sub-folder when missing. A failure is
// ignored: the files named from the folder then fail one by one, each with its own message.
void CreerDossierTravail();

}  // namespace tn
