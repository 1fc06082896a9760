/*
 * Draws the treasury block as six groups of label, amount and explanations, stacked downwards. One
 * lambda draws a group and moves y down by the lines it used, so the order of the calls is the
 * order on the page. The amounts come straight from the engine's tables, except the first, which
 * is a difference of two. The title, the outer frame and the returned line use positions counted
 * from y0.
 */
#include "reports/SectionTresorerie.h"

#include <string>
#include <vector>

#include "model/GameData.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

float DessinerTresorerie(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                         bool /*imprimante*/, int e, float* /*hautCadre*/, bool /*continu*/) {
  const int a = AnneeCourante;
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };
  static constexpr float kColonnes[] = {1, 27, 36, 66};
  const float y0 = y;

  canvas.police.style |= STYLE_GRAS;
  canvas.SortieTexte(px(28), py(y0) - 2, Msg("Rapports_Tresorie"));
  canvas.police.style = STYLE_AUCUN;
  y = y0 + 1;
  DessinerRectangle(canvas, px(1), py(y) - 2, px(66), py(y + 10), 2, BROSSE_VIDE, COULEUR_BLANC);

  // One block: its label and amount on the first line, one explanation a line.
  const auto bloc = [&](const std::string& libelle, float montant,
                        const std::vector<std::string>& commentaires) {
    // An empty list still takes one line, because the label and the amount need it; the 31
    // December block relies on this.
    const int lignes = commentaires.empty() ? 1 : static_cast<int>(commentaires.size());
    Rapport::EcrireTexte(canvas, px(1), px(27), py(y), libelle, ALIGNEMENT_GAUCHE);
    Rapport::EcrireTexte(canvas, px(27), px(36), py(y), FormaterValeur(rapport.VersMonnaie(montant), 0),
                         ALIGNEMENT_CENTRE);
    for (int i = 0; i < static_cast<int>(commentaires.size()); ++i)
      Rapport::EcrireTexte(canvas, px(36), px(66), py(y + i), commentaires[static_cast<std::size_t>(i)],
                           ALIGNEMENT_CENTRE);
    DessinerCadreColonnes(canvas, y, kColonnes, 0, 3, lignes, ux, hl, 1);
    y += lignes;
  };
  const auto annee = [](int k) { return std::to_string(AnneeCalendaire(k)); };

  // Last year's treasury, signed: the engine splits it into cash at bank and overdraft.
  bloc(Msg("Rapports_treso_rappel_au3112") + annee(a - 1),
       Stocker(X(BANQUE[e][AnneePrecedente(a)]) - X(Decouvert[e][AnneePrecedente(a)])),
       {Msg("Rapports_treso_voir_bilan_precedent")});
  // The forecast for a 1 January is kept under the year before it: last year's slot holds this
  // year's forecast, and the last block reads slot a for year a + 1.
  bloc(Msg("Rapports_treso_previsionnelle_au11") + annee(a),
       TresoreriePrevisionnelle0101[e][AnneePrecedente(a)], {Msg("Rapports_treso_voir_bilan_precedent")});
  bloc(Msg("Rapports_treso_au11_1") + annee(a), TresorerieAu0101[e][a],
       {Msg("Rapports_treso_au11_1_commentaire_1"), Msg("Rapports_treso_au11_1_commentaire_2"),
        Msg("Rapports_treso_au11_1_commentaire_3")});
  bloc(Msg("Rapports_treso_au3112") + annee(a), TresorerieAu3112[e][a], {});
  bloc(Msg("Rapports_treso_Decouvert_moyen"), DecouvertMoyen[e][a],
       {Msg("Rapports_treso_Decouvert_moyen_commentaire")});
  bloc(Msg("Rapports_treso_previsionnelle_11N+1") + annee(a + 1), TresoreriePrevisionnelle0101[e][a],
       {Msg("Rapports_treso_previsionnelle_11N+1_commentaire_1"),
        Msg("Rapports_treso_previsionnelle_11N+1_commentaire_2"),
        Msg("Rapports_treso_previsionnelle_11N+1_commentaire_3")});
  // One title line plus 1 + 1 + 3 + 1 + 1 + 3 = 10 block lines. Neither this result nor the outer
  // frame follows y, so a change in the number of explanations must be carried to both.
  return y0 + 11;
}

}  // namespace tn
