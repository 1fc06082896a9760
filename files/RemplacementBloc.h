#pragma once
// What a team's block would replace of what the game already holds for its firm and year: the
// animator may have typed that sheet or its sub-contracting contracts, which the import would
// otherwise overwrite without a word (a team's file writes its contract lines empty).

#include <string>

namespace tn {

struct BlocEntrepriseAnnee;
class TableVariablesFeuilleOrdre;

struct RemplacementBloc {
  bool feuille = false;  // a sheet with values of its own, which the block changes
  int contrats = 0;      // sellers whose contract with the firm the block changes or removes
  std::string vendeurs;  // their names, comma-separated

  bool Remplace() const { return feuille || contrats > 0; }
};

// Compares the block with what StockerBloc would overwrite for firm `e`, year slot `a`.
RemplacementBloc CeQueRemplaceBloc(const BlocEntrepriseAnnee& bloc,
                                   const TableVariablesFeuilleOrdre& variables, int e, int a);

// The warning that says what the block replaces; empty when it replaces nothing. The question it
// ends already names the file, the firm and the year.
std::string TexteRemplacementBloc(const RemplacementBloc& remplacement);

}  // namespace tn
