/*
 * Ties the name of each order-sheet control to a test on the game's global settings, in one
 * constant table. Callers either walk the rows in table order or ask about a single name:
 * CaseImprimee finds the row and runs its test, and CaseARemplir narrows that answer. No result is
 * kept, so an answer follows the settings as they stand at the call.
 */
#include "orders/CasesFeuilleOrdre.h"

#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// K counts products from 0: with NombreProduits at 2, K = 0 and K = 1 pass and K = 2 fails, which
// drops the third product's boxes.
template <int K>
bool ProduitImprime() {
  return NombreProduits > K;
}
// The smaller editions have no stock destruction.
template <int K>
bool AbandonImprime() {
  return EditionCode != 6 && EditionCode != 7 && EditionCode != 8 && NombreProduits > K;
}
bool Toujours() {
  return true;
}
bool Prime() {
  return autorisePrimeAnnuelle != 0;
}
bool VenteClassique() {
  return moduleVenteDeMachine != 0;
}
bool AchatModerne() {
  return moduleAchatMachinesModernes != 0;
}
bool VenteModerne() {
  return moduleVenteDeMachine != 0 && moduleAchatMachinesModernes != 0;
}
bool Recherche() {
  return ModuleRecherche != 0;
}
bool Dividende() {
  return determinationDividendesParDirigeants != 0;
}
bool Emprunt() {
  return autoriseEmpruntAnnuel != 0;
}
bool Placement() {
  return autorisePlacementTresorerie != 0;
}
// Needs one switch more than EtudeVente: with ModuleEtudesMarche at 0 this box goes while the
// other can stay.
bool EtudeMotivation() {
  return ModuleEtudes != 0 && ModuleEtudesMarche != 0 && etudes_motivation != 0;
}
bool EtudeVente() {
  return ModuleEtudes != 0 && etudes_vente != 0;
}

// clang-format off
constexpr CaseFeuilleOrdre kCases[] = {
    {"EditQPA", ProduitImprime<0>}, {"EditPVA", ProduitImprime<0>}, {"EditCTQLA", ProduitImprime<0>}, {"EditBPA", ProduitImprime<0>},
    {"EditQPB", ProduitImprime<1>}, {"EditPVB", ProduitImprime<1>}, {"EditCTQLB", ProduitImprime<1>}, {"EditBPB", ProduitImprime<1>},
    {"EditQPC", ProduitImprime<2>}, {"EditPVC", ProduitImprime<2>}, {"EditCTQLC", ProduitImprime<2>}, {"EditBPC", ProduitImprime<2>},
    {"CBLiquiderA", AbandonImprime<0>}, {"CBLiquiderB", AbandonImprime<1>}, {"CBLiquiderC", AbandonImprime<2>},
    {"EditEMB", Toujours}, {"EditLIC", Toujours}, {"EditSAL", Toujours}, {"EditPrimeAnnuelle", Prime},
    {"EditSIM", Toujours}, {"EditVENTECLASSIQUE", VenteClassique},
    {"EditSOP", AchatModerne}, {"EditVENTEMODERNE", VenteModerne},
    {"EditRECH", Recherche},
    {"EditCAPrevisionnel", Toujours}, {"EditResultatPrevisionnel", Toujours},
    {"EditDividendeSaisi", Dividende}, {"EditEmpruntAnnuel", Emprunt}, {"EditPlacementTresorerie", Placement},
    {"CBEtudeMotivation", EtudeMotivation}, {"CBEtudeVente", EtudeVente},
};
// clang-format on

}  // namespace TN_FICHIER
}  // namespace

// The span views the constant table without copying it, so it stays valid for the whole run.
std::span<const CaseFeuilleOrdre> CasesFeuilleOrdre() {
  return TN_FICHIER::kCases;
}

bool CaseImprimee(std::string_view champ) {
  for (const CaseFeuilleOrdre& c : TN_FICHIER::kCases)
    if (c.champ == champ) return c.imprimee();
  return false;
}

// The exception is tested first because CaseImprimee may still answer true for that box.
bool CaseARemplir(std::string_view champ) {
  // Edition 8 sets the research budget itself and shows it.
  if (champ == "EditRECH" && EditionCode == 8) return false;
  return CaseImprimee(champ);
}

}  // namespace tn
