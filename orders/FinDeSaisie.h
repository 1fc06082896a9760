#pragma once
// "Fin de saisie": the end of the year's order entry. The sheet shown is checked and stored, the
// year's sub-contracting tables are rebuilt from the lines of the sub-contracting tab, and the firms
// whose sheets look never filled in (no wage, no selling price) bring one question before the form
// closes.

#include <vector>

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

// The lines of the sub-contracting tab must read, the sheet shown goes through its checks, then
// both are stored as the year's orders. False when a line or a check refused (nothing is stored).
bool EnregistrerSaisie(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes);

// "Fin de saisie", by its button or its keys: the animator's own act of ending the entry, which
// stores what is typed without asking whether to. True when the order form closes. A sheet that a
// check refuses or corrects keeps the form open on the field it names, nothing stored, and the next
// end of entry goes on from there; a No to the never-filled question keeps it open too, after the
// sheet and the contracts are stored. In a web game on a year other than the server's turn the form
// closes whatever the checks decide.
bool BouttonFinClick(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, const DemandeAlerte& alerte);

// The firms of the game whose sheet of the current year looks never filled in: no wage and no
// selling price stored.
std::vector<int> FeuillesVides();

// Whether closing the form now would leave everything as it was: nothing typed and not stored, on
// the sheet shown or on the sub-contracting tab, and no orders stored on the way, so that no year
// is computed. Only then does Escape close it: a key typed with the eyes on a paper sheet never
// stores, drops or computes anything.
bool FermetureSansEffet(const FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes);

// The roads that leave the form without ending the entry, which a slip may take: the close box and
// "Retour au menu principal". True when the form closes. Typing not stored yet, on the sheet shown
// or on the sub-contracting tab, brings a question that says what each answer does, Annuler being
// the default and the answer of Escape: Oui stores it as "Fin de saisie" does (a refused sheet
// keeps the form open) and the year is computed, Non drops it, Annuler goes back to the sheet.
// Orders stored meanwhile make the caller compute the year: a sheet never filled in is asked about
// first, as at the end of entry, and only Oui goes on.
bool FermerSaisie(FeuilleOrdre& feuille, const SousTraitanceOrdre& lignes, BoitesDialogue& dialogues,
                  const DemandeAlerte& alerte);

}  // namespace tn
