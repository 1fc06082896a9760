#pragma once
// The 31 decisions of an order sheet as the web service carries them: their names on the service
// and the game tables they bind are those of the table of the decisions
// (model/DecisionsFeuilleOrdre.h); this list adds only the table of the web orders window that
// holds the teams' fetched values. Every use walks it through a list of indices in its own order
// (the import and its comparison, the columns of the web orders window, the fields of the orders
// upload, which the service reads in that order), each checked to name every decision once.

#include <array>
#include <string_view>

#include "model/DecisionsFeuilleOrdre.h"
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

namespace detail {
// The decision the service names `nom`, as the table of the decisions binds it, with the table of
// the web orders window that holds its fetched values.
constexpr VariableOrdreWeb W(std::string_view nom, TableauEntrepriseAnnee TablesOrdresWeb::*tableWeb) {
  for (const DecisionFeuilleOrdre& d : DECISIONS_FEUILLE_ORDRE)
    if (d.nomWeb == nom) return {d.nomWeb, d.table, tableWeb};
  throw "a decision the service does not carry";
}
}  // namespace detail

// Every decision the service carries (those of the table of the decisions with a name on the
// service), each with where its fetched values are kept.
inline constexpr int NB_VARIABLES_ORDRE_WEB = 31;

// clang-format off
inline constexpr std::array<VariableOrdreWeb, NB_VARIABLES_ORDRE_WEB> VARIABLES_ORDRE_WEB = {{
    detail::W("QPA", &TablesOrdresWeb::webQPA),
    detail::W("QPB", &TablesOrdresWeb::webQPB),
    detail::W("QPC", &TablesOrdresWeb::webQPC),
    detail::W("PVA", &TablesOrdresWeb::webPVA),
    detail::W("PVB", &TablesOrdresWeb::webPVB),
    detail::W("PVC", &TablesOrdresWeb::webPVC),
    detail::W("PBA", &TablesOrdresWeb::webPBA),
    detail::W("PBB", &TablesOrdresWeb::webPBB),
    detail::W("PBC", &TablesOrdresWeb::webPBC),
    detail::W("QLA", &TablesOrdresWeb::webQLA),
    detail::W("QLB", &TablesOrdresWeb::webQLB),
    detail::W("QLC", &TablesOrdresWeb::webQLC),
    detail::W("EMB", &TablesOrdresWeb::webEMB),
    detail::W("LIC", &TablesOrdresWeb::webLIC),
    detail::W("SAL", &TablesOrdresWeb::webSAL),
    detail::W("PrimeAnnuelleSaisie", &TablesOrdresWeb::webPrimeAnnuelleSaisie),
    detail::W("RD", &TablesOrdresWeb::webRD),
    detail::W("ACHAT_CLA", &TablesOrdresWeb::webACHAT_CLA),
    detail::W("ACHAT_MOD", &TablesOrdresWeb::webACHAT_MOD),
    detail::W("VENTE_CLA", &TablesOrdresWeb::webVENTE_CLA),
    detail::W("VENTE_MOD", &TablesOrdresWeb::webVENTE_MOD),
    detail::W("LIQUIDER_A", &TablesOrdresWeb::webLIQUIDER_A),
    detail::W("LIQUIDER_B", &TablesOrdresWeb::webLIQUIDER_B),
    detail::W("LIQUIDER_C", &TablesOrdresWeb::webLIQUIDER_C),
    detail::W("RESPREV", &TablesOrdresWeb::webRESPREV),
    detail::W("CAPREV", &TablesOrdresWeb::webCAPREV),
    detail::W("ETUDE_MOTIVATION", &TablesOrdresWeb::webETUDE_MOTIVATION),
    detail::W("ETUDE_VENTE", &TablesOrdresWeb::webETUDE_VENTE),
    detail::W("DividendeSaisi", &TablesOrdresWeb::webDividendeSaisi),
    detail::W("EmpruntAnnuel", &TablesOrdresWeb::webEmpruntAnnuel),
    detail::W("PlacementTresorerie", &TablesOrdresWeb::webPlacementTresorerie),
}};
// clang-format on

// Every decision with a name on the service is carried, once, and so is no other.
static_assert([] {
  int avecNom = 0;
  for (const DecisionFeuilleOrdre& d : DECISIONS_FEUILLE_ORDRE) {
    if (d.nomWeb.empty()) continue;
    ++avecNom;
    int vu = 0;
    for (const VariableOrdreWeb& v : VARIABLES_ORDRE_WEB) vu += v.nom == d.nomWeb ? 1 : 0;
    if (vu != 1) return false;
  }
  return avecNom == NB_VARIABLES_ORDRE_WEB;
}());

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
