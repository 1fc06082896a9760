#pragma once
// The 31 decisions of an order sheet as the web service carries them: one table names each
// decision once (its name on the service, the game's order table, and the table of the web orders
// window that holds the teams' fetched values), and every use walks that table through a list of
// indices in its own order: the import and its comparison, the columns of the web orders window
// and the fields of the orders upload. A decision can therefore not be forgotten by one of them.

#include <array>
#include <string_view>

#include "model/GameData.h"

namespace tn {

// The teams' orders as fetched from the service, one table per decision, [firm][year].
struct TablesOrdresWeb {
  TableauEntrepriseAnnee webQPA{}, webQPB{}, webQPC{};
  TableauEntrepriseAnnee webPVA{}, webPVB{}, webPVC{};
  TableauEntrepriseAnnee webPBA{}, webPBB{}, webPBC{};
  TableauEntrepriseAnnee webQLA{}, webQLB{}, webQLC{};
  TableauEntrepriseAnnee webEMB{}, webLIC{}, webSAL{};
  TableauEntrepriseAnnee webPrimeAnnuelleSaisie{};
  TableauEntrepriseAnnee webRD{};
  TableauEntrepriseAnnee webACHAT_CLA{}, webACHAT_MOD{};
  TableauEntrepriseAnnee webVENTE_CLA{}, webVENTE_MOD{};
  TableauEntrepriseAnnee webLIQUIDER_A{}, webLIQUIDER_B{}, webLIQUIDER_C{};
  TableauEntrepriseAnnee webRESPREV{}, webCAPREV{};
  TableauEntrepriseAnnee webETUDE_MOTIVATION{}, webETUDE_VENTE{};
  TableauEntrepriseAnnee webDividendeSaisi{}, webEmpruntAnnuel{}, webPlacementTresorerie{};
};

struct VariableOrdreWeb {
  // The name on the service: the item's name in the fetched orders and, behind "-", the field's
  // suffix in the orders upload. It is also the game table's own name.
  std::string_view nom;
  TableauEntrepriseAnnee* table;                      // the game's order table
  TableauEntrepriseAnnee TablesOrdresWeb::*tableWeb;  // the fetched values
};

inline constexpr int NB_VARIABLES_ORDRE_WEB = 31;

// clang-format off
inline constexpr std::array<VariableOrdreWeb, NB_VARIABLES_ORDRE_WEB> VARIABLES_ORDRE_WEB = {{
    {"QPA", &QPA, &TablesOrdresWeb::webQPA},
    {"QPB", &QPB, &TablesOrdresWeb::webQPB},
    {"QPC", &QPC, &TablesOrdresWeb::webQPC},
    {"PVA", &PVA, &TablesOrdresWeb::webPVA},
    {"PVB", &PVB, &TablesOrdresWeb::webPVB},
    {"PVC", &PVC, &TablesOrdresWeb::webPVC},
    {"PBA", &PBA, &TablesOrdresWeb::webPBA},
    {"PBB", &PBB, &TablesOrdresWeb::webPBB},
    {"PBC", &PBC, &TablesOrdresWeb::webPBC},
    {"QLA", &QLA, &TablesOrdresWeb::webQLA},
    {"QLB", &QLB, &TablesOrdresWeb::webQLB},
    {"QLC", &QLC, &TablesOrdresWeb::webQLC},
    {"EMB", &EMB, &TablesOrdresWeb::webEMB},
    {"LIC", &LIC, &TablesOrdresWeb::webLIC},
    {"SAL", &SAL, &TablesOrdresWeb::webSAL},
    {"PrimeAnnuelleSaisie", &PrimeAnnuelleSaisie, &TablesOrdresWeb::webPrimeAnnuelleSaisie},
    {"RD", &RD, &TablesOrdresWeb::webRD},
    {"ACHAT_CLA", &ACHAT_CLA, &TablesOrdresWeb::webACHAT_CLA},
    {"ACHAT_MOD", &ACHAT_MOD, &TablesOrdresWeb::webACHAT_MOD},
    {"VENTE_CLA", &VENTE_CLA, &TablesOrdresWeb::webVENTE_CLA},
    {"VENTE_MOD", &VENTE_MOD, &TablesOrdresWeb::webVENTE_MOD},
    {"LIQUIDER_A", &LIQUIDER_A, &TablesOrdresWeb::webLIQUIDER_A},
    {"LIQUIDER_B", &LIQUIDER_B, &TablesOrdresWeb::webLIQUIDER_B},
    {"LIQUIDER_C", &LIQUIDER_C, &TablesOrdresWeb::webLIQUIDER_C},
    {"RESPREV", &RESPREV, &TablesOrdresWeb::webRESPREV},
    {"CAPREV", &CAPREV, &TablesOrdresWeb::webCAPREV},
    {"ETUDE_MOTIVATION", &ETUDE_MOTIVATION, &TablesOrdresWeb::webETUDE_MOTIVATION},
    {"ETUDE_VENTE", &ETUDE_VENTE, &TablesOrdresWeb::webETUDE_VENTE},
    {"DividendeSaisi", &DividendeSaisi, &TablesOrdresWeb::webDividendeSaisi},
    {"EmpruntAnnuel", &EmpruntAnnuel, &TablesOrdresWeb::webEmpruntAnnuel},
    {"PlacementTresorerie", &PlacementTresorerie, &TablesOrdresWeb::webPlacementTresorerie},
}};
// clang-format on

// The index of the decision named exactly `nom` (bytes, case included), -1 for any other name.
constexpr int IndexVariableOrdreWeb(std::string_view nom) {
  for (int i = 0; i < NB_VARIABLES_ORDRE_WEB; ++i)
    if (VARIABLES_ORDRE_WEB[i].nom == nom) return i;
  return -1;
}

// The caption above a column of the web orders window: one of the three products' names, a text
// of the catalogue, or none (the heading stands alone).
enum class GroupeColonneWeb {
  Aucun,
  ProduitA,
  ProduitB,
  ProduitC,
  Achats,
  Ventes,
  Financement,
  Previsions,
  Etudes
};

struct ColonneOrdreWeb {
  int variable;  // index into VARIABLES_ORDRE_WEB
  GroupeColonneWeb groupe;
  std::string_view cleEntete;  // the heading's key
};

namespace detail {
constexpr int V(std::string_view nom) {
  const int i = IndexVariableOrdreWeb(nom);
  return i >= 0 ? i : throw "unknown order variable";
}
// True when `indices` names every decision exactly once.
template <std::size_t N>
constexpr bool Permutation(const std::array<int, N>& indices) {
  std::array<bool, NB_VARIABLES_ORDRE_WEB> vu{};
  for (int i : indices) {
    if (i < 0 || i >= NB_VARIABLES_ORDRE_WEB || vu[i]) return false;
    vu[i] = true;
  }
  return N == NB_VARIABLES_ORDRE_WEB;
}
}  // namespace detail

// The order in which the import compares a firm's fetched decisions with the game's.
// clang-format off
inline constexpr std::array<int, NB_VARIABLES_ORDRE_WEB> ORDRE_IMPORT_WEB = {
    detail::V("QPA"), detail::V("PVA"), detail::V("PBA"), detail::V("QLA"),
    detail::V("QPB"), detail::V("PVB"), detail::V("PBB"), detail::V("QLB"),
    detail::V("QPC"), detail::V("PVC"), detail::V("PBC"), detail::V("QLC"),
    detail::V("EMB"), detail::V("LIC"), detail::V("SAL"), detail::V("PrimeAnnuelleSaisie"), detail::V("RD"),
    detail::V("ACHAT_CLA"), detail::V("ACHAT_MOD"), detail::V("VENTE_CLA"), detail::V("VENTE_MOD"),
    detail::V("LIQUIDER_A"), detail::V("LIQUIDER_B"), detail::V("LIQUIDER_C"),
    detail::V("RESPREV"), detail::V("CAPREV"), detail::V("ETUDE_MOTIVATION"), detail::V("ETUDE_VENTE"),
    detail::V("DividendeSaisi"), detail::V("EmpruntAnnuel"), detail::V("PlacementTresorerie"),
};

// The fields of one firm and year in the orders upload, in the order the service reads them.
inline constexpr std::array<int, NB_VARIABLES_ORDRE_WEB> ORDRE_ENVOI_ORDRES = {
    detail::V("PVA"), detail::V("PVB"), detail::V("PVC"),
    detail::V("QPA"), detail::V("QPB"), detail::V("QPC"),
    detail::V("QLA"), detail::V("QLB"), detail::V("QLC"),
    detail::V("PBA"), detail::V("PBB"), detail::V("PBC"),
    detail::V("EMB"), detail::V("LIC"), detail::V("SAL"), detail::V("RD"),
    detail::V("ACHAT_CLA"), detail::V("ACHAT_MOD"), detail::V("VENTE_CLA"), detail::V("VENTE_MOD"),
    detail::V("CAPREV"), detail::V("RESPREV"),
    detail::V("LIQUIDER_A"), detail::V("LIQUIDER_B"), detail::V("LIQUIDER_C"),
    detail::V("ETUDE_MOTIVATION"), detail::V("ETUDE_VENTE"),
    detail::V("DividendeSaisi"), detail::V("EmpruntAnnuel"), detail::V("PlacementTresorerie"),
    detail::V("PrimeAnnuelleSaisie"),
};

// The columns of the web orders window, left to right; the yearly bonus's column is shown only
// when the game lets teams order a bonus.
inline constexpr std::array<ColonneOrdreWeb, NB_VARIABLES_ORDRE_WEB> COLONNES_ORDRE_WEB = {{
    {detail::V("QPA"), GroupeColonneWeb::ProduitA, "WebOrdre_Quantite"},
    {detail::V("LIQUIDER_A"), GroupeColonneWeb::ProduitA, "WebOrdre_Liquider"},
    {detail::V("PVA"), GroupeColonneWeb::ProduitA, "WebOrdre_Prix"},
    {detail::V("PBA"), GroupeColonneWeb::ProduitA, "WebOrdre_Comm"},
    {detail::V("QLA"), GroupeColonneWeb::ProduitA, "WebOrdre_Qualite"},
    {detail::V("QPB"), GroupeColonneWeb::ProduitB, "WebOrdre_Quantite"},
    {detail::V("LIQUIDER_B"), GroupeColonneWeb::ProduitB, "WebOrdre_Liquider"},
    {detail::V("PVB"), GroupeColonneWeb::ProduitB, "WebOrdre_Prix"},
    {detail::V("PBB"), GroupeColonneWeb::ProduitB, "WebOrdre_Comm"},
    {detail::V("QLB"), GroupeColonneWeb::ProduitB, "WebOrdre_Qualite"},
    {detail::V("QPC"), GroupeColonneWeb::ProduitC, "WebOrdre_Quantite"},
    {detail::V("LIQUIDER_C"), GroupeColonneWeb::ProduitC, "WebOrdre_Liquider"},
    {detail::V("PVC"), GroupeColonneWeb::ProduitC, "WebOrdre_Prix"},
    {detail::V("PBC"), GroupeColonneWeb::ProduitC, "WebOrdre_Comm"},
    {detail::V("QLC"), GroupeColonneWeb::ProduitC, "WebOrdre_Qualite"},
    {detail::V("EMB"), GroupeColonneWeb::Aucun, "WebOrdre_Emb"},
    {detail::V("LIC"), GroupeColonneWeb::Aucun, "WebOrdre_Lic"},
    {detail::V("SAL"), GroupeColonneWeb::Aucun, "WebOrdre_Salaire"},
    {detail::V("PrimeAnnuelleSaisie"), GroupeColonneWeb::Aucun, "WebOrdre_PrimeAnnuelle"},
    {detail::V("ACHAT_CLA"), GroupeColonneWeb::Achats, "WebOrdre_Classiques"},
    {detail::V("ACHAT_MOD"), GroupeColonneWeb::Achats, "WebOrdre_Modernes"},
    {detail::V("VENTE_CLA"), GroupeColonneWeb::Ventes, "WebOrdre_Classiques"},
    {detail::V("VENTE_MOD"), GroupeColonneWeb::Ventes, "WebOrdre_Modernes"},
    {detail::V("RD"), GroupeColonneWeb::Aucun, "WebOrdre_RD"},
    {detail::V("DividendeSaisi"), GroupeColonneWeb::Financement, "WebOrdre_Dividendes"},
    {detail::V("EmpruntAnnuel"), GroupeColonneWeb::Financement, "WebOrdre_Emprunt"},
    {detail::V("PlacementTresorerie"), GroupeColonneWeb::Financement, "WebOrdre_Placement"},
    {detail::V("CAPREV"), GroupeColonneWeb::Previsions, "WebOrdre_CAprev"},
    {detail::V("RESPREV"), GroupeColonneWeb::Previsions, "WebOrdre_Resprev"},
    {detail::V("ETUDE_MOTIVATION"), GroupeColonneWeb::Etudes, "WebOrdre_Motivations"},
    {detail::V("ETUDE_VENTE"), GroupeColonneWeb::Etudes, "WebOrdre_Ventes"},
}};
// clang-format on

static_assert(detail::Permutation(ORDRE_IMPORT_WEB));
static_assert(detail::Permutation(ORDRE_ENVOI_ORDRES));
static_assert([] {
  std::array<int, NB_VARIABLES_ORDRE_WEB> indices{};
  for (int k = 0; k < NB_VARIABLES_ORDRE_WEB; ++k) indices[k] = COLONNES_ORDRE_WEB[k].variable;
  return detail::Permutation(indices);
}());

}  // namespace tn
