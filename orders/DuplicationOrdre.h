#pragma once
// Copying the sheet of the firm shown to other firms, and the computer-made orders. Both work on
// the decision tables of the current year only.

#include <array>
#include <vector>

#include "model/GameTypes.h"

namespace tn {

class BoitesDialogue;
class FeuilleOrdre;

// Copies the decisions of firm `source` to firm `cible` for year `annee`. A product's quantity
// goes only to a firm the product is open to; the yearly bonus, the sub-contracting, the
// animator's grants and the names stay as they are.
void CopierOrdres(int source, int cible, int annee);

// Whether copying firm `source`'s decisions to firm `cible` for year `annee` would replace values
// that firm's sheet holds already (a value other than 0 or an empty text, which the copy changes).
bool CopieRemplaceFeuille(int source, int cible, int annee);

// The duplication once the animator has ticked firms (index = firm from 0) and pressed
// "duplicate": the sheet is checked and stored, then copied. A ticked firm whose sheet is already
// filled gets it replaced only once the animator answers yes to a question naming it, whose
// default keeps it; its Annuler (Escape, the close box) cancels the whole duplication. False, with
// nothing stored or copied, when the checks refuse the sheet or a question is cancelled. The sheet
// counts as changed even when no firm was ticked.
bool DupliquerOrdres(FeuilleOrdre& feuille, const std::vector<bool>& coches, BoitesDialogue& dialogues);

// Where the dialog puts each firm's box: the firm shown has none (-1), the others follow one
// another 25 pixels apart from 10.
struct PlacementDuplication {
  std::array<int, NB_ENTREPRISES_MAX> hautCase{};
  int hauteurPanneau = 0;
};
PlacementDuplication PlacerCasesDuplication(int nombreEntreprises, int entrepriseCourante);

// Fills a few decisions of firm `e` for the current year from the market curves: the theoretical
// prices, a communication budget equal to the year's expected demand (0 for a product nobody
// sold), and the classical machines needed for that demand beyond the park.
void OrdresOrdinateur(int e);

}  // namespace tn
