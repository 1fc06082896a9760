#pragma once
// The order-sheet variables: the numeric decisions of one firm for one year, as they travel
// through the game files (a label line, then the value). The rows are those of the one table of
// the decisions (model/DecisionsFeuilleOrdre.h); the game writer, the block reader and the team
// order-file import walk them, so they can never disagree on the order or the binding of a
// decision.

#include <array>
#include <string>
#include <string_view>

#include "files/LectureNombre.h"
#include "model/Bornes.h"
#include "model/DecisionsFeuilleOrdre.h"
#include "model/GameData.h"

namespace tn {

// A row of the order sheet as the files walk it: a decision of the one table of them.
using VariableFeuilleOrdre = DecisionFeuilleOrdre;

// Whether `valeur` lies within the bounds of a decision (a row's, or a field of the form outside
// the rows, which takes no minus). NaN never does. A check box's row takes the same bounds: the
// engine reads any value but 0 as ticked.
bool DecisionDansBornes(float valeur, bool negatifPermis = false);
inline bool DecisionDansBornes(const VariableFeuilleOrdre& variable, float valeur) {
  return DecisionDansBornes(valeur, variable.negatifPermis);
}

// The refusal of a decision out of its bounds, in the session's language: the firm `entreprise`
// (0-based) by its number and name, the field as the caller names it, the value as the file or the
// site gave it (`texte`, quoted; the value itself when the reader kept no text) and the bounds.
std::string TexteDecisionHorsBornes(int entreprise, const std::string& champ, float valeur,
                                    bool negatifPermis = false, std::string_view texte = {});

// Every row, in the order of the order sheet, with every module on.
inline constexpr const auto& TOUTES_VARIABLES_FEUILLE_ORDRE = DECISIONS_FEUILLE_ORDRE;

// The decision as the order form names it in its messages, in the session's language, with its
// product's name: "Bank loan to take out", "Selling price of Bikes".
std::string NomDecision(const VariableFeuilleOrdre& variable);
// The same for the row bound to `table`; empty when no row is.
std::string NomDecision(const TableauEntrepriseAnnee* table);
// The decision as a refusal of a file names it: as NomDecision, and for the two forecasts, whose
// file labels are crosswise, with the label of its line in the file beside it, so that the
// animator finds the line the file reads.
std::string NomDecisionDansFichier(const VariableFeuilleOrdre& variable);
// A sub-contracting figure of a block as a refusal names it: the product by the game's name for it,
// the seller (`vendeur`, a firm's index, or the animator after the firms), and which figure: the
// quantity bought, or the unit price when `prix`.
std::string NomSousTraitance(bool prix, int vendeur, int produit);

// True when the row is in play under the module switches as they stand.
inline bool VariablePresente(const VariableFeuilleOrdre& variable) {
  return DecisionPresente(variable);
}

// A label or end line as the block reader compares it: its Windows-1252 bytes without the blanks
// and control characters at both ends, in upper case.
std::string NormaliserLibelle(std::string_view nom);

// The rows of this edition: those of the full table that its module switches keep, in the same
// order, the indices closed up. Built once from the switches (they are fixed at start-up).
class TableVariablesFeuilleOrdre {
 public:
  static constexpr int CAPACITE = 40;
  // A block notes the rows it holds one bit a row.
  static_assert(CAPACITE <= 64);

  // Takes the rows that the module switches keep now.
  void Construire();

  int Nombre() const { return nombre_; }
  const VariableFeuilleOrdre& operator[](int i) const { return lignes_[i]; }
  const VariableFeuilleOrdre* begin() const { return lignes_.data(); }
  const VariableFeuilleOrdre* end() const { return lignes_.data() + nombre_; }

  // Index of the row whose label matches `nom`, -1 when none does. Blanks and control characters
  // around the name are ignored, case is ignored (by the Windows-1252 rules), and the label may
  // stand between brackets with nothing between them and the label.
  int Index(std::string_view nom) const;
  // The same for a name already as NormaliserLibelle gives it.
  int IndexNormalise(const std::string& cherche) const;

  // Whether a name, as NormaliserLibelle gives it, is the label of a row of any edition's order
  // sheet (TOUTES_VARIABLES_FEUILLE_ORDRE), compared as Index compares.
  static bool LibelleDeFeuilleOrdre(const std::string& cherche);

 private:
  std::array<VariableFeuilleOrdre, CAPACITE> lignes_{};
  std::array<std::string, CAPACITE> libellesNormalises_{};
  int nombre_ = 0;
};

}  // namespace tn
