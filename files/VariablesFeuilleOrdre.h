#pragma once
// The order-sheet variables: the numeric decisions of one firm for one year, as they travel
// through the game files (a label line, then the value). One table binds each label to its
// decision table and to the module switch that keeps it; the game writer, the block reader, the
// team order-file import and the order form all walk it, so they can never disagree on the order
// or the binding of a decision.

#include <array>
#include <string>
#include <string_view>

#include "files/LectureNombre.h"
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

// Those bounds, for a field that takes a minus or not (DansBornes).
inline constexpr Bornes BornesDecision(bool negatifPermis = false) {
  return {negatifPermis ? DECISION_MINIMUM_SIGNE : 0.0, DECISION_MAXIMUM, DECISION_PLUS_PETITE};
}

struct VariableFeuilleOrdre {
  std::string_view libelle;  // the label in the files, exactly
  // The order form's field (its control's name): every refusal names the decision as the form
  // does (NomDecision), whatever road brought it.
  std::string_view champ;
  TableauEntrepriseAnnee* table;
  ConditionModule condition;
  // Only a forecast may be below 0: every other decision is a quantity, a price, a budget, a count,
  // an amount or a choice.
  bool negatifPermis = false;
  // A count of people, machines or days, which the engine holds whole on every road, a saved game's
  // included.
  bool entier = false;
  // What the number is as a team types it (LireNombreTexte): a count of people, machines, days or
  // units, or a choice, takes no separator; any other decision is a sum of money, in which "1,500"
  // is ambiguous.
  GenreNombre genre = GenreNombre::Monnaie;
};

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

// Every row, in the order of the order sheet, with every module on. The two forecasts are bound
// crosswise: "CA Previsionnel" carries the forecast of the result, "Resultat Previsionnel" that
// of turnover. Every stored game and team order file holds them so.
inline constexpr std::array<VariableFeuilleOrdre, 33> TOUTES_VARIABLES_FEUILLE_ORDRE = {{
    {"Quantite de produit A", "EditQPA", &QPA, ConditionModule::Toujours, false, false, GenreNombre::Compte},
    {"Quantite de produit B", "EditQPB", &QPB, ConditionModule::Toujours, false, false, GenreNombre::Compte},
    {"Quantite de produit C", "EditQPC", &QPC, ConditionModule::Toujours, false, false, GenreNombre::Compte},
    {"Prix de vente de A", "EditPVA", &PVA, ConditionModule::Toujours},
    {"Prix de vente de B", "EditPVB", &PVB, ConditionModule::Toujours},
    {"Prix de vente de C", "EditPVC", &PVC, ConditionModule::Toujours},
    {"Budget communication de A", "EditBPA", &PBA, ConditionModule::Toujours},
    {"Budget communication de B", "EditBPB", &PBB, ConditionModule::Toujours},
    {"Budget communication de C", "EditBPC", &PBC, ConditionModule::Toujours},
    {"Embauches", "EditEMB", &EMB, ConditionModule::Toujours, false, true, GenreNombre::Compte},
    {"Licenciement", "EditLIC", &LIC, ConditionModule::Toujours, false, true, GenreNombre::Compte},
    {"Salaire mensuel", "EditSAL", &SAL, ConditionModule::Toujours},
    {"Budget recherche et developpement", "EditRECH", &RD, ConditionModule::Toujours},
    {"Nombre d'unite de production classiques", "EditSIM", &ACHAT_CLA, ConditionModule::Toujours, false, true,
     GenreNombre::Compte},
    {"Nombre d'unite de production modernes", "EditSOP", &ACHAT_MOD, ConditionModule::Toujours, false, true,
     GenreNombre::Compte},
    {"Nombre de machines classiques a revendre", "EditVENTECLASSIQUE", &VENTE_CLA, ConditionModule::Toujours,
     false, true, GenreNombre::Compte},
    {"Nombre de machines modernes a revendre", "EditVENTEMODERNE", &VENTE_MOD, ConditionModule::Toujours,
     false, true, GenreNombre::Compte},
    {"Budget Qualite du produit A", "EditCTQLA", &QLA, ConditionModule::Toujours},
    {"Budget Qualite du produit B", "EditCTQLB", &QLB, ConditionModule::Toujours},
    {"Budget Qualite du produit C", "EditCTQLC", &QLC, ConditionModule::Toujours},
    {"Nombre De Jours De Greve Saisi", "EditNombreDeJoursDeGreve", &NombreDeJoursDeGreveSaisi,
     ConditionModule::SaisiesAnimateur, false, true, GenreNombre::Compte},
    {"CA Previsionnel", "EditResultatPrevisionnel", &RESPREV, ConditionModule::Toujours, true},
    {"Resultat Previsionnel", "EditCAPrevisionnel", &CAPREV, ConditionModule::Toujours},
    {"RapportAfficherSIGPourEntreprise", "CBSIG", &RapportAfficherSIGPourEntreprise,
     ConditionModule::SaisiesAnimateur, false, false, GenreNombre::Compte},
    {"LiquiderStockA", "CBLiquiderA", &LIQUIDER_A, ConditionModule::Toujours, false, false,
     GenreNombre::Compte},
    {"LiquiderStockB", "CBLiquiderB", &LIQUIDER_B, ConditionModule::Toujours, false, false,
     GenreNombre::Compte},
    {"LiquiderStockC", "CBLiquiderC", &LIQUIDER_C, ConditionModule::Toujours, false, false,
     GenreNombre::Compte},
    {"DividendeSaisi", "EditDividendeSaisi", &DividendeSaisi, ConditionModule::SaisiesAnimateur},
    {"EtudeMotivation", "CBEtudeMotivation", &ETUDE_MOTIVATION, ConditionModule::EtudesMarche, false, false,
     GenreNombre::Compte},
    {"EtudeVentes", "CBEtudeVente", &ETUDE_VENTE, ConditionModule::Etudes, false, false, GenreNombre::Compte},
    {"EmpruntAnnuel", "EditEmpruntAnnuel", &EmpruntAnnuel, ConditionModule::Toujours},
    {"PlacementTresorerie", "EditPlacementTresorerie", &PlacementTresorerie, ConditionModule::Toujours},
    {"PrimeAnnuelle", "EditPrimeAnnuelle", &PrimeAnnuelleSaisie, ConditionModule::Toujours},
}};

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
bool VariablePresente(const VariableFeuilleOrdre& variable);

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
