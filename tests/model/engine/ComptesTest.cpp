// The accounts stage: charges, fixed costs, tax and the income statement, and the two identities
// (income statement, balance sheet) over a whole game driven year by year.

#include <cmath>
#include <vector>

#include "tests/model/engine/ComptesBuilder.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::ComptesTest;

TEST_F(ComptesTest, ChargesResultAndTaxOfAWorkedYear) {
  MATIEREPREMIERECONSOMMEEPARLOTDEA = 2;
  MATIEREPREMIERECONSOMMEEPARLOTDEB = 3;
  MATIEREPREMIERECONSOMMEEPARLOTDEC = 1;
  PRIXMATIEREPREMIERE = 5;
  COEFCOUTDESTOCKAGE = 0.05f;
  PrixEtude = 500;
  PRIXSIM = 1000;
  PRIXSOP = 2000;
  PrimeDeLicenciement = 3;
  TAUXDIMPOT = 0.25f;

  const int i = 1;
  QuantiteProduiteA[i][1] = 100;
  QuantiteProduiteB[i][1] = 10;
  QPA[i][1] = 5000;  // ordered, not produced: the raw material follows production
  // Bought from the animator (the last seller index); a settled quantity of 0 or below adds
  // nothing whatever its price; a purchase by the other firm is not this firm's charge.
  AchatSsTraitACalcule[i][2][1] = 10;
  PrixSsTraitA[i][2][1] = 7;
  AchatSsTraitBCalcule[i][2][1] = 4;
  PrixSsTraitB[i][2][1] = 2.5f;
  PrixSsTraitB[i][0][1] = 99;
  AchatSsTraitCCalcule[i][0][1] = -5;
  PrixSsTraitC[i][0][1] = 3;
  AchatSsTraitACalcule[0][i][1] = 1000;
  PrixSsTraitA[0][i][1] = 1;
  STOCKS[i][1] = 2000;
  PBA[i][1] = 10, PBB[i][1] = 20, PBC[i][1] = 30;
  QLA[i][1] = 1, QLB[i][1] = 2, QLC[i][1] = 3;
  ETUDE_VENTE[i][1] = 1, ETUDE_MOTIVATION[i][1] = 1;
  PARCMACHINECLASSIQUE[i][1] = 3, PARCMACHINEMODERNE[i][1] = 1;
  // Lay-offs in year 1 are paid at the wage of year 0.
  LIC[i][1] = 2, SAL[i][0] = 1500, SAL[i][1] = 9999;
  MasseSalarialeOuvriers[i][1] = 50000, PrimeAnnuelleTotale[i][1] = 2000;
  VENTES[i][1] = 70000;
  RD[i][1] = 500;
  VARIATIONDESTOCKDEA[i][1] = 300, VARIATIONDESTOCKDEB[i][1] = -100, VARIATIONDESTOCKDEC[i][1] = 50;
  DEPRECIATIONSTOC[i][1] = 40;
  CHARGEEXCEPTIONNELLEMONTANT[i][1][0] = 10, CHARGEEXCEPTIONNELLEMONTANT[i][1][2] = 5;
  PRODUITEXCEPTIONNELMONTANT[i][1][1] = 20;
  ValeurDesMachinesVendues[i][1] = 800, VenteDeMachines[i][1] = 600;

  Calculer(1);

  EXPECT_EQ(VARIATIONDESTOCKTOTALE[i][1], 250);
  EXPECT_EQ(ACHATS[i][1], 2 * 5 * 100 + 3 * 5 * 10);
  EXPECT_EQ(ChargeSsTraitance[i][1], 70 + 10);
  EXPECT_EQ(ChargeSsTraitance[0][1], 1000);
  EXPECT_FLOAT_EQ(COUTDESTOCKAGE[i][1], 100);
  EXPECT_EQ(PUBL[i][1], 60);
  EXPECT_EQ(COUTQL[i][1], 6);
  EXPECT_EQ(ChargeEtudes[i][1], 1000);
  EXPECT_FLOAT_EQ(AMORTISSEMENT[i][1], 0.2f * 1000 * 3 + 0.2f * 2000 * 1);
  EXPECT_EQ(CHARGESSALARIALES[i][1], 3 * 2 * 1500 + 50000 + 2000);
  // 70000 + 250 - 1150 - 80 - 100 - 40 - 60 - 6 - 500 - 1000 - 1000 - 61000 - 800 + 600 - 15 + 20
  EXPECT_FLOAT_EQ(RESULTATAVANTIS[i][1], 5119);
  EXPECT_EQ(IMPO[i][1], 1279);  // 1279.75 cut toward zero
  EXPECT_FLOAT_EQ(RESULTAT[i][1], 5119 - 1279);
  EXPECT_EQ(DETTEFISCALE[i][1], 1279);
  EXPECT_EQ(TotalAutresProduits[i][1], 20 + 600);
  EXPECT_FLOAT_EQ(TotalAutresCharges[i][1], 60 + 1000 + 500 + 15 + 800 + 40);
  EXPECT_FLOAT_EQ(CoutProductionVendue[i][1], -(1150 + 80 + 61000 + 1000 + 6 + 100) + 250);
}

TEST_F(ComptesTest, FixedCostsFollowWhatIsProducedAndWhatIsOffered) {
  CFixeProdA = 100, CFixeProdB = 200, CFixeProdC = 400;
  CFixeDistribA = 10, CFixeDistribB = 20, CFixeDistribC = 40;
  CFixeAdministration = 1000;
  struct Cas {
    const char* nom;
    float quantite[3], prix[3];
    float prod, distrib, general;
  };
  const Cas cas[] = {
      {"idle firm", {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {"A sold from stock", {0, 0, 0}, {5, 0, 0}, 0, 10, 1000},
      {"B produced, not offered", {0, 7, 0}, {0, 0, 0}, 200, 0, 1000},
      {"all produced and offered", {1, 1, 1}, {1, 1, 1}, 700, 70, 1000},
      {"negative quantity and price count as none", {-1, 0, 0}, {-1, 0, 0}, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QuantiteProduiteA[0][1] = c.quantite[0], QuantiteProduiteB[0][1] = c.quantite[1];
    QuantiteProduiteC[0][1] = c.quantite[2];
    PVA[0][1] = c.prix[0], PVB[0][1] = c.prix[1], PVC[0][1] = c.prix[2];
    Calculer(1);
    EXPECT_EQ(COUTFIXEPROD[0][1], c.prod);
    EXPECT_EQ(COUTFIXEDISTRIB[0][1], c.distrib);
    EXPECT_EQ(COUTADMINISTRATIFGENERAL[0][1], c.general);
    EXPECT_EQ(COUTADM[0][1], c.prod + c.distrib + c.general);
  }
}

TEST_F(ComptesTest, TaxOffsetsALossAgainstTheNextYearOnly) {
  TAUXDIMPOT = 0.1f;
  struct Cas {
    std::vector<float> resultats;  // result before tax, year 1 on
    std::vector<float> impots;
  };
  const Cas cas[] = {
      {{99}, {9}},
      {{0}, {0}},
      {{-100, 60, 80}, {0, 0, 8}},  // the loss is not offset twice
      {{-100, 150}, {0, 5}},
      {{-100, 100}, {0, 0}},
      {{-100, -50, 80}, {0, 0, 3}},  // only the year before counts
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.resultats));
    test::RemettreEtatDemarrage();
    NombreEntreprises = 2;
    TAUXDIMPOT = 0.1f;
    for (std::size_t k = 0; k < c.resultats.size(); ++k) {
      const int a = static_cast<int>(k) + 1;
      const float r = c.resultats[k];
      if (r >= 0)
        VENTES[0][a] = r;
      else
        CHARGEEXCEPTIONNELLEMONTANT[0][a][0] = -r;
      Calculer(a);
      EXPECT_EQ(RESULTATAVANTIS[0][a], r);
      EXPECT_EQ(IMPO[0][a], c.impots[k]) << "year " << a;
      EXPECT_EQ(RESULTAT[0][a], r - c.impots[k]);
    }
  }
}

// 2^24 + 1 is not a float: a sum held in a float loses the 1, one evaluated in extended precision
// keeps it when the total is a float again.
TEST_F(ComptesTest, SumsRoundWhenStoredAndAccumulatorsAtEachAddition) {
  constexpr float grand = 16777216;  // 2^24
  // Firm 0 buys 2^24 + 1 + 1 from firm 1 and sells 2^24 + 1 + 1 in all.
  AchatSsTraitACalcule[0][1][1] = grand, PrixSsTraitA[0][1][1] = 1;
  AchatSsTraitBCalcule[0][1][1] = 1, PrixSsTraitB[0][1][1] = 1;
  AchatSsTraitCCalcule[0][1][1] = 1, PrixSsTraitC[0][1][1] = 1;
  VENTES[0][1] = grand, ProduitSsTraitance[0][1] = 1, PRODUITEXCEPTIONNELMONTANT[0][1][2] = 1;
  // Firm 1 receives 2^24 + 1 + 1 of exceptional income.
  PRODUITEXCEPTIONNELMONTANT[1][1][0] = grand;
  PRODUITEXCEPTIONNELMONTANT[1][1][1] = PRODUITEXCEPTIONNELMONTANT[1][1][2] = 1;
  Calculer(1);

  EXPECT_EQ(ChargeSsTraitance[0][1], grand);  // stored at each addition: both 1s are lost
  EXPECT_EQ(RESULTATAVANTIS[0][1], 2);        // 2^24 + 1 - 2^24 + 1 in one expression
  EXPECT_EQ(TresorerieAu3112[0][1], 2);
  EXPECT_EQ(TotalAutresProduits[1][1], grand);  // the float accumulator loses both 1s
  EXPECT_EQ(RESULTATAVANTIS[1][1], grand + 2);
  EXPECT_EQ(TresorerieAu3112[1][1], grand + 2);
}

// A game of three firms over six years whose earlier stages are written by hand: machines bought
// and sold (in year 1 too), loans, placements, overdrafts, destroyed stock, sub-contracting,
// exceptional items and resources, dividends.
test::AnneeFirme AnneePour(int i, int a) {
  test::AnneeFirme e;
  const float f = static_cast<float>(1 + (i * 7 + a * 3) % 5);  // 1..5, varies with firm and year
  e.produit[0] = 800 + 100 * f;
  e.vendu[0] = 700 + 130 * f;
  e.prix[0] = 95 + 5 * f;
  if (a >= 2 || i == 2) {
    e.produit[1] = 300 + 40 * f;
    e.vendu[1] = 250 + 60 * f;
    e.prix[1] = 160;
  }
  if (i == 0 && a >= 3) {
    e.produit[2] = 100;
    e.vendu[2] = 90;
    e.prix[2] = 310;
  }
  e.detruireB = i == 1 && a == 3;
  e.pub[0] = 4000 * f, e.pub[1] = a >= 2 ? 3000 : 0;
  e.qualite[0] = 1500, e.qualite[1] = 500 * f;
  e.salaire = 1400 + 20 * a;
  e.masseSalariale = 12 * e.salaire * (2 + f);
  e.primeTotale = a % 2 == 0 ? 3000 : 0;
  e.licencies = (i + a) % 3 == 0 ? 2 : 0;
  e.rd = i == 1 && a == 2 ? 250000 : 5000 * f;  // the big research budget sinks firm 1 into overdraft
  e.etudeVente = (a + i) % 2, e.etudeMotivation = a == 4;

  if (i == 0 && a == 1) e.achatCla = 4, e.achatMod = 2, e.venteCla = 1;  // bought and sold in year 1
  if (i == 0 && a == 3) e.venteCla = 2, e.venteMod = 1;
  if (i == 1 && a == 1) e.achatCla = 5;
  if (i == 1 && a == 2) e.achatMod = 1;
  if (i == 1 && a == 5) e.venteCla = 3, e.venteMod = 1;
  if (i == 2 && a <= 2) e.achatCla = 3;
  if (i == 2 && a == 1) e.venteCla = 1;

  if (i == 0 && a == 1) e.emprunt = 30000;
  if (i == 1 && a >= 2 && a <= 4) e.emprunt = 20000 + 5000 * f;
  if (i == 2 && a == 3) e.placement = 40000;
  if (i == 0 && a == 5) e.placement = 100000;

  if (i == 2) {
    e.vendeurSousTraitance = a % 2 == 0 ? 0 : 3;  // firm 0, or the animator
    e.quantiteSousTraitance = 50 * f, e.prixSousTraitance = 70;
  }
  if (a == 2) e.chargeExceptionnelle = 7000 + 1000 * i;
  if (a == 4) e.produitExceptionnel = 2500;
  if (i == 2 && a >= 2) e.ressourcePropre = 10000;
  if (i == 1 && a >= 3 && a <= 4) e.ressourceDette = 15000;
  if (a >= 2) e.dividende = 1000 * f;
  return e;
}

void ParametresDeLaPartie() {
  NombreEntreprises = 3;
  PRIXSIM = 20000, PRIXSOP = 45000, RATIODEREVENTE = 0.75f;
  VALSTOCKAGEA = 30, VALSTOCKAGEB = 45, VALSTOCKAGEC = 60;
  MATIEREPREMIERECONSOMMEEPARLOTDEA = 1, MATIEREPREMIERECONSOMMEEPARLOTDEB = 1.5f;
  MATIEREPREMIERECONSOMMEEPARLOTDEC = 2;
  PRIXMATIEREPREMIERE = 8, COEFCOUTDESTOCKAGE = 0.1f;
  CFixeProdA = 5000, CFixeProdB = 7000, CFixeProdC = 9000;
  CFixeDistribA = 3000, CFixeDistribB = 4000, CFixeDistribC = 5000;
  CFixeAdministration = 10000, PrixEtude = 2500;
  CAPITAL_INITIAL = 300000, TAUXDINTERET = 0.08f, TAUXDIMPOT = 0.33f;
  PrimeDeLicenciement = 3;
  determinationDividendesParDirigeants = 1;
  for (int a = 1; a <= 10; ++a) {
    DelaiPaiementClients[a] = static_cast<float>(1 + a % 3);
    DelaiPaiementFournisseurs[a] = 1.5f;
  }
}

void PoserEtCalculer(int a) {
  for (int i = 0; i < NombreEntreprises; ++i) test::PoserAnnee(i, a, AnneePour(i, a));
  test::PoserProduitsSousTraitance(a);
  AnneeCourante = a;
  moteur::Comptes();
}

TEST_F(ComptesTest, IncomeStatementAndBalanceSheetBalanceInEveryYear) {
  constexpr int annees = 6;
  for (Drapeau simplifie : {Drapeau{0}, Drapeau{1}}) {
    SCOPED_TRACE(simplifie ? "interest on the year-end overdraft" : "interest on the mean overdraft");
    test::RemettreEtatDemarrage();
    ParametresDeLaPartie();
    calculInteretsSimplifies = simplifie;
    bool decouvert = false;
    for (int a = 1; a <= annees; ++a) {
      PoserEtCalculer(a);
      for (int i = 0; i < NombreEntreprises; ++i) {
        SCOPED_TRACE(::testing::Message() << "firm " << i << ", year " << a);
        const double compte = double(VENTES[i][a]) + ProduitSsTraitance[i][a] + CoutProductionVendue[i][a] +
                              TotalAutresProduits[i][a] - TotalAutresCharges[i][a] -
                              InteretsSurEmprunt[i][a] + InteretsSurPlacement[i][a] -
                              InteretsSurDecouvert[i][a];
        const double ordre = std::fabs(VENTES[i][a]) + std::fabs(CoutProductionVendue[i][a]) +
                             std::fabs(TotalAutresCharges[i][a]);
        EXPECT_NEAR(compte, RESULTATAVANTIS[i][a], 1e-6 * ordre);

        // Assets against equity plus debts, apart from a few units of truncation a year.
        const double passif = double(CAPITPRO[i][a]) + TotalDettes[i][a];
        EXPECT_NEAR(TotalActif[i][a], passif, 4.0 * a);
        decouvert = decouvert || Decouvert[i][a] > 0;
      }
    }
    EXPECT_TRUE(decouvert) << "the game should go through an overdraft";
    EXPECT_GT(VenteDeMachines[0][1], 0.f);

    // Every accumulator is reset first: recomputing the same years gives the same tables.
    const CopiePartie avant(test::Resultat);
    for (int a = 1; a <= annees; ++a) PoserEtCalculer(a);
    EXPECT_TRUE(avant.Identique());
  }
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
