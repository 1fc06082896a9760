#pragma once
// The import of team order files from the order form. The sheet shown and the sub-contracting
// lines are written into the tables first, so that neither the typing not yet stored nor the
// lines of the tab are lost, and so that the end of entry, which writes the lines back, does not
// delete the contracts the files bring: the form rebuilds its lines from the tables afterwards.

#include <string>
#include <vector>

namespace tn {

class ConfirmationImport;
class FeuilleOrdre;
class SousTraitanceOrdre;

// Imports each file in turn (a file that fails does not stop the next), then reloads the sheet.
// Returns the number of blocks imported; from one block on the sheet counts as changed, so the
// year is computed again and the quit warns.
int ImporterOrdres(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes,
                   const std::vector<std::string>& fichiers, ConfirmationImport& confirmation);

}  // namespace tn
