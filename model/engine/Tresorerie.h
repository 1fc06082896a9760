#pragma once
// The accounts steps that follow a firm's money: loans and interests, retained earnings and
// capital, fixed assets, suppliers and customers, the treasury and the balance sheet.
// For the accounts stage alone (Comptes.cpp), whose unit they join: each runs once in a firm's
// sequence, which the compiler then lays out as one function, without a call a step or working
// out the firm's cells anew in each.

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/EtapesComptes.h"

namespace tn::moteur::comptes {

namespace {

constexpr Etendu unTiers = 1.0L / 3.0L;
constexpr Etendu unDouzieme = 1.0L / 12.0L;

// The loan of year y, or nothing for a year before the first: no repayment is ever drawn from
// year 0.
Etendu EmpruntDeLAnnee(int i, int y) {
  return y >= 1 ? X(EmpruntAnnuel[i][y]) : 0.L;
}

// The truncation of a product whose stored factor f is zero is 0 whatever the other factors: zero
// times a finite factor is a zero, times an infinite or NaN one NaN, and the truncation gives 0 for
// both. Most firms place nothing, owe nothing and are given no payment delay: their products skip
// the truncation.
template <class Produit>
float TronquerProduit(float f, Produit&& produit) {
  return f == 0 ? 0.0f : Tronquer(produit());
}

// Every loan is repaid in three equal yearly instalments, the first in the year it is taken; a
// full year of interest is due on all that is borrowed at the start of the year, the new loan
// included.
void EmpruntsEtInterets(int i, int a) {
  EmpruntTotal[i][a] = Stocker(X(EmpruntTotal[i][a - 1]) + X(EmpruntAnnuel[i][a]));
  InteretsSurEmprunt[i][a] =
      TronquerProduit(EmpruntTotal[i][a], [&] { return X(EmpruntTotal[i][a]) * X(TAUXDINTERET); });
  const Etendu remboursement =
      (EmpruntDeLAnnee(i, a) + EmpruntDeLAnnee(i, a - 1) + EmpruntDeLAnnee(i, a - 2)) * unTiers;
  EmpruntTotal[i][a] = Tronquer(X(EmpruntTotal[i][a]) - remboursement);
  if (EmpruntTotal[i][a] < 0.f) EmpruntTotal[i][a] = 0.f;
}

// A placement earns half the loan rate.
void InteretsPlacement(int i, int a) {
  InteretsSurPlacement[i][a] = TronquerProduit(
      PlacementTresorerie[i][a], [&] { return X(PlacementTresorerie[i][a]) * X(TAUXDINTERET) * 0.5; });
}

void ReportANouveau(int i, int a) {
  REPORT[i][a] = Stocker(X(REPORT[i][a - 1]) + X(RESULTAT[i][a - 1]) - X(DividendeVerse[i][a]));
}

// The share capital stays the initial capital throughout the game.
void CapitalSocial(int i, int a) {
  if (a == 1) CAPITAL[i][0] = CAPITAL_INITIAL;
  CAPITAL[i][a] = CAPITAL[i][a - 1];
}

// Book value of the park: a machine of age 4 is worth nothing, one of age 5 has left the park.
void Immobilisations(int i, int a) {
  IMMO[i][a] = 0.f;
  for (int k = 0; k <= 4; ++k) {
    Cumuler(IMMO[i][a], X(MACHINESCLASSIQUESDAGENU[i][a][k]) * X(CoefValeurMachinesParAge[k]) * X(PRIXSIM));
    Cumuler(IMMO[i][a], X(MACHINESMODERNESDAGENU[i][a][k]) * X(CoefValeurMachinesParAge[k]) * X(PRIXSOP));
  }
}

// A delay of d months leaves d twelfths of the year's raw material unpaid and of its sales
// uncollected; every other charge and income is settled within the year.
void DettesFournisseursCreancesClients(int i, int a) {
  DetteFournisseurs[i][a] = TronquerProduit(DelaiPaiementFournisseurs[a], [&] {
    return unDouzieme * X(DelaiPaiementFournisseurs[a]) * X(ACHATS[i][a]);
  });
  CreanceClients[i][a] = TronquerProduit(
      DelaiPaiementClients[a], [&] { return unDouzieme * X(DelaiPaiementClients[a]) * X(VENTES[i][a]); });
}

// At the start of the year the previous year's tax and interests are paid, the amount placed
// leaves for the year, the new loan arrives, research and machines are paid and machine sales
// cashed. The first year starts from the share capital. It cashes its machine sales too: the
// result of that year counts their proceeds, and leaving the cash out would put the balance
// sheet off by that amount in every later year.
void TresorerieDebutAnnee(int i, int a) {
  if (a == 1) {
    TresorerieAu0101[i][a] = Tronquer(X(CAPITAL[i][0]) - X(PlacementTresorerie[i][a]) +
                                      X(EmpruntAnnuel[i][a]) - X(RD[i][a]) - X(ACHAT_CLA[i][a]) * X(PRIXSIM) -
                                      X(ACHAT_MOD[i][a]) * X(PRIXSOP) + X(VenteDeMachines[i][a]));
  } else {
    TresorerieAu0101[i][a] =
        Tronquer(X(TresorerieAu3112[i][a - 1]) - X(PlacementTresorerie[i][a]) + X(EmpruntAnnuel[i][a]) -
                 X(DETTEFISCALE[i][a - 1]) - X(InteretsSurDecouvert[i][a - 1]) -
                 X(InteretsSurEmprunt[i][a - 1]) - X(RD[i][a]) - X(ACHAT_MOD[i][a]) * X(PRIXSOP) -
                 X(ACHAT_CLA[i][a]) * X(PRIXSIM) + X(VenteDeMachines[i][a]));
  }
}

void RemboursementsEmprunts(int i, int a) {
  RemboursementEmprunt[i][a] = Stocker(unTiers * X(EmpruntAnnuel[i][a]));
  if (a > 1) Cumuler(RemboursementEmprunt[i][a], unTiers * X(EmpruntAnnuel[i][a - 1]));
  if (a > 2) Cumuler(RemboursementEmprunt[i][a], unTiers * X(EmpruntAnnuel[i][a - 2]));
}

// The amount placed comes back at the end of the year with its interest; changes of the
// exceptional resources are cash received or paid back; the year's tax and interests wait for
// the next year.
void TresorerieFinAnnee(int i, int a) {
  const auto& charge = CHARGEEXCEPTIONNELLEMONTANT[i][a];
  const auto& produit = PRODUITEXCEPTIONNELMONTANT[i][a];
  TresorerieAu3112[i][a] = Stocker(
      X(TresorerieAu0101[i][a]) + X(VENTES[i][a]) + X(CreanceClients[i][a - 1]) - X(CreanceClients[i][a]) +
      X(ProduitSsTraitance[i][a]) - X(ChargeSsTraitance[i][a]) - X(ACHATS[i][a]) -
      X(DetteFournisseurs[i][a - 1]) + X(DetteFournisseurs[i][a]) - X(COUTDESTOCKAGE[i][a]) - X(PUBL[i][a]) -
      X(COUTADM[i][a]) - X(COUTQL[i][a]) - X(ChargeEtudes[i][a]) - X(CHARGESSALARIALES[i][a]) +
      X(InteretsSurPlacement[i][a]) - X(charge[0]) - X(charge[1]) - X(charge[2]) + X(produit[0]) +
      X(produit[1]) + X(produit[2]) - X(DividendeVerse[i][a]) +
      X(RessourceExceptionnellePropreMontant[i][a]) - X(RessourceExceptionnellePropreMontant[i][a - 1]) +
      X(RessourceExceptionnelleDetteMontant[i][a]) - X(RessourceExceptionnelleDetteMontant[i][a - 1]) -
      X(RemboursementEmprunt[i][a]) + X(PlacementTresorerie[i][a]));
  TresorerieAu3112[i][a] = TronquerStocke(TresorerieAu3112[i][a]);

  if (TresorerieAu3112[i][a] >= 0.f) {
    BANQUE[i][a] = TresorerieAu3112[i][a];
    Decouvert[i][a] = 0.f;
  } else {
    Decouvert[i][a] = -TresorerieAu3112[i][a];
    BANQUE[i][a] = 0.f;
  }
}

// The treasury is taken to move in a straight line from 1 January to 31 December; the mean
// overdraft is the area of the part below zero over the year.
void DecouvertMoyenAnnee(int i, int a) {
  const Etendu d = X(TresorerieAu0101[i][a]);
  const Etendu f = X(TresorerieAu3112[i][a]);
  Etendu moyen = 0.L;
  if (d < 0.L && f < 0.L) {
    moyen = -(d + f) * 0.5;
  } else if (d < 0.L) {
    moyen = d * 0.5 * d / (f - d);
  } else if (f < 0.L) {
    moyen = f * 0.5 * f / (d - f);
  }
  const float stocke = Stocker(moyen);
  DecouvertMoyen[i][a] = stocke == 0 ? 0.0f : TronquerStocke(stocke);  // without overdraft, 0 already
}

// An overdraft costs twice the loan rate, on the year-end overdraft under the simplified rule.
void InteretsDecouvert(int i, int a) {
  const float base = calculInteretsSimplifies != 0 ? Decouvert[i][a] : DecouvertMoyen[i][a];
  InteretsSurDecouvert[i][a] = TronquerProduit(base, [&] { return X(base) * X(TAUXDINTERET) * 2.0; });
}

// The treasury the next year starts from, before its own decisions.
void TresorerieAnneeSuivante(int i, int a) {
  TresoreriePrevisionnelle0101[i][a] = Stocker(X(TresorerieAu3112[i][a]) - X(DETTEFISCALE[i][a]) -
                                               X(InteretsSurDecouvert[i][a]) - X(InteretsSurEmprunt[i][a]));
}

void DettesCapacitesFinancement(int i, int a) {
  TotalDettes[i][a] =
      Stocker(X(Decouvert[i][a]) + X(EmpruntTotal[i][a]) + X(RessourceExceptionnelleDetteMontant[i][a]) +
              X(DETTEFISCALE[i][a]) + X(DetteFournisseurs[i][a]) + X(InteretsSurDecouvert[i][a]) +
              X(InteretsSurEmprunt[i][a]));
  CAPITPRO[i][a] = Stocker(X(CAPITAL[i][a]) + X(RESULTAT[i][a]) + X(REPORT[i][a]) +
                           X(RessourceExceptionnellePropreMontant[i][a]));

  const Etendu dettes = X(TotalDettes[i][a]);
  const Etendu propres = X(CAPITPRO[i][a]);
  const Etendu banque = X(BANQUE[i][a]);

  EmpruntMax[i][a] = dettes <= propres ? Stocker(propres - dettes) : 0.f;
  EmpruntMax[i][a] = TronquerStocke(EmpruntMax[i][a]);

  CAPFISUPERRAISONNABLE[i][a] = dettes <= banque ? Stocker(banque - dettes) : 0.f;
  CAPFIRAISONNABLE[i][a] = dettes - banque <= propres ? Stocker(propres - dettes + banque) : 0.f;
  CAPFIMAX[i][a] = dettes - banque <= 2.0 * propres ? Stocker(2.0 * propres - dettes + banque) : 0.f;
  for (float* capacite : {&CAPFISUPERRAISONNABLE[i][a], &CAPFIRAISONNABLE[i][a], &CAPFIMAX[i][a]})
    if (*capacite < 0.f) *capacite = 0.f;
}

void TotalDeLActif(int i, int a) {
  TotalActif[i][a] = Stocker(X(IMMO[i][a]) + X(STOCKS[i][a]) + X(BANQUE[i][a]) + X(CreanceClients[i][a]));
}

void BesoinFondsRoulement(int i, int a) {
  BFR[i][a] = Stocker(X(STOCKS[i][a]) - X(DetteFournisseurs[i][a]) + X(CreanceClients[i][a]));
}

}  // namespace

}  // namespace tn::moteur::comptes
