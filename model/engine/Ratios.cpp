// The accounts steps that give the market totals, the ratios and the market indicators.

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/EtapesComptes.h"

namespace tn::moteur::comptes {

namespace {
namespace TN_FICHIER {

// The tables of one product, so that A, B and C run through the same lines.
struct Produit {
  TableauEntrepriseAnnee& chiffre;
  TableauEntrepriseAnnee& ventes;
  SerieAnnuelle& ventesTotales;
  SerieAnnuelle& ventesTotalesValeur;
  TableauEntrepriseAnnee& budgetPub;
  TableauEntrepriseAnnee& partVolume;
  TableauEntrepriseAnnee& partValeur;
  TableauEntrepriseAnnee& pubParUnite;
  TableauEntrepriseAnnee& pourcentValeur;
  TableauEntrepriseAnnee& pourcentVolume;
};

// The references are constants: the table is laid out by the compiler, not built at every call.
constexpr Produit kProduits[] = {
    {ChiffreDaffaireProduitA, VentesReellesA, VentesTotalesReellesA, VENTTOTA, PBA, PartMarcheVolumeA,
     PartMarcheValeurA, PubParUniteVendueA, PartDeMarcheEnValeurProduitA, PartDeMarcheEnVolumeProduitA},
    {ChiffreDaffaireProduitB, VentesReellesB, VentesTotalesReellesB, VENTTOTB, PBB, PartMarcheVolumeB,
     PartMarcheValeurB, PubParUniteVendueB, PartDeMarcheEnValeurProduitB, PartDeMarcheEnVolumeProduitB},
    {ChiffreDaffaireProduitC, VentesReellesC, VentesTotalesReellesC, VENTTOTC, PBC, PartMarcheVolumeC,
     PartMarcheValeurC, PubParUniteVendueC, PartDeMarcheEnValeurProduitC, PartDeMarcheEnVolumeProduitC},
};

// n / d stored, or 0 when the divisor is 0.
float QuotientOuZero(Etendu n, Etendu d) {
  return d != 0.L ? Stocker(n / d) : 0.f;
}

// A profitability: 0 on a nil base, -1 on a negative one, never below -1.
float Rentabilite(Etendu numerateur, Etendu base) {
  float r;
  if (base == 0.L)
    r = 0.f;
  else if (base < 0.L)
    r = -1.f;
  else
    r = Stocker(numerateur / base);
  return r < -1.f ? -1.f : r;
}

}  // namespace TN_FICHIER
}  // namespace

void TotauxVentesMarche(int a) {
  VENTTOTA[a] = 0.f;
  VENTTOTB[a] = 0.f;
  VENTTOTC[a] = 0.f;
  for (int i = 0; i < NombreEntreprises; ++i) {
    VENTTOTA[a] = Stocker(X(VENTTOTA[a]) + X(ChiffreDaffaireProduitA[i][a]));
    VENTTOTB[a] = Stocker(X(VENTTOTB[a]) + X(ChiffreDaffaireProduitB[i][a]));
    VENTTOTC[a] = Stocker(X(VENTTOTC[a]) + X(ChiffreDaffaireProduitC[i][a]));
  }
}

void ChiffreAffairesCumule(int i, int a) {
  CACumule[i][a] = Stocker(X(CACumule[i][a - 1]) + X(CA[i][a]));
}

void RatiosEntreprise(int i, int a) {
  const auto& produits = TN_FICHIER::kProduits;

  for (const TN_FICHIER::Produit& p : produits)
    p.partVolume[i][a] = TN_FICHIER::QuotientOuZero(X(p.ventes[i][a]), X(p.ventesTotales[a]));
  PartMarcheVolumeTotale[i][a] = TN_FICHIER::QuotientOuZero(
      X(VentesReellesA[i][a]) + X(VentesReellesB[i][a]) + X(VentesReellesC[i][a]),
      X(VentesTotalesReellesA[a]) + X(VentesTotalesReellesB[a]) + X(VentesTotalesReellesC[a]));

  for (const TN_FICHIER::Produit& p : produits)
    p.partValeur[i][a] = TN_FICHIER::QuotientOuZero(X(p.chiffre[i][a]), X(p.ventesTotalesValeur[a]));
  PartMarcheValeurTotale[i][a] =
      TN_FICHIER::QuotientOuZero(X(VENTES[i][a]), X(VENTTOTA[a]) + X(VENTTOTB[a]) + X(VENTTOTC[a]));

  for (const TN_FICHIER::Produit& p : produits)
    p.pubParUnite[i][a] = TN_FICHIER::QuotientOuZero(X(p.budgetPub[i][a]), X(p.ventes[i][a]));

  // Indebtedness and autonomy are shown as whole percentages, cut toward zero.
  TotalPassif[i][a] = Stocker(X(CAPITPRO[i][a]) + X(TotalDettes[i][a]));
  if (TotalPassif[i][a] == 0.f) {
    ENDETTEMENTRELATIF[i][a] = 100.f;
    AutonomieFinanciere[i][a] = 0.f;
  } else {
    ENDETTEMENTRELATIF[i][a] = Stocker(X(TotalDettes[i][a]) / X(TotalPassif[i][a]) * 100);
    // Cash that covers every debt leaves the firm fully autonomous.
    AutonomieFinanciere[i][a] =
        TotalDettes[i][a] <= BANQUE[i][a]
            ? 100.f
            : Stocker(100 - (X(TotalDettes[i][a]) - X(BANQUE[i][a])) / X(TotalPassif[i][a]) * 100);
  }
  ENDETTEMENTRELATIF[i][a] = TronquerStocke(ENDETTEMENTRELATIF[i][a]);
  AutonomieFinanciere[i][a] = TronquerStocke(AutonomieFinanciere[i][a]);

  if (VENTES[i][a] == 0.f) {
    StocksSurVentes[i][a] = 100.f;
    StocksSurVentesComplement[i][a] = 0.f;
  } else {
    StocksSurVentes[i][a] = Stocker(X(STOCKS[i][a]) / X(VENTES[i][a]) * 100);
    StocksSurVentesComplement[i][a] = Stocker(100 - X(StocksSurVentes[i][a]));
  }

  // The equity at the start of the year is this year's equity without this year's result.
  const Etendu capitauxDebut = X(CAPITPRO[i][a]) - X(RESULTAT[i][a]);
  RentabiliteFinanciere[i][a] = TN_FICHIER::Rentabilite(X(RESULTAT[i][a]), capitauxDebut);
  RentabiliteEconomique[i][a] =
      TN_FICHIER::Rentabilite(X(RESULTAT[i][a]) + X(InteretsSurDecouvert[i][a]) + X(InteretsSurEmprunt[i][a]),
                              capitauxDebut + X(TotalDettes[i][a]));

  // The margin leaves sub-contracting out: income from it is taken off, charges for it put back.
  TxDeMarge[i][a] = TN_FICHIER::QuotientOuZero(
      X(RESULTAT[i][a]) - X(ProduitSsTraitance[i][a]) + X(ChargeSsTraitance[i][a]), X(VENTES[i][a]));

  ValeurAjoutee[i][a] =
      Stocker(X(RESULTATAVANTIS[i][a]) + X(CHARGESSALARIALES[i][a]) + X(AMORTISSEMENT[i][a]));

  RendementReel[i][a] = TN_FICHIER::QuotientOuZero(
      X(QuantiteProduiteA[i][a]) + X(QuantiteProduiteB[i][a]) + X(QuantiteProduiteC[i][a]),
      X(NOMBREDOUVRIER[i][a]));
}

void RendementMaximum(int a) {
  Rdt_MAX[a] = RendementReel[0][a];
  for (int i = 0; i < NombreEntreprises; ++i)
    if (RendementReel[i][a] > Rdt_MAX[a]) Rdt_MAX[a] = RendementReel[i][a];
}

// The test is on the product's sales value: a positive value means units were sold. The volume
// total is checked as well, so that inconsistent inputs can never divide by zero.
void PartsMarchePourcentage(int a) {
  const auto& produits = TN_FICHIER::kProduits;
  for (int i = 0; i < NombreEntreprises; ++i) {
    for (const TN_FICHIER::Produit& p : produits) {
      if (p.ventesTotalesValeur[a] > 0.f) {
        p.pourcentValeur[i][a] = Stocker(X(p.chiffre[i][a]) / X(p.ventesTotalesValeur[a]) * 100);
        p.pourcentVolume[i][a] =
            p.ventesTotales[a] != 0.f ? Stocker(X(p.ventes[i][a]) / X(p.ventesTotales[a]) * 100) : 0.f;
      } else {
        p.pourcentValeur[i][a] = 0.f;
        p.pourcentVolume[i][a] = 0.f;
      }
    }
  }
}

}  // namespace tn::moteur::comptes
