#pragma once
// The working folder: the program's own files apart from its installation (the application log,
// the settings file, the currency settings, the saved games under "STN").

#include <filesystem>
#include <string>

#include "files/FichierTexte.h"  // CauseEchecEcriture

namespace tn {

// The documents folder + "/TN-" + TagEdition + "/", ending with its separator so that a file name
// is appended directly; an empty text when the documents folder cannot be found, so that files
// named from it land in the current folder. Computed anew at each call; nothing on disk is
// created or looked at.
std::string DossierDocuments();

// Start-up: creates the working folder and its "STN" sub-folder when missing, then checks that a
// file can be written in it. Returns the cause the system gave when the folder could not be
// created or written (Aucune when it can), DossierAbsent without a documents folder (nothing is
// then created in the current folder): the start-up then says once that settings and games will
// not be kept, and keeps neither the log nor the settings file.
CauseEchecEcriture CreerDossierTravail();

// The folder as a message names it: the working folder, or where the home's would be
// ("$HOME/Documents/TN-...") when there is no documents folder.
std::string TexteDossierTravail();

// Whether the start-up found the working folder unusable and said so: the log and the settings
// file are then not written, without a box of their own.
bool DossierTravailInutilisable();
void DefinirDossierTravailInutilisable(bool inutilisable);

}  // namespace tn
