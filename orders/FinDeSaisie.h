#pragma once
// "Fin de saisie": the end of the year's order entry. The sheet shown is checked and stored, the
// year's sub-contracting tables are rebuilt from the lines of the sub-contracting tab, and a firm
// whose sheet looks never filled in (no wage, no selling price) brings a question before the form
// closes.

#include "orders/ValiderSaisie.h"

namespace tn {

class FeuilleOrdre;
class SousTraitanceOrdre;

// How the order form was left: by "Fin de saisie", which accepts the orders on screen as the
// year's, or by its close box; and what was changed on the way, orders or firms' names.
struct IssueSaisie {
  bool finDeSaisie = false;
  bool ordresModifies = false;
  bool nomsModifies = false;
};

// True when the order form closes. A refused sheet keeps it open with nothing stored; so does a
// No to the never-filled question, after the sheet and the contracts are stored. In a web game on
// a year other than the server's turn the form closes whatever happens.
bool BouttonFinClick(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, const DemandeAlerte& alerte);

}  // namespace tn
