#pragma once
// The decisions of an order sheet: the numeric orders of one firm for one year. This table is their
// one description: the value each binds, what kind of number it is and its bounds, and the names it
// goes by on every road (the order form's field, the label of its line in the game files and team
// order files, the item's name on the web service). The form, the file code and the web code select
// from it, so that none of them can bind, bound or name a decision otherwise than the others.

#include <array>
#include <string_view>

#include "model/Bornes.h"
#include "model/GameData.h"
#include "model/GenreNombre.h"

namespace tn {

// The module switch a decision depends on.
enum class ConditionModule {
  Toujours,
  SaisiesAnimateur,  // ModuleSaisiesAnimateur
  Etudes,            // ModuleEtudes
  EtudesMarche,      // ModuleEtudes and ModuleEtudesMarche
};

// The bounds of every decision, whatever road brings it (the form, a team order file, a web sheet,
// a saved game): a whole number of the signed 32-bit range where a minus is allowed, of its upper
// half otherwise. A file or the site may bring a fraction the form keeps, but no size the form
// cannot reach: a decision is 0 or at least a price's cent (0.01) in size, so that the engine never
// computes from a value it cannot carry.
inline constexpr double DECISION_MAXIMUM = 2147483647.0;
inline constexpr double DECISION_MINIMUM_SIGNE = -2147483648.0;
inline constexpr double DECISION_PLUS_PETITE = 0.01;

// Those bounds, for a decision that takes a minus or not.
inline constexpr Bornes BornesDecision(bool negatifPermis = false) {
  return {negatifPermis ? DECISION_MINIMUM_SIGNE : 0.0, DECISION_MAXIMUM, DECISION_PLUS_PETITE};
}

struct DecisionFeuilleOrdre {
  // The label of its line in the game files and team order files, exactly.
  std::string_view libelle;
  // The order form's field (its control's name). Messages name the decision by the catalogue's
  // "Ordre_NomChamp_<champ>", whatever road brought it.
  std::string_view champ;
  // The item's name on the web service (the fetched orders' item, the upload field's suffix); empty
  // for a decision the site does not carry.
  std::string_view nomWeb;
  TableauEntrepriseAnnee* table;
  ConditionModule condition;
  // Only a forecast may be below 0: every other decision is a quantity, a price, a budget, a count,
  // an amount or a choice.
  bool negatifPermis = false;
  // A count of people, machines or days, which the engine holds whole on every road, a saved game's
  // included.
  bool entier = false;
  // What the number is as a team types it: a count of people, machines, days or units, or a choice,
  // takes no separator; any other decision is a sum of money, in which "1,500" is ambiguous.
  GenreNombre genre = GenreNombre::Monnaie;
  // The largest value the form's arrows beside the field step to; 0 where the field has none.
  int maximumFleches = 0;

  constexpr Bornes Limites() const { return BornesDecision(negatifPermis); }
  constexpr bool Monnaie() const { return genre != GenreNombre::Compte; }
};

// Every decision, in the order of the order sheet, with every module on. The two forecasts are
// bound crosswise in the files: "CA Previsionnel" carries the forecast of the result, "Resultat
// Previsionnel" that of turnover. Every stored game and team order file holds them so.
// clang-format off
inline constexpr std::array<DecisionFeuilleOrdre, 33> DECISIONS_FEUILLE_ORDRE = {{
    {"Quantite de produit A", "EditQPA", "QPA", &QPA, ConditionModule::Toujours, false, false, GenreNombre::Compte},
    {"Quantite de produit B", "EditQPB", "QPB", &QPB, ConditionModule::Toujours, false, false, GenreNombre::Compte},
    {"Quantite de produit C", "EditQPC", "QPC", &QPC, ConditionModule::Toujours, false, false, GenreNombre::Compte},
    {"Prix de vente de A", "EditPVA", "PVA", &PVA, ConditionModule::Toujours},
    {"Prix de vente de B", "EditPVB", "PVB", &PVB, ConditionModule::Toujours},
    {"Prix de vente de C", "EditPVC", "PVC", &PVC, ConditionModule::Toujours},
    {"Budget communication de A", "EditBPA", "PBA", &PBA, ConditionModule::Toujours},
    {"Budget communication de B", "EditBPB", "PBB", &PBB, ConditionModule::Toujours},
    {"Budget communication de C", "EditBPC", "PBC", &PBC, ConditionModule::Toujours},
    {"Embauches", "EditEMB", "EMB", &EMB, ConditionModule::Toujours, false, true, GenreNombre::Compte, 10000},
    {"Licenciement", "EditLIC", "LIC", &LIC, ConditionModule::Toujours, false, true, GenreNombre::Compte, 10000},
    {"Salaire mensuel", "EditSAL", "SAL", &SAL, ConditionModule::Toujours, false, false, GenreNombre::Monnaie, 30000},
    {"Budget recherche et developpement", "EditRECH", "RD", &RD, ConditionModule::Toujours},
    {"Nombre d'unite de production classiques", "EditSIM", "ACHAT_CLA", &ACHAT_CLA, ConditionModule::Toujours,
     false, true, GenreNombre::Compte, 100},
    {"Nombre d'unite de production modernes", "EditSOP", "ACHAT_MOD", &ACHAT_MOD, ConditionModule::Toujours,
     false, true, GenreNombre::Compte, 100},
    {"Nombre de machines classiques a revendre", "EditVENTECLASSIQUE", "VENTE_CLA", &VENTE_CLA,
     ConditionModule::Toujours, false, true, GenreNombre::Compte, 100},
    {"Nombre de machines modernes a revendre", "EditVENTEMODERNE", "VENTE_MOD", &VENTE_MOD,
     ConditionModule::Toujours, false, true, GenreNombre::Compte, 100},
    {"Budget Qualite du produit A", "EditCTQLA", "QLA", &QLA, ConditionModule::Toujours},
    {"Budget Qualite du produit B", "EditCTQLB", "QLB", &QLB, ConditionModule::Toujours},
    {"Budget Qualite du produit C", "EditCTQLC", "QLC", &QLC, ConditionModule::Toujours},
    {"Nombre De Jours De Greve Saisi", "EditNombreDeJoursDeGreve", {}, &NombreDeJoursDeGreveSaisi,
     ConditionModule::SaisiesAnimateur, false, true, GenreNombre::Compte},
    {"CA Previsionnel", "EditResultatPrevisionnel", "RESPREV", &RESPREV, ConditionModule::Toujours, true},
    {"Resultat Previsionnel", "EditCAPrevisionnel", "CAPREV", &CAPREV, ConditionModule::Toujours},
    {"RapportAfficherSIGPourEntreprise", "CBSIG", {}, &RapportAfficherSIGPourEntreprise,
     ConditionModule::SaisiesAnimateur, false, false, GenreNombre::Compte},
    {"LiquiderStockA", "CBLiquiderA", "LIQUIDER_A", &LIQUIDER_A, ConditionModule::Toujours, false, false,
     GenreNombre::Compte},
    {"LiquiderStockB", "CBLiquiderB", "LIQUIDER_B", &LIQUIDER_B, ConditionModule::Toujours, false, false,
     GenreNombre::Compte},
    {"LiquiderStockC", "CBLiquiderC", "LIQUIDER_C", &LIQUIDER_C, ConditionModule::Toujours, false, false,
     GenreNombre::Compte},
    {"DividendeSaisi", "EditDividendeSaisi", "DividendeSaisi", &DividendeSaisi, ConditionModule::SaisiesAnimateur},
    {"EtudeMotivation", "CBEtudeMotivation", "ETUDE_MOTIVATION", &ETUDE_MOTIVATION, ConditionModule::EtudesMarche,
     false, false, GenreNombre::Compte},
    {"EtudeVentes", "CBEtudeVente", "ETUDE_VENTE", &ETUDE_VENTE, ConditionModule::Etudes, false, false,
     GenreNombre::Compte},
    {"EmpruntAnnuel", "EditEmpruntAnnuel", "EmpruntAnnuel", &EmpruntAnnuel, ConditionModule::Toujours},
    {"PlacementTresorerie", "EditPlacementTresorerie", "PlacementTresorerie", &PlacementTresorerie,
     ConditionModule::Toujours},
    {"PrimeAnnuelle", "EditPrimeAnnuelle", "PrimeAnnuelleSaisie", &PrimeAnnuelleSaisie, ConditionModule::Toujours,
     false, false, GenreNombre::Monnaie, 30000},
}};
// clang-format on

// The decision of the form's field `champ`; nullptr for a field that holds none. Usable where a
// constant is needed, so that a form naming a field the table lacks does not build.
constexpr const DecisionFeuilleOrdre* DecisionDuChamp(std::string_view champ) {
  for (const DecisionFeuilleOrdre& d : DECISIONS_FEUILLE_ORDRE)
    if (d.champ == champ) return &d;
  return nullptr;
}

// The decision bound to `table`; nullptr for a table no decision binds.
constexpr const DecisionFeuilleOrdre* DecisionDeLaTable(const TableauEntrepriseAnnee* table) {
  for (const DecisionFeuilleOrdre& d : DECISIONS_FEUILLE_ORDRE)
    if (d.table == table) return &d;
  return nullptr;
}

// True when the decision is in play under the module switches as they stand.
bool DecisionPresente(const DecisionFeuilleOrdre& decision);

}  // namespace tn
