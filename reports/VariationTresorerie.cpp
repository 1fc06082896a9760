#include "reports/VariationTresorerie.h"

#include "model/GameData.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

constexpr float kColonnesVariation[] = {2, 40, 66};
// These signs only decorate the labels. The sign of the amount is set apart, in each call, and the
// two must be kept in step.
const std::string kMoins = "- ";
const std::string kPlus = "+ ";
const std::string kPlusMoins = "\xC2\xB1 ";  // ±

}  // namespace TN_FICHIER
}  // namespace

std::vector<LigneVariationTresorerie> LignesVariationTresorerie(int e) {
  const int a = AnneeCourante;
  const std::string Y = std::to_string(AnneeCalendaire(a));
  const std::string Y1 = std::to_string(AnneeCalendaire(a - 1));
  std::vector<LigneVariationTresorerie> lignes;
  const auto solde = [&](int n, const std::string& libelle, float montant) {
    lignes.push_back({n, libelle, montant, true});
  };
  // A movement the table always shows, and one it shows only when it moved something.
  const auto toujours = [&](int n, const std::string& libelle, Etendu montant) {
    lignes.push_back({n, libelle, Stocker(montant), false});
  };
  const auto siNonNul = [&](int n, const std::string& libelle, Etendu montant) {
    // Tests the value as it will be stored, so a movement that becomes zero once narrowed is
    // dropped too. The numbers of the lines kept do not change, so the list can jump from 1 to 7.
    if (Stocker(montant) != 0) toujours(n, libelle, montant);
  };
  const auto v = [&](const TableauEntrepriseAnnee& t, int k) { return X(t[e][k]); };

  solde(1, Msg("Rapports_Finance_VarTresorerie_TresorerieAu31_12_N-1") + " " + Y1,
        TresorerieAu3112[e][AnneePrecedente(a)]);
  siNonNul(2, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_Placement"),
           -v(PlacementTresorerie, a));
  siNonNul(3, TN_FICHIER::kPlus + Msg("Rapports_Finance_VarTresorerie_NouvelEmprunt"), v(EmpruntAnnuel, a));
  siNonNul(4, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_Impot") + " " + Y1,
           -v(DETTEFISCALE, AnneePrecedente(a)));
  siNonNul(5, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_InteretsSurDecouvert") + " " + Y1,
           -v(InteretsSurDecouvert, AnneePrecedente(a)));
  siNonNul(6, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_InteretsSurEmprunts") + " " + Y1,
           -v(InteretsSurEmprunt, AnneePrecedente(a)));
  toujours(7, "-" + Msg("Rapports_Finance_VarTresorerie_BudgetDeRecherche"), -v(RD, a));
  // Each of the two purchase quantities is multiplied by its own price: 2 at 100 and 3 at 40 give
  // -320.
  toujours(8, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_AchatDeMachines"),
           -(v(ACHAT_MOD, a) * X(PRIXSOP) + v(ACHAT_CLA, a) * X(PRIXSIM)));
  siNonNul(9, TN_FICHIER::kPlus + Msg("Rapports_Finance_VarTresorerie_VenteDeMachines"),
           v(VenteDeMachines, a));
  // Closes the movements of 1 January; what follows belongs to the rest of the year.
  solde(10, Msg("Rapports_Finance_VarTresorerie_TresorerieAu01_01_N") + " " + Y, TresorerieAu0101[e][a]);

  toujours(11, TN_FICHIER::kPlus + Msg("Rapports_Finance_VarTresorerie_VentesGrandPublic"), v(VENTES, a));
  // Sales count in full here, paid or not. The next line corrects them by last year's receivables
  // minus this year's: a rise from 100 to 130 gives -30, cash not yet received.
  toujours(12, TN_FICHIER::kPlusMoins + Msg("Rapports_Finance_VarTresorerie_VariationDesCreancesClients"),
           v(CreanceClients, AnneePrecedente(a)) - v(CreanceClients, a));
  siNonNul(13, TN_FICHIER::kPlus + Msg("Rapports_Finance_VarTresorerie_VentesEnSoustraitance"),
           v(ProduitSsTraitance, a));
  siNonNul(14, TN_FICHIER::kPlus + Msg("Rapports_Finance_VarTresorerie_InteretsSurPlacements"),
           v(InteretsSurPlacement, a));
  siNonNul(15, TN_FICHIER::kPlus + Msg("Rapports_Finance_VarTresorerie_ProduitsExceptionnels"),
           X(Rapport::SommeProduitsExceptionnels(e, a)));
  toujours(16, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_Achats"), -v(ACHATS, a));
  // Debts work the other way round from receivables, this year's minus last year's: a rise from 50
  // to 80 gives +30, purchases counted above but not yet paid.
  toujours(17, TN_FICHIER::kPlusMoins + Msg("Rapports_Finance_VarTresorerie_VariationDesDettesFournisseurs"),
           v(DetteFournisseurs, a) - v(DetteFournisseurs, AnneePrecedente(a)));
  siNonNul(18, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_AchatsEnSoustraitance"),
           -v(ChargeSsTraitance, a));
  toujours(19, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_CoutDuStockage"),
           -v(COUTDESTOCKAGE, a));
  toujours(20, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_Communication"), -v(PUBL, a));
  toujours(21, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_CoutsFixesDeProduction"),
           -v(COUTFIXEPROD, a));
  toujours(22, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_CoutsFixesDeDistribution"),
           -v(COUTFIXEDISTRIB, a));
  toujours(23, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_CoutsAdministrationGenerale"),
           -v(COUTADMINISTRATIFGENERAL, a));
  toujours(24, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_CoutsDeLaQualité"), -v(COUTQL, a));
  siNonNul(25, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_AchatEtudes"), -v(ChargeEtudes, a));
  toujours(26, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_ChargesSalariales"),
           -v(CHARGESSALARIALES, a));
  toujours(27, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_ChargesExceptionnelles"),
           -X(Rapport::SommeChargesExceptionnelles(e, a)));
  siNonNul(28, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_DividendesVerses"),
           -v(DividendeVerse, a));
  toujours(
      29,
      TN_FICHIER::kPlusMoins + Msg("Rapports_Finance_VarTresorerie_VariationDesRessourcesExceptionnelles"),
      v(RessourceExceptionnellePropreMontant, a) -
          v(RessourceExceptionnellePropreMontant, AnneePrecedente(a)));
  // Follows the rule of a debt, as more owed than a year ago means cash came in. Unlike the change
  // in exceptional resources above, it is left out when nothing moved.
  siNonNul(
      30, TN_FICHIER::kPlusMoins + Msg("Rapports_Finance_VarTresorerie_VariationDesEmpruntsExceptionnels"),
      v(RessourceExceptionnelleDetteMontant, a) - v(RessourceExceptionnelleDetteMontant, AnneePrecedente(a)));
  siNonNul(31, TN_FICHIER::kMoins + Msg("Rapports_Finance_VarTresorerie_RemboursementsEmprunt"),
           -v(RemboursementEmprunt, a));
  siNonNul(32, TN_FICHIER::kPlus + Msg("Rapports_Finance_VarTresorerie_RecuperationTresoreriePlacee"),
           v(PlacementTresorerie, a));
  solde(33, Msg("TresorerieAu3112N") + " " + Y, TresorerieAu3112[e][a]);
  return lignes;
}

float DessinerVariationTresorerie(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                                  bool /*imprimante*/, int e, float* /*hautCadre*/, bool /*continu*/) {
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };

  canvas.police.style |= STYLE_GRAS;
  Rapport::EcrireTexte(canvas, px(2), px(66), py(y),
                       Msg("Rapports_Finance_VarTresorerie_TableauDesVariations"), ALIGNEMENT_CENTRE);
  canvas.police.style = STYLE_AUCUN;
  y += 1;
  // Keeps the first row under the title, because the loop moves y and the grid needs both ends.
  const float haut = y;

  for (const LigneVariationTresorerie& ligne : LignesVariationTresorerie(e)) {
    // The lines hold the reference currency; conversion happens only here, so the test for zero
    // does not depend on the currency displayed.
    const float montant = rapport.VersMonnaie(ligne.montant);
    if (ligne.solde) {
      // The balance boxes are narrow on purpose: their texts start at the box's left edge and run on.
      canvas.police.style |= STYLE_GRAS;
      Rapport::EcrireTexte(canvas, px(3), px(5), py(y), ligne.libelle, ALIGNEMENT_GAUCHE);
      Rapport::EcrireTexte(canvas, px(41), px(43), py(y), FormaterValeur(montant, 0), ALIGNEMENT_DROITE);
      canvas.police.style = STYLE_AUCUN;
    } else {
      // Movements are aligned on the right edge of the amount column, while balances stand near
      // its left edge, which keeps the two kinds of figure apart.
      Rapport::EcrireTexte(canvas, px(5), px(40), py(y), ligne.libelle, ALIGNEMENT_GAUCHE);
      Rapport::EcrireTexte(canvas, px(43), px(66), py(y), FormaterValeur(montant, 0, true),
                           ALIGNEMENT_DROITE);
    }
    y += 1;
  }

  // Drawn after the loop because the number of rows varies with the movements that are not zero: y
  // minus haut gives from 18 to 33.
  DessinerTableau(canvas, haut, TN_FICHIER::kColonnesVariation, 0, 2, 0, TronquerEntier(X(y) - X(haut)),
                  TronquerEntier(X(uniteX)), TronquerEntier(X(hauteurLigne)), 2);
  return y;
}

}  // namespace tn
