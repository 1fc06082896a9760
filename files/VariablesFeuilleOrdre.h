#pragma once
// The order-sheet variables: the numeric decisions of one firm for one year, as they travel
// through the game files (a label line, then the value). One table binds each label to its
// decision table and to the module switch that keeps it; the game writer, the block reader, the
// team order-file import and the order form all walk it, so they can never disagree on the order
// or the binding of a decision.

#include <array>
#include <string>
#include <string_view>

#include "model/Bornes.h"
#include "model/GameData.h"

namespace tn {

// The module switch a row depends on.
enum class ConditionModule {
  Toujours,
  SaisiesAnimateur,  // ModuleSaisiesAnimateur
  Etudes,            // ModuleEtudes
  EtudesMarche,      // ModuleEtudes and ModuleEtudesMarche
};

// The bounds of the order form's number fields, which every decision is held to whatever road
// brings it (the form, a team order file, a web sheet, a saved game): a whole number of the signed
// 32-bit range where a minus is allowed, of its upper half otherwise. A file or the site may bring
// a fraction the form keeps, but no size the form cannot reach: a decision is 0 or at least a
// price's cent (0.01) in size, so that the engine never computes from a value it cannot carry.
inline constexpr double DECISION_MAXIMUM = 2147483647.0;
inline constexpr double DECISION_MINIMUM_SIGNE = -2147483648.0;
inline constexpr double DECISION_PLUS_PETITE = 0.01;

struct VariableFeuilleOrdre {
  std::string_view libelle;  // the label in the files, exactly
  TableauEntrepriseAnnee* table;
  ConditionModule condition;
  // Only a forecast may be below 0: every other decision is a quantity, a price, a budget, a count,
  // an amount or a choice.
  bool negatifPermis = false;
  // A count of people, machines or days, which a team hands in whole.
  bool entier = false;
  // The smallest size other than 0 a saved game's value may have (Bornes::plusPetite): the form's
  // cent for a decision the engine divides by; 0 for any size a float carries whole.
  double plusPetite = 0.0;
};

// Whether `valeur` lies within the bounds of a decision (a row's, or a field of the form outside
// the rows, which takes no minus). NaN never does. A check box's row takes the same bounds: the
// engine reads any value but 0 as ticked.
bool DecisionDansBornes(float valeur, bool negatifPermis = false);
inline bool DecisionDansBornes(const VariableFeuilleOrdre& variable, float valeur) {
  return DecisionDansBornes(valeur, variable.negatifPermis);
}
// What a saved game's number of a firm-year block is held to: the size of the form's largest
// number, of either sign, and 0 or at least `plusPetite` in size (no value too small for a float to
// carry whole, a subnormal one, whatever it is). Games of earlier programs keep lay-offs below 0
// and budgets of 0.00001, which the engine computes as it always did; a number the engine divides
// by, or by a figure made from it (a price, a wage, a head count, a quantity, a budget compared
// with the market's mean), is 0 or at least the form's cent, so that no quotient overflows.
inline constexpr Bornes BornesPartieSauvegardee(double plusPetite = 0.0) {
  return {DECISION_MINIMUM_SIGNE, DECISION_MAXIMUM, plusPetite};
}
bool DecisionCalculable(float valeur, double plusPetite = 0.0);

// The refusal of a decision out of its bounds, in the session's language: the firm `entreprise`
// (0-based) by its number and name, the field as the caller names it, the value and the bounds
// (those of a saved game's number when `plusPetite` is given with `negatifPermis`).
std::string TexteDecisionHorsBornes(int entreprise, const std::string& champ, float valeur,
                                    bool negatifPermis = false, double plusPetite = 0.0);

// Every row, in the order of the order sheet, with every module on. The two forecasts are bound
// crosswise: "CA Previsionnel" carries the forecast of the result, "Resultat Previsionnel" that
// of turnover. Every stored game and team order file holds them so.
inline constexpr std::array<VariableFeuilleOrdre, 33> TOUTES_VARIABLES_FEUILLE_ORDRE = {{
    {"Quantite de produit A", &QPA, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Quantite de produit B", &QPB, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Quantite de produit C", &QPC, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Prix de vente de A", &PVA, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Prix de vente de B", &PVB, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Prix de vente de C", &PVC, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Budget communication de A", &PBA, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Budget communication de B", &PBB, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Budget communication de C", &PBC, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Embauches", &EMB, ConditionModule::Toujours, false, true, DECISION_PLUS_PETITE},
    {"Licenciement", &LIC, ConditionModule::Toujours, false, true, DECISION_PLUS_PETITE},
    {"Salaire mensuel", &SAL, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Budget recherche et developpement", &RD, ConditionModule::Toujours},
    {"Nombre d'unite de production classiques", &ACHAT_CLA, ConditionModule::Toujours, false, true,
     DECISION_PLUS_PETITE},
    {"Nombre d'unite de production modernes", &ACHAT_MOD, ConditionModule::Toujours, false, true,
     DECISION_PLUS_PETITE},
    {"Nombre de machines classiques a revendre", &VENTE_CLA, ConditionModule::Toujours, false, true,
     DECISION_PLUS_PETITE},
    {"Nombre de machines modernes a revendre", &VENTE_MOD, ConditionModule::Toujours, false, true,
     DECISION_PLUS_PETITE},
    {"Budget Qualite du produit A", &QLA, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Budget Qualite du produit B", &QLB, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Budget Qualite du produit C", &QLC, ConditionModule::Toujours, false, false, DECISION_PLUS_PETITE},
    {"Nombre De Jours De Greve Saisi", &NombreDeJoursDeGreveSaisi, ConditionModule::SaisiesAnimateur, false,
     true},
    {"CA Previsionnel", &RESPREV, ConditionModule::Toujours, true},
    {"Resultat Previsionnel", &CAPREV, ConditionModule::Toujours},
    {"RapportAfficherSIGPourEntreprise", &RapportAfficherSIGPourEntreprise,
     ConditionModule::SaisiesAnimateur},
    {"LiquiderStockA", &LIQUIDER_A, ConditionModule::Toujours},
    {"LiquiderStockB", &LIQUIDER_B, ConditionModule::Toujours},
    {"LiquiderStockC", &LIQUIDER_C, ConditionModule::Toujours},
    {"DividendeSaisi", &DividendeSaisi, ConditionModule::SaisiesAnimateur},
    {"EtudeMotivation", &ETUDE_MOTIVATION, ConditionModule::EtudesMarche},
    {"EtudeVentes", &ETUDE_VENTE, ConditionModule::Etudes},
    {"EmpruntAnnuel", &EmpruntAnnuel, ConditionModule::Toujours},
    {"PlacementTresorerie", &PlacementTresorerie, ConditionModule::Toujours},
    {"PrimeAnnuelle", &PrimeAnnuelleSaisie, ConditionModule::Toujours},
}};

// True when the row is in play under the module switches as they stand.
bool VariablePresente(const VariableFeuilleOrdre& variable);

// A label or end line as the block reader compares it: its Windows-1252 bytes without the blanks
// and control characters at both ends, in upper case.
std::string NormaliserLibelle(std::string_view nom);

// The rows of this edition: those of the full table that its module switches keep, in the same
// order, the indices closed up. Built once from the switches (they are fixed at start-up).
class TableVariablesFeuilleOrdre {
 public:
  static constexpr int CAPACITE = 40;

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

 private:
  std::array<VariableFeuilleOrdre, CAPACITE> lignes_{};
  std::array<std::string, CAPACITE> libellesNormalises_{};
  int nombre_ = 0;
};

}  // namespace tn
