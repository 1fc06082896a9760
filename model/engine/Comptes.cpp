// The accounts stage: its order, and each firm's charges, income statement and tax.

#include "model/Arithmetic.h"
#include "model/GameData.h"
#include "model/engine/Etapes.h"
#include "model/engine/EtapesComptes.h"
#include "model/engine/Parties.h"
#include "model/engine/Tresorerie.h"

namespace tn::moteur {

namespace comptes {

namespace {
namespace TN_FICHIER {

void VariationDeStockTotale(int i, int a) {
  VARIATIONDESTOCKTOTALE[i][a] =
      Stocker(X(VARIATIONDESTOCKDEA[i][a]) + X(VARIATIONDESTOCKDEB[i][a]) + X(VARIATIONDESTOCKDEC[i][a]));
}

// Raw material consumed by the quantities actually produced, not those ordered.
void AchatsMatieres(int i, int a) {
  ACHATS[i][a] =
      Stocker(X(MATIEREPREMIERECONSOMMEEPARLOTDEA) * X(PRIXMATIEREPREMIERE) * X(QuantiteProduiteA[i][a]) +
              X(MATIEREPREMIERECONSOMMEEPARLOTDEB) * X(PRIXMATIEREPREMIERE) * X(QuantiteProduiteB[i][a]) +
              X(MATIEREPREMIERECONSOMMEEPARLOTDEC) * X(PRIXMATIEREPREMIERE) * X(QuantiteProduiteC[i][a]));
}

// What firm i really bought after the settlement, from every firm and from the animator (the last
// seller index), at the price of each line.
void ChargeSousTraitance(int i, int a) {
  ChargeSsTraitance[i][a] = 0.f;
  AvecDernierePartie(NombreEntreprises, [&](auto dernier) {
    for (int j = 0; j <= dernier; ++j) {
      if (AchatSsTraitACalcule[i][j][a] > 0.f)
        Cumuler(ChargeSsTraitance[i][a], X(AchatSsTraitACalcule[i][j][a]) * X(PrixSsTraitA[i][j][a]));
      if (AchatSsTraitBCalcule[i][j][a] > 0.f)
        Cumuler(ChargeSsTraitance[i][a], X(AchatSsTraitBCalcule[i][j][a]) * X(PrixSsTraitB[i][j][a]));
      if (AchatSsTraitCCalcule[i][j][a] > 0.f)
        Cumuler(ChargeSsTraitance[i][a], X(AchatSsTraitCCalcule[i][j][a]) * X(PrixSsTraitC[i][j][a]));
    }
  });
}

void CoutStockage(int i, int a) {
  COUTDESTOCKAGE[i][a] = Stocker(X(STOCKS[i][a]) * X(COEFCOUTDESTOCKAGE));
}

void ChargeCommunication(int i, int a) {
  PUBL[i][a] = Stocker(X(PBA[i][a]) + X(PBB[i][a]) + X(PBC[i][a]));
}

// A product pays its production cost only when produced and its distribution cost only when
// offered at a price; the general administration cost is due only when some fixed cost is.
void CoutsFixes(int i, int a) {
  COUTADM[i][a] = 0.f;
  COUTFIXEPROD[i][a] = 0.f;
  COUTFIXEDISTRIB[i][a] = 0.f;
  COUTADMINISTRATIFGENERAL[i][a] = 0.f;

  struct Produit {
    float quantite, prix, fixeProd, fixeDistrib;
  };
  const Produit produits[] = {
      {QuantiteProduiteA[i][a], PVA[i][a], CFixeProdA, CFixeDistribA},
      {QuantiteProduiteB[i][a], PVB[i][a], CFixeProdB, CFixeDistribB},
      {QuantiteProduiteC[i][a], PVC[i][a], CFixeProdC, CFixeDistribC},
  };
  for (const Produit& p : produits) {
    if (p.quantite > 0.f) Cumuler(COUTFIXEPROD[i][a], X(p.fixeProd));
    if (p.prix > 0.f) Cumuler(COUTFIXEDISTRIB[i][a], X(p.fixeDistrib));
  }

  COUTADM[i][a] = Stocker(X(COUTFIXEDISTRIB[i][a]) + X(COUTFIXEPROD[i][a]));
  if (COUTADM[i][a] > 0.f) {
    COUTADMINISTRATIFGENERAL[i][a] = CFixeAdministration;
    Cumuler(COUTADM[i][a], X(COUTADMINISTRATIFGENERAL[i][a]));
  }
}

void ChargeQualite(int i, int a) {
  COUTQL[i][a] = Stocker(X(QLA[i][a]) + X(QLB[i][a]) + X(QLC[i][a]));
}

// Each study order is 1 when the study is bought.
void ChargeEtudesMarche(int i, int a) {
  ChargeEtudes[i][a] = Stocker((X(ETUDE_MOTIVATION[i][a]) + X(ETUDE_VENTE[i][a])) * X(PrixEtude));
}

// One fifth of the purchase price of every machine in the park, whatever its age.
void Amortissements(int i, int a) {
  constexpr Etendu unCinquieme = 0.2L;
  AMORTISSEMENT[i][a] = Stocker(unCinquieme * X(PRIXSIM) * X(PARCMACHINECLASSIQUE[i][a]) +
                                unCinquieme * X(PRIXSOP) * X(PARCMACHINEMODERNE[i][a]));
}

// A worker laid off costs PrimeDeLicenciement monthly wages at last year's wage.
void ChargesSalariales(int i, int a) {
  CHARGESSALARIALES[i][a] = Stocker(X(PrimeDeLicenciement) * X(LIC[i][a]) * X(SAL[i][a - 1]) +
                                    (X(MasseSalarialeOuvriers[i][a]) + X(PrimeAnnuelleTotale[i][a])));
}

// The result before tax, still without the overdraft interest: that interest depends on the
// year-end treasury, which needs the dividend and the other cash flows first.
void ResultatAvantDecouvert(int i, int a) {
  const auto& charge = CHARGEEXCEPTIONNELLEMONTANT[i][a];
  const auto& produit = PRODUITEXCEPTIONNELMONTANT[i][a];
  RESULTATAVANTIS[i][a] = Stocker(
      X(VENTES[i][a]) + X(ProduitSsTraitance[i][a]) + X(VARIATIONDESTOCKTOTALE[i][a]) - X(ACHATS[i][a]) -
      X(ChargeSsTraitance[i][a]) - X(COUTDESTOCKAGE[i][a]) - X(DEPRECIATIONSTOC[i][a]) - X(PUBL[i][a]) -
      X(COUTADM[i][a]) - X(COUTQL[i][a]) - X(RD[i][a]) - X(ChargeEtudes[i][a]) - X(AMORTISSEMENT[i][a]) -
      X(CHARGESSALARIALES[i][a]) - X(InteretsSurEmprunt[i][a]) + X(InteretsSurPlacement[i][a]) -
      X(ValeurDesMachinesVendues[i][a]) + X(VenteDeMachines[i][a]) - X(charge[0]) - X(charge[1]) -
      X(charge[2]) + X(produit[0]) + X(produit[1]) + X(produit[2]));
}

// A loss before tax is offset against the next year's profit only; what that year does not
// absorb is lost. The tax is paid at the start of the next year.
void ResultatImpot(int i, int a) {
  RESULTATAVANTIS[i][a] = Stocker(X(RESULTATAVANTIS[i][a]) - X(InteretsSurDecouvert[i][a]));

  const float resultat = RESULTATAVANTIS[i][a];
  const float precedent = RESULTATAVANTIS[i][a - 1];
  if (resultat <= 0.f) {
    IMPO[i][a] = 0.f;
  } else if (precedent >= 0.f) {
    IMPO[i][a] = Tronquer(X(resultat) * X(TAUXDIMPOT));
  } else {
    const Etendu base = X(resultat) + X(precedent);
    IMPO[i][a] = base < 0.L ? 0.f : Tronquer(base * X(TAUXDIMPOT));
  }

  RESULTAT[i][a] = Stocker(X(RESULTATAVANTIS[i][a]) - X(IMPO[i][a]));
  DETTEFISCALE[i][a] = IMPO[i][a];
}

// The three groupings of the income statement: with them, sales + sub-contracting income + cost
// of the production sold + other income - other charges - interests give the result before tax.
void RegroupementsCompteResultat(int i, int a) {
  float charges = 0.f;
  float produits = 0.f;
  for (int k = 0; k < NB_EXCEPTIONNELS; ++k)
    charges = Stocker(X(charges) + X(CHARGEEXCEPTIONNELLEMONTANT[i][a][k]));
  for (int k = 0; k < NB_EXCEPTIONNELS; ++k)
    produits = Stocker(X(produits) + X(PRODUITEXCEPTIONNELMONTANT[i][a][k]));

  TotalAutresProduits[i][a] = Stocker(X(produits) + X(VenteDeMachines[i][a]));
  TotalAutresCharges[i][a] = Stocker(
      X(PUBL[i][a]) + X(COUTFIXEDISTRIB[i][a]) + X(COUTADMINISTRATIFGENERAL[i][a]) + X(ChargeEtudes[i][a]) +
      X(RD[i][a]) + X(charges) + X(ValeurDesMachinesVendues[i][a]) + X(DEPRECIATIONSTOC[i][a]));
  // The production costs are summed and negated first, then the three stock changes are added.
  CoutProductionVendue[i][a] = Stocker(
      -(X(ACHATS[i][a]) + X(ChargeSsTraitance[i][a]) + X(COUTFIXEPROD[i][a]) + X(CHARGESSALARIALES[i][a]) +
        X(AMORTISSEMENT[i][a]) + X(COUTQL[i][a]) + X(COUTDESTOCKAGE[i][a])) +
      X(VARIATIONDESTOCKDEA[i][a]) + X(VARIATIONDESTOCKDEB[i][a]) + X(VARIATIONDESTOCKDEC[i][a]));
}

// Within one firm the order is binding: each step reads what the steps before it stored.
void SequenceComptes(int i, int a) {
  VariationDeStockTotale(i, a);
  AchatsMatieres(i, a);
  ChargeSousTraitance(i, a);
  CoutStockage(i, a);
  ChargeCommunication(i, a);
  CoutsFixes(i, a);
  ChargeQualite(i, a);
  ChargeEtudesMarche(i, a);
  Amortissements(i, a);
  ChargesSalariales(i, a);
  EmpruntsEtInterets(i, a);
  InteretsPlacement(i, a);
  ResultatAvantDecouvert(i, a);
  VerserDividende(i, a);
  ReportANouveau(i, a);
  CapitalSocial(i, a);
  Immobilisations(i, a);
  DettesFournisseursCreancesClients(i, a);
  TresorerieDebutAnnee(i, a);
  RemboursementsEmprunts(i, a);
  TresorerieFinAnnee(i, a);
  DecouvertMoyenAnnee(i, a);
  InteretsDecouvert(i, a);
  ResultatImpot(i, a);
  DividendeAttendu(i, a);
  TresorerieAnneeSuivante(i, a);
  DettesCapacitesFinancement(i, a);
  RegroupementsCompteResultat(i, a);
  ChiffreAffairesCumule(i, a);
  TotalDeLActif(i, a);
}

}  // namespace TN_FICHIER
}  // namespace

}  // namespace comptes

// Market totals first, then each firm's accounts, then what compares the firms with each other.
void Comptes() {
  using namespace comptes;
  const int a = AnneeCourante;

  TotauxVentesMarche(a);
  for (int i = 0; i < NombreEntreprises; ++i) TN_FICHIER::SequenceComptes(i, a);
  ResultatMoyenMarche(a);
  for (int i = 0; i < NombreEntreprises; ++i) {
    RatiosEntreprise(i, a);
    SatisfactionActionnaires(i, a);
  }
  for (int i = 0; i < NombreEntreprises; ++i) BesoinFondsRoulement(i, a);
  ValiditePrevisions(a);
  RendementMaximum(a);
  PartsMarchePourcentage(a);
  DemandeAnneeSuivante(a);
}

}  // namespace tn::moteur
