/*
 * Works out the balances of the year and draws them as a titled table of two columns. The
 * calculation starts from the net result and climbs back up, adding at each step what was deducted
 * below it, while turnover is summed on its own. The drawing secures its page room first, then
 * lists the balances from turnover down to net result.
 */
#include "reports/SoldesIntermediaires.h"

#include <string>

#include "model/GameData.h"
#include "services/Messages.h"
#include "services/Toolbox.h"

namespace tn {

SoldesIntermediaires CalculerSoldesIntermediaires(int e) {
  const int a = AnneeCourante;
  SoldesIntermediaires s;
  s.RN = RESULTAT[e][a];
  // Charges are added back and income is taken off. A net result of 100 with interest of 5,
  // machines worth 20 sold for 30, tax of 40, exceptional charges of 10 and exceptional income of
  // 15 gives 130.
  Etendu rex = X(RESULTAT[e][a]) + X(InteretsSurDecouvert[e][a]) + X(ValeurDesMachinesVendues[e][a]) -
               X(VenteDeMachines[e][a]) + X(IMPO[e][a]);
  for (float charge : CHARGEEXCEPTIONNELLEMONTANT[e][a]) rex += X(charge);
  for (float produit : PRODUITEXCEPTIONNELMONTANT[e][a]) rex -= X(produit);
  s.REX = Stocker(rex);
  s.EBE = Stocker(X(s.REX) + X(AMORTISSEMENT[e][a]));
  s.VA = Stocker(X(s.EBE) + X(CHARGESSALARIALES[e][a]));
  s.CA = Stocker(X(VENTES[e][a]) + X(ProduitSsTraitance[e][a]));
  return s;
}

float DessinerSIG(Rapport& rapport, Canvas& canvas, float uniteX, float hauteurLigne, float y,
                  bool imprimante, int e, float* hautCadre, bool continu) {
  const int ux = TronquerEntier(X(uniteX));
  const int hl = TronquerEntier(X(hauteurLigne));
  const auto px = [&](float colonne) { return Pixel(colonne, uniteX); };
  const auto py = [&](float ligne) { return Pixel(ligne, hauteurLigne); };

  // Must come before anything is drawn, since it can change the line to start from.
  y = rapport.SautDePage(7, canvas, y, imprimante, hautCadre, hl, ux, continu);
  canvas.police.style |= STYLE_GRAS;
  Rapport::EcrireTexte(canvas, px(1), px(65), py(y), Msg("Rapports_RAPPORT_SIG"), ALIGNEMENT_CENTRE);
  canvas.police.style = STYLE_AUCUN;
  y += 1;

  // The frames are placed while y is still the first row; each call to ligne moves it.
  DessinerRectangle(canvas, px(1), py(y), px(66), py(y + 5), 2, BROSSE_VIDE, COULEUR_BLANC);
  DessinerCadre(canvas, px(1), py(y), px(33), py(y + 5));
  DessinerCadre(canvas, px(33), py(y), px(66), py(y + 5));

  const SoldesIntermediaires s = CalculerSoldesIntermediaires(e);
  const auto ligne = [&](const std::string& libelle, float montant) {
    canvas.SortieTexte(px(2), py(y), libelle);
    Rapport::EcrireTexte(canvas, px(34), px(65), py(y), FormaterValeur(rapport.VersMonnaie(montant), 0),
                         ALIGNEMENT_DROITE);
    y += 1;
  };
  ligne(Msg("Rapports_SIG_CA"), s.CA);
  ligne(Msg("Rapports_SIG_VA"), s.VA);
  ligne(Msg("Rapports_SIG_EBE"), s.EBE);
  ligne(Msg("Rapports_SIG_RES_EXPLOITATION"), s.REX);
  ligne(Msg("Rapports_SIG_RES_NET"), s.RN);
  return y;
}

}  // namespace tn
