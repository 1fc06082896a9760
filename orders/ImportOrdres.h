#pragma once
// The import of team order files from the order form. The sheet shown and the sub-contracting
// lines are checked and written into the tables first, where the import's questions see what a
// block would replace, so that neither the typing not yet stored nor the lines of the tab are
// lost, and so that the end of entry, which writes the lines back, does not delete the contracts
// the files bring: the form rebuilds its lines from the tables afterwards. An import that brings
// nothing in (a question cancelled, every block passed over, no file read) stores nothing: the
// typing stays on the sheet and the tab, still to be stored.

#include <string>
#include <vector>

namespace tn {

class ConfirmationImport;
class FeuilleOrdre;
class SousTraitanceOrdre;

// Imports each file in turn (a file that fails does not stop the next), then reloads the sheet.
// Returns the number of blocks imported; from one block on the sheet counts as changed, so the
// year is computed again and the quit warns. 0, with nothing imported, when a check or a contract
// line refuses the sheet (the check has said why and shown the field); 0 leaves the sheet and the
// lines as they were, to be shown as they are.
int ImporterOrdres(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes,
                   const std::vector<std::string>& fichiers, ConfirmationImport& confirmation);

}  // namespace tn
