/*
 * Tabulates a firm's loans over three to five years. The rows up to the current year share one
 * lambda, which derives capital and repayments from the loans of the row's year and the two before
 * it, but reads the interest from the engine's table. Two forecast rows then carry the same
 * schedule on and compute their interest from the current rate. Each row moves y down, and the
 * grid is drawn last, once the number of rows is known.
 */
#include "reports/TableauEmprunts.h"

#include <string>

#include "model/GameData.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

namespace {
namespace TN_FICHIER {

// Seven edges bound six columns: cellule writes between edge n and edge n + 1, so 5 is the highest
// column it can take.
constexpr float kColonnesEmprunts[] = {1, 10, 21, 32, 43, 54, 66};

}  // namespace TN_FICHIER
}  // namespace

float DessinerTableauEmprunts(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                              bool /*imprimante*/, int e, float* /*hautCadre*/, bool /*continu*/) {
  const int a = AnneeCourante;
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };
  const auto cellule = [&](int colonne, float ligne, const std::string& texte) {
    Rapport::EcrireTexte(canvas, px(TN_FICHIER::kColonnesEmprunts[colonne]),
                         px(TN_FICHIER::kColonnesEmprunts[colonne + 1]), py(ligne), texte, ALIGNEMENT_CENTRE);
  };
  const auto montant = [&](Etendu valeur) { return FormaterValeur(rapport.VersMonnaie(Stocker(valeur)), 0); };
  // The loan decided for year index k; none before the first slot.
  const auto E = [&](int k) { return k < 0 ? 0.0L : X(EmpruntAnnuel[e][k]); };
  constexpr Etendu tiers = 1.0L / 3;
  constexpr Etendu deuxTiers = 2.0L / 3;

  canvas.police.style |= STYLE_GRAS;
  canvas.SortieTexte(px(22), py(y) - 2, Msg("Rapports_Emprunts_Tableau_recapitulatif"));
  canvas.police.style = STYLE_AUCUN;
  const float y0 = y + 1;

  cellule(0, y0, Msg("Rapports_emprunt_annee"));
  cellule(1, y0, Msg("Rapports_emprunt_montant_emprunt0101_1"));
  cellule(1, y0 + 1, Msg("Rapports_emprunt_montant_emprunt0101_2"));
  cellule(2, y0, Msg("Rapports_emprunt_montant_crd0101_1"));
  cellule(2, y0 + 1, Msg("Rapports_emprunt_montant_crd0101_2"));
  cellule(3, y0, Msg("Rapports_emprunt_montant_a_rembourser3112_1"));
  cellule(3, y0 + 1, Msg("Rapports_emprunt_montant_a_rembourser3112_2"));
  cellule(4, y0, Msg("Rapports_emprunt_montant_crd3112_1"));
  cellule(4, y0 + 1, Msg("Rapports_emprunt_montant_crd3112_2"));
  cellule(5, y0, Msg("Rapports_emprunt_montant_interet3112_1"));
  cellule(5, y0 + 1, Msg("Rapports_emprunt_montant_interet3112_2"));
  y = y0 + 2;

  // Each loan is repaid in three thirds, on 31 December of its year and of the two next.
  const auto ligneAnnee = [&](int k) {
    cellule(0, y, std::to_string(AnneeCalendaire(k)));
    cellule(1, y, montant(E(k)));
    // With loans of 300, 600 and 900 in years k - 2, k - 1 and k, 900 + 400 + 100 = 1400 is owed
    // on 1 January, 100 + 200 + 300 = 600 is repaid and 600 + 200 = 800 is left.
    cellule(2, y, montant(E(k) + deuxTiers * E(k - 1) + tiers * E(k - 2)));
    cellule(3, y, montant(tiers * (E(k) + E(k - 1) + E(k - 2))));
    cellule(4, y, montant(deuxTiers * E(k) + tiers * E(k - 1)));
    cellule(5, y, montant(X(InteretsSurEmprunt[e][k])));
    y += 1;
  };
  if (a >= 2 && E(a - 2) > 0) ligneAnnee(a - 2);
  // Last year gets a row even without a loan of its own when the loan of the year before is still
  // being repaid, so the years shown have no gap.
  if (a >= 1 && (E(a - 1) > 0 || (a >= 2 && E(a - 2) > 0))) ligneAnnee(a - 1);
  ligneAnnee(a);

  // The forecasts: no loan decided after the year shown; interest on the capital owed on 1 January.
  const std::string prevision = " (" + Msg("Rapports_emprunt_prévision") + ")";
  const Etendu taux = X(TAUXDINTERET);
  // The same sum as the capital left in the row of year a. Loans of 600 last year and 900 this
  // year give 800 owed, 500 repaid and 300 left, which the second forecast row repays in full.
  const Etendu du1 = deuxTiers * E(a) + tiers * E(a - 1);
  cellule(0, y, std::to_string(AnneeCalendaire(a + 1)) + prevision);
  cellule(2, y, montant(du1));
  cellule(3, y, montant(tiers * (E(a) + E(a - 1))));
  cellule(4, y, montant(tiers * E(a)));
  cellule(5, y, montant(taux * du1));
  y += 1;
  const Etendu du2 = tiers * E(a);
  cellule(0, y, std::to_string(AnneeCalendaire(a + 2)) + prevision);
  cellule(2, y, montant(du2));
  cellule(3, y, montant(du2));
  cellule(4, y, "0");
  cellule(5, y, montant(taux * du2));
  y += 1;

  // The two heading lines are passed separately, so they are taken off the number of rows.
  DessinerTableau(canvas, y0, TN_FICHIER::kColonnesEmprunts, 0, 6, 2, TronquerEntier(X(y) - X(y0) - 2),
                  TronquerEntier(X(uniteX)), TronquerEntier(X(hauteurLigne)), 2);
  return y;
}

}  // namespace tn
