#pragma once
// Writes by hand, for one firm and year, what the stages before the accounts would have left in
// the game data (machine park, production, stocks, sales, workforce costs, sub-contracting) plus
// the year's decisions, so that the accounts stage can be driven alone year after year.

#include <algorithm>

#include "model/Arithmetic.h"
#include "model/CopiePartie.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"
#include "tests/support/GameFixture.h"

namespace tn::test {

struct AnneeFirme {
  float produit[3] = {};  // units produced of A, B, C
  float vendu[3] = {};    // units the firm would sell, capped by what it has
  float prix[3] = {};
  bool detruireB = false;  // destruction of the stock of B at the end of the year
  float achatCla = 0, achatMod = 0, venteCla = 0, venteMod = 0;
  float licencies = 0, salaire = 0, masseSalariale = 0, primeTotale = 0;
  float pub[3] = {}, qualite[3] = {};
  float rd = 0, emprunt = 0, placement = 0;
  float etudeVente = 0, etudeMotivation = 0;
  float chargeExceptionnelle = 0, produitExceptionnel = 0;
  float ressourcePropre = 0, ressourceDette = 0;  // amounts outstanding at the end of the year
  float dividende = 0;  // decided on the order sheet: paid only when the firms decide their dividends
  int vendeurSousTraitance = -1;  // seller of a sub-contracting purchase of A, the animator included
  float quantiteSousTraitance = 0, prixSousTraitance = 0;
};

namespace detail {

// The park ages by a year, takes in the purchases and sells the oldest machines first, at their
// remaining book value, each age's amount cut to a whole number.
inline void PoserMachines(MachinesParAge& parAge, TableauEntrepriseAnnee& parc, float achat, float vente,
                          float prix, int i, int a) {
  for (int k = 5; k >= 1; --k) parAge[i][a][k] = parAge[i][a - 1][k - 1];
  parAge[i][a][0] = achat;
  float reste = vente;
  for (int k = 4; k >= 0 && reste > 0; --k) {
    const float vendues = std::min(parAge[i][a][k], reste);
    parAge[i][a][k] -= vendues;
    reste -= vendues;
    ValeurDesMachinesVendues[i][a] += Tronquer(X(vendues) * X(prix) * X(static_cast<float>(5 - k)) * 0.2L);
  }
  parc[i][a] = 0;
  for (int k = 0; k <= 4; ++k) parc[i][a] += parAge[i][a][k];
}

}  // namespace detail

// Decisions and earlier-stage results of firm i for year a; call for every firm of the year, then
// PoserProduitsSousTraitance(a).
inline void PoserAnnee(int i, int a, const AnneeFirme& e) {
  ValeurDesMachinesVendues[i][a] = 0;
  detail::PoserMachines(MACHINESCLASSIQUESDAGENU, PARCMACHINECLASSIQUE, e.achatCla, e.venteCla, PRIXSIM, i,
                        a);
  detail::PoserMachines(MACHINESMODERNESDAGENU, PARCMACHINEMODERNE, e.achatMod, e.venteMod, PRIXSOP, i, a);
  ACHAT_CLA[i][a] = e.achatCla;
  ACHAT_MOD[i][a] = e.achatMod;
  VENTE_CLA[i][a] = e.venteCla;
  VENTE_MOD[i][a] = e.venteMod;
  VenteDeMachines[i][a] = Stocker(X(ValeurDesMachinesVendues[i][a]) * X(RATIODEREVENTE));

  TableauEntrepriseAnnee* const produites[] = {&QuantiteProduiteA, &QuantiteProduiteB, &QuantiteProduiteC};
  TableauEntrepriseAnnee* const stocks[] = {&STA, &STB, &STC};
  TableauEntrepriseAnnee* const ventes[] = {&VentesReellesA, &VentesReellesB, &VentesReellesC};
  TableauEntrepriseAnnee* const variations[] = {&VARIATIONDESTOCKDEA, &VARIATIONDESTOCKDEB,
                                                &VARIATIONDESTOCKDEC};
  TableauEntrepriseAnnee* const chiffres[] = {&ChiffreDaffaireProduitA, &ChiffreDaffaireProduitB,
                                              &ChiffreDaffaireProduitC};
  TableauEntrepriseAnnee* const depreciations[] = {&DEPRECIATIONSTOCKA, &DEPRECIATIONSTOCKB,
                                                   &DEPRECIATIONSTOCKC};
  TableauEntrepriseAnnee* const prix[] = {&PVA, &PVB, &PVC};
  TableauEntrepriseAnnee* const pub[] = {&PBA, &PBB, &PBC};
  TableauEntrepriseAnnee* const qualite[] = {&QLA, &QLB, &QLC};
  const float valeurs[] = {VALSTOCKAGEA, VALSTOCKAGEB, VALSTOCKAGEC};

  STOCKS[i][a] = 0;
  DEPRECIATIONSTOC[i][a] = 0;
  VENTES[i][a] = 0;
  for (int p = 0; p < 3; ++p) {
    const float disponible = (*stocks[p])[i][a - 1] + e.produit[p];
    const float vendu = std::min(e.vendu[p], disponible);
    (*produites[p])[i][a] = e.produit[p];
    (*ventes[p])[i][a] = vendu;
    (*stocks[p])[i][a] = disponible - vendu;
    (*variations[p])[i][a] = ((*stocks[p])[i][a] - (*stocks[p])[i][a - 1]) * valeurs[p];
    (*depreciations[p])[i][a] = 0;
    if (p == 1 && e.detruireB) {
      (*depreciations[p])[i][a] = (*stocks[p])[i][a] * valeurs[p];
      (*stocks[p])[i][a] = 0;
    }
    DEPRECIATIONSTOC[i][a] += (*depreciations[p])[i][a];
    STOCKS[i][a] += (*stocks[p])[i][a] * valeurs[p];
    (*chiffres[p])[i][a] = vendu * e.prix[p];
    VENTES[i][a] += (*chiffres[p])[i][a];
    (*prix[p])[i][a] = e.prix[p];
    (*pub[p])[i][a] = e.pub[p];
    (*qualite[p])[i][a] = e.qualite[p];
  }
  LIQUIDER_B[i][a] = e.detruireB ? 1.f : 0.f;

  LIC[i][a] = e.licencies;
  SAL[i][a] = e.salaire;
  MasseSalarialeOuvriers[i][a] = e.masseSalariale;
  PrimeAnnuelleTotale[i][a] = e.primeTotale;

  RD[i][a] = e.rd;
  EmpruntAnnuel[i][a] = e.emprunt;
  PlacementTresorerie[i][a] = e.placement;
  ETUDE_VENTE[i][a] = e.etudeVente;
  ETUDE_MOTIVATION[i][a] = e.etudeMotivation;
  CHARGEEXCEPTIONNELLEMONTANT[i][a][1] = e.chargeExceptionnelle;
  PRODUITEXCEPTIONNELMONTANT[i][a][2] = e.produitExceptionnel;
  RessourceExceptionnellePropreMontant[i][a] = e.ressourcePropre;
  RessourceExceptionnelleDetteMontant[i][a] = e.ressourceDette;
  DividendeSaisi[i][a] = e.dividende;

  for (int s = 0; s <= NombreEntreprises; ++s) {
    AchatSsTraitACalcule[i][s][a] = 0;
    PrixSsTraitA[i][s][a] = 0;
  }
  if (e.vendeurSousTraitance >= 0) {
    AchatSsTraitACalcule[i][e.vendeurSousTraitance][a] = e.quantiteSousTraitance;
    PrixSsTraitA[i][e.vendeurSousTraitance][a] = e.prixSousTraitance;
  }
}

// Income of each seller from the sub-contracting purchases of year a, and the turnover.
inline void PoserProduitsSousTraitance(int a) {
  for (int s = 0; s < NombreEntreprises; ++s) {
    ProduitSsTraitance[s][a] = 0;
    for (int b = 0; b < NombreEntreprises; ++b)
      ProduitSsTraitance[s][a] += AchatSsTraitACalcule[b][s][a] * PrixSsTraitA[b][s][a];
    CA[s][a] = VENTES[s][a] + ProduitSsTraitance[s][a];
  }
}

// The result tables, to show that recomputing a year changes nothing.
inline bool Resultat(Famille famille) {
  return famille == Famille::ResultatReinit || famille == Famille::ResultatConserve;
}

// A game of two firms, every parameter at zero unless a test sets it; the accounts stage is run
// alone for one year at a time.
class ComptesTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    NombreEntreprises = 2;
    NombreAnnees = 10;
  }
  static void Calculer(int a) {
    AnneeCourante = a;
    moteur::Comptes();
  }
};

}  // namespace tn::test
