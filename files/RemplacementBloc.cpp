/*
 * Compares a block read from a file with the decisions the game holds for one firm and year, and
 * words the differences as a warning. CeQueRemplaceBloc gathers them, through FeuilleRemplacee for
 * the sheet and seller by seller for the contracts, and TexteRemplacementBloc turns its result
 * into text. The game's tables and module switches are read but not changed, so the comparison has
 * to run before the block is stored: afterwards the two sides would be equal.
 */
#include "files/RemplacementBloc.h"

#include "files/FichierRefuse.h"
#include "files/Persistence.h"
#include "model/GameData.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// A value the game holds that the block would change: the block's own value does not count as
// typed (the same file imported twice replaces nothing).
bool RemplaceNombre(float tenu, float apporte) {
  // Held 5 against 0 or 7 is a replacement; held 0 against 7 only fills a gap, and 5 against 5
  // changes nothing.
  return tenu != 0.0f && tenu != apporte;
}
bool RemplaceTexte(const std::string& tenu, const std::string& apporte) {
  return !tenu.empty() && tenu != apporte;
}

bool FeuilleRemplacee(const BlocEntrepriseAnnee& bloc, const TableVariablesFeuilleOrdre& variables, int e,
                      int a) {
  // A row the block does not name is 0 in `ordres`, so a value held in that row counts as
  // replaced.
  for (int i = 0; i < variables.Nombre(); ++i)
    if (RemplaceNombre((*variables[i].table)[e][a], bloc.ordres[static_cast<std::size_t>(i)])) return true;
  // With this module off, a difference in exceptional items, comment or resources raises no
  // warning.
  if (ModuleSaisiesAnimateur == 0) return false;
  // Groups beyond those the block holds are not compared: their default empty values would look
  // like erasures.
  for (int k = 0; k < bloc.exceptionnelsLus; ++k)
    if (RemplaceTexte(CHARGEEXCEPTIONNELLEDESCRIPTION[e][a][k], bloc.descriptionCharge[k]) ||
        RemplaceTexte(PRODUITEXCEPTIONNELDESCRIPTION[e][a][k], bloc.descriptionProduit[k]) ||
        RemplaceNombre(CHARGEEXCEPTIONNELLEMONTANT[e][a][k], bloc.montantCharge[k]) ||
        RemplaceNombre(PRODUITEXCEPTIONNELMONTANT[e][a][k], bloc.montantProduit[k]))
      return true;
  // The flag tells a block without a comment from one whose comment is empty; only the latter can
  // replace a typed text.
  if (bloc.commentaireLu && RemplaceTexte(COMMENTAIRE_PONCTUEL[e][a], bloc.commentaire)) return true;
  return bloc.ressourcesLues &&
         (RemplaceTexte(RessourceExceptionnellePropreDescription[e][a], bloc.descriptionPropre) ||
          RemplaceNombre(RessourceExceptionnellePropreMontant[e][a], bloc.montantPropre) ||
          RemplaceTexte(RessourceExceptionnelleDetteDescription[e][a], bloc.descriptionDette) ||
          RemplaceNombre(RessourceExceptionnelleDetteMontant[e][a], bloc.montantDette));
}

}  // namespace TN_FICHIER
}  // namespace

RemplacementBloc CeQueRemplaceBloc(const BlocEntrepriseAnnee& bloc,
                                   const TableVariablesFeuilleOrdre& variables, int e, int a) {
  RemplacementBloc r;
  // Out-of-range indices would read outside the game's tables; the result returned instead says
  // that nothing is replaced.
  if (e < 0 || e >= NB_ENTREPRISES_MAX || a < 0 || a >= NB_ANNEES_SLOTS) return r;
  r.feuille = TN_FICHIER::FeuilleRemplacee(bloc, variables, e, a);
  if (ModuleSousTraitance == 0 || !bloc.sousTraitanceLue) return r;
  // Sellers are the firms in play, then the animator.
  for (int j = 0; j < bloc.vendeurs && j <= IndiceAnimateur() && j < NB_PARTIES_MAX; ++j) {
    // The game keeps one table per product, the block one row per seller: entry p here must be the
    // product of `achats[j][p]`. A fourth product would need its own entry in both arrays. The
    // firm `e` is the buyer, `j` the seller.
    const float achats[] = {AchatSsTraitA[e][j][a], AchatSsTraitB[e][j][a], AchatSsTraitC[e][j][a]};
    const float prix[] = {PrixSsTraitA[e][j][a], PrixSsTraitB[e][j][a], PrixSsTraitC[e][j][a]};
    bool change = false;
    for (int p = 0; p < NB_PRODUITS_MAX; ++p)
      change = change || TN_FICHIER::RemplaceNombre(achats[p], bloc.achats[j][p]) ||
               TN_FICHIER::RemplaceNombre(prix[p], bloc.prix[j][p]);
    // A seller counts once however many numbers differ: a purchase going from 100 to 0 and its
    // price from 12 to 0 make one contract.
    if (!change) continue;
    ++r.contrats;
    if (!r.vendeurs.empty()) r.vendeurs += ", ";
    // The index after the last firm in play is the animator, whose name comes from the texts and
    // not from NomEntreprise.
    r.vendeurs += j < NombreEntreprises ? NomEntreprise[j] : TexteFichier("SousTraitrance_Animateur");
  }
  return r;
}

// The joining text goes in only when both parts are present: a changed sheet and two contracts
// give the sheet's phrase, the joint, then the contracts' phrase with both names, all set into the
// general warning.
std::string TexteRemplacementBloc(const RemplacementBloc& remplacement) {
  if (!remplacement.Remplace()) return {};
  std::string quoi;
  if (remplacement.feuille) quoi = TexteFichier("Persistence_ImportRemplaceFeuille");
  if (remplacement.contrats > 0) {
    if (!quoi.empty()) quoi += TexteFichier("Persistence_ImportRemplaceEt");
    quoi += TexteFichier("Persistence_ImportRemplaceContrats", {remplacement.vendeurs});
  }
  return TexteFichier("Persistence_ImportRemplace", {quoi});
}

}  // namespace tn
