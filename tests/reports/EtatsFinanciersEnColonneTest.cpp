// The balance sheet and the income statement in two columns: which line each item takes, what a
// condition leaves out, where the net result goes and that the income statement's totals balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/EtatsFinanciers.h"
#include "reports/EtatsFinanciersEnColonne.h"
#include "services/Messages.h"
#include "tests/reports/EtatsFinanciersTestOutils.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class EtatsFinanciersEnColonne : public test::EtatsFinanciersFixture {
 protected:
  // Drawn from line 0: the balance sheet's title on line 2, its headings on line H.
  static constexpr float H = 3;

  float Dessiner() {
    canvas.traces.clear();
    return DessinerComptableEnColonne(rapport, canvas, UX, HL, 0, false, E, &haut, true);
  }
  // The line of the income statement's first row, under a balance sheet with nothing optional:
  // balance totals on H + 7, a blank line, the title, the headings.
  static constexpr float kPremiereRangee = H + 7 + 2 + 2;
};

TEST_F(EtatsFinanciersEnColonne, BalanceSheetLinesWithEveryOptionalLineAndWithNone) {
  struct Cas {
    const char* nom;
    bool complet;
    std::vector<std::pair<float, Ligne>> rangees;
  };
  const std::vector<Cas> cas = {
      {"every optional line",
       true,
       {{H + 7, {" Gamma", "90"}},
        {H + 8, {Msg("Rapports_CreancesClients"), "1 000"}},
        {H + 9, {Msg("Rapports_DETTES")}},
        {H + 10, {"Avance", "250"}},
        {H + 16, {Msg("Rapports_FinancierBanque"), "670", Msg("Rapports_DettesInteretsSurDecouvert"), "30"}},
        {H + 17,
         {Msg("Rapports_FinancierTotalActif"), "13 870", Msg("Rapports_FinancierTotalPassif"), "13 870"}}}},
      {"none",
       false,
       {{H + 1,
         {LibelleDeuxPoints(Msg("Rapports_FinancierImmobilisations")), Msg("Rapports_CAPITAUX_PROPRES")}},
        {H + 3, {Msg("Rapports_FinancierReport"), "0"}},
        {H + 4, {Msg("Rapports_FinancierResultatApresIS"), "0"}},
        {H + 5, {Msg("Rapports_DETTES")}},
        {H + 6, {Msg("Rapports_FinancierBanque"), "0", Msg("Rapports_FinancierDetteFiscal"), "0"}},
        {H + 7, {Msg("Rapports_FinancierTotalActif"), "0", Msg("Rapports_FinancierTotalPassif"), "0"}}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test::RemettreEtatDemarrage();
    SetUp();
    if (c.complet) test::RemplirBilanComplet(E, AnneeCourante);
    Dessiner();
    for (const auto& [ligne, attendus] : c.rangees) {
      SCOPED_TRACE(::testing::Message() << "line H + " << ligne - H);
      EXPECT_EQ(Rangee(ligne), attendus);
    }
  }
}

TEST_F(EtatsFinanciersEnColonne, EveryOptionalLineFillsTheUpperBandInOrder) {
  test::RemplirBilanComplet(E, AnneeCourante);
  Dessiner();
  EXPECT_EQ(Rangee(H + 1), (Ligne{LibelleDeuxPoints(Msg("Rapports_FinancierImmobilisations")),
                                  Msg("Rapports_CAPITAUX_PROPRES")}));
  EXPECT_EQ(Rangee(H + 2), (Ligne{"      " + Msg("Rapports_Machines"), "12 000",
                                  Msg("Rapports_FinancierCapital"), "10 000"}));
  EXPECT_EQ(Rangee(H + 3), (Ligne{Msg("Rapports_FinancierReport"), "-300"}));
  EXPECT_EQ(Rangee(H + 4), (Ligne{LibelleDeuxPoints(Msg("Rapports_STOCKS")),
                                  Msg("Rapports_FinancierResultatApresIS"), "700"}));
  EXPECT_EQ(Rangee(H + 5), (Ligne{" Alpha", "50", "Subvention", "400"}));
  EXPECT_EQ(Rangee(H + 6), (Ligne{" Beta", "80"}));
  EXPECT_EQ(Rangee(H + 7), (Ligne{" Gamma", "90"}));
  EXPECT_EQ(Rangee(H + 11), (Ligne{Msg("Rapports_DettesEmprunts"), "2 000"}));
  EXPECT_EQ(Rangee(H + 14), (Ligne{Msg("Rapports_DettesDecouvert"), "500"}));
  // The stock lines at gross value (220) while the total assets counts STOCKS (200).
  EXPECT_EQ(CalculerTotauxBilan(E).actif, 13870);

  // Labels at column 2 and 35, headings at 34, amounts right-aligned one margin inside 32 and 65.
  EXPECT_EQ(canvas.Texte(" Alpha")->points[0].x, 2 * 11);
  EXPECT_EQ(canvas.Texte("Subvention")->points[0].x, 35 * 11);
  EXPECT_EQ(canvas.Texte(Msg("Rapports_DETTES"))->points[0].x, 34 * 11);
  EXPECT_EQ(canvas.Texte("12 000")->points[0].x, 32 * 11 - 6 * 6 - 6);
  const auto totaux = canvas.DeType(Trace::Type::Texte);
  const auto passif =
      std::find_if(totaux.rbegin(), totaux.rend(), [](const Trace& t) { return t.texte == "13 870"; });
  ASSERT_NE(passif, totaux.rend());
  EXPECT_EQ(passif->points[0].x, 65 * 11 - 6 * 6 - 6);
  EXPECT_EQ(passif->police.style, STYLE_GRAS);
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);
}

// The year-end cash the engine keeps whole leaves the two sides apart: 13 872.6 of assets against
// 13 870 of liabilities. The equity block shows the difference as the page rounds it, 3, on a line
// of its own after its last item, and both totals read 13 873; in a display currency worth two,
// 27 745 - 27 740 = 5.
TEST_F(EtatsFinanciersEnColonne, ARoundingDifferenceLineMakesBothTotalsEqual) {
  test::RemplirBilanComplet(E, AnneeCourante);
  BANQUE[E][AnneeCourante] = 672.6f;
  TotalActif[E][AnneeCourante] = 13872.6f;
  Dessiner();
  EXPECT_EQ(Rangee(H + 6), (Ligne{" Beta", "80", Msg("Rapports_EcartArrondi"), "3"}));
  EXPECT_EQ(Rangee(H + 17), (Ligne{Msg("Rapports_FinancierTotalActif"), "13 873",
                                   Msg("Rapports_FinancierTotalPassif"), "13 873"}));
  AfficherEnMonnaieDouble();
  Dessiner();
  EXPECT_EQ(Rangee(H + 6), (Ligne{" Beta", "160", Msg("Rapports_EcartArrondi"), "5"}));
  EXPECT_EQ(Rangee(H + 17), (Ligne{Msg("Rapports_FinancierTotalActif"), "27 745",
                                   Msg("Rapports_FinancierTotalPassif"), "27 745"}));
  // Balanced, no line.
  BANQUE[E][AnneeCourante] = 670;
  TotalActif[E][AnneeCourante] = 13870;
  Dessiner();
  EXPECT_FALSE(ADessine(Msg("Rapports_EcartArrondi")));
}

TEST_F(EtatsFinanciersEnColonne, StockLinesOnlyForProductsInStock) {
  const int a = AnneeCourante;
  STA[E][a] = 3;
  STB[E][a] = -5;
  STC[E][a] = 0;
  VALSTOCKAGEA = 10;
  Dessiner();
  EXPECT_EQ(Rangee(H + 3), (Ligne{Msg("Rapports_FinancierReport"), "0"}));  // the blank line
  EXPECT_EQ(Rangee(H + 4), (Ligne{LibelleDeuxPoints(Msg("Rapports_STOCKS")),
                                  Msg("Rapports_FinancierResultatApresIS"), "0"}));
  EXPECT_EQ(Rangee(H + 5), (Ligne{" Alpha", "30"}));
  EXPECT_FALSE(ADessine(" Beta"));
  EXPECT_FALSE(ADessine(" Gamma"));

  STA[E][a] = 0;
  Dessiner();
  EXPECT_FALSE(ADessine(LibelleDeuxPoints(Msg("Rapports_STOCKS"))));
}

TEST_F(EtatsFinanciersEnColonne, TitleNamesTheCalendarYear) {
  AnneeInitiale = 2010;
  AnneeCourante = 3;
  Dessiner();
  const auto* titre = canvas.Texte(Msg("Rapports_BILANdecembre") + " 2012");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->points[0], (Point{28 * 11, 2 * 16}));
  EXPECT_EQ(titre->police.style, STYLE_GRAS);
  EXPECT_NE(canvas.Texte(Msg("Rapports_COMPTEDERESULTAT_Print") + "2012"), nullptr);
}

// The income statement under a balance sheet with nothing optional. Rows from kPremiereRangee:
// purchases and the sales heading, then product A, B, C beside the fixed costs, communication...
class CompteResultatEnColonne : public EtatsFinanciersEnColonne {
 protected:
  // A year that sold 10 units of A at 50 and bought 1 000 of raw material; a capital of 500 keeps
  // the balance sheet above balanced, with no rounding line.
  void Perte() {
    const int a = AnneeCourante;
    ACHATS[E][a] = 1000;
    VentesReellesA[E][a] = 10;
    PVA[E][a] = 50;
    RESULTAT[E][a] = -500;
    CAPITAL[E][a] = 500;
  }
  static constexpr float R = kPremiereRangee;  // purchases
  // The rows after the twelve fixed ones (no sub-contracting nor studies): depreciation on R + 9.
  static constexpr float kApresAmortissements = R + 10;
  std::pair<std::string, std::string> Totaux() const {
    for (const auto& [y, textes] : Rangees())
      if (!textes.empty() && textes.front() == Msg("Rapports_FinancierTotalCharges"))
        return {textes[1], textes[3]};
    return {};
  }
};

TEST_F(CompteResultatEnColonne, NetResultGoesToTheSideThatBalancesTheTotals) {
  Perte();
  EXPECT_EQ(Dessiner(), kApresAmortissements + 2 + 2);
  // Tax, then the loss as a positive amount on the income side.
  EXPECT_EQ(Rangee(kApresAmortissements), (Ligne{Msg("Rapports_FinancierImpots"), "0"}));
  EXPECT_EQ(Rangee(kApresAmortissements + 1), (Ligne{Msg("Rapports_RP"), "500"}));
  EXPECT_EQ(canvas.Texte(Msg("Rapports_RP"))->points[0].x, 35 * 11);
  EXPECT_EQ(Totaux(), (std::pair<std::string, std::string>{"1 000", "1 000"}));

  RESULTAT[E][AnneeCourante] = CAPITAL[E][AnneeCourante] = 0;
  ACHATS[E][AnneeCourante] = 500;
  Dessiner();
  EXPECT_EQ(Rangee(kApresAmortissements + 1), (Ligne{Msg("Rapports_RC"), "0"}));
  EXPECT_EQ(canvas.Texte(Msg("Rapports_RC"))->points[0].x, 2 * 11);
  EXPECT_EQ(Totaux(), (std::pair<std::string, std::string>{"500", "500"}));
}

TEST_F(CompteResultatEnColonne, ProductSalesBesideTheFixedCostsAndAnEmptyHalfForAProductNotSold) {
  const int a = AnneeCourante;
  VentesReellesA[E][a] = 10;
  PVA[E][a] = 50;
  VentesReellesC[E][a] = 4;
  PVC[E][a] = 25;
  ProduitSsTraitance[E][a] = 70;
  VARIATIONDESTOCKDEB[E][a] = -40;
  Dessiner();
  EXPECT_EQ(Rangee(R),
            (Ligne{Msg("Rapports_FinancierAchatMatieres"), "0", LibelleDeuxPoints(Msg("Rapports_VENTES"))}));
  EXPECT_EQ(Rangee(R + 1), (Ligne{Msg("Rapports_FraisFixesDeProduction"), "0", " Alpha", "500"}));
  EXPECT_EQ(Rangee(R + 2), (Ligne{Msg("Rapports_FraisFixesAdminEtDist"), "0"}));
  EXPECT_EQ(Rangee(R + 3), (Ligne{Msg("Rapports_FinancierBudgetCom"), "0", " Gamma", "100"}));
  EXPECT_EQ(Rangee(R + 5),
            (Ligne{Msg("Rapports_FinancierBudgetRechercheDeveloppement") + " " + RapportNomInvestissementRD,
                   "0", Msg("Rapport_Produitsdesoustraitance"), "70"}));
  // A stock that fell: its production stored is drawn, negative, on the income side.
  EXPECT_EQ(Rangee(R + 7), (Ligne{Msg("Rapports_FinancierDepreciationStock"), "0",
                                  Msg("Rapports_ProductionStockeeDeProduit") + " Beta", "-40"}));
}

TEST_F(CompteResultatEnColonne, SubContractingAndStudiesTakeARowOnlyWhenCharged) {
  const int a = AnneeCourante;
  ChargeSsTraitance[E][a] = 30;
  ChargeEtudes[E][a] = 20;
  VentesReellesA[E][a] = 1;
  PVA[E][a] = 5;
  Dessiner();
  EXPECT_EQ(Rangee(R + 1), (Ligne{Msg("Rapport_Chargesdesoustraitance"), "30"}));
  EXPECT_EQ(Rangee(R + 2), (Ligne{Msg("Rapports_FraisFixesDeProduction"), "0", " Alpha", "5"}));
  EXPECT_EQ(Rangee(R + 6), (Ligne{Msg("Rapports_FinancierBudgetChargeEtudes"), "20"}));
  EXPECT_EQ(Rangee(kApresAmortissements + 2), (Ligne{Msg("Rapports_FinancierImpots"), "0"}));
}

TEST_F(CompteResultatEnColonne, OperatingResultOnTheSideOfItsSign) {
  resultatExploitationAfficheDansCompteResultat = 1;
  Perte();
  Dessiner();
  const float O = kApresAmortissements;
  EXPECT_EQ(Rangee(O), (Ligne{Msg("Rapports_TotalChargesExploitation"), "1 000",
                              Msg("Rapports_TotalProduitsExploitation"), "500"}));
  EXPECT_EQ(Rangee(O + 1), (Ligne{Msg("Rapports_ResultatExploitation_perte"), "-500"}));
  EXPECT_EQ(canvas.Texte(Msg("Rapports_ResultatExploitation_perte"))->points[0].x, 35 * 11);
  EXPECT_EQ(Rangee(O + 2), (Ligne{Msg("Rapports_TotalChargesExceptionnelles"), "0",
                                  Msg("Rapports_TotalProduitsExceptionnels"), "0"}));
  EXPECT_EQ(Rangee(O + 3), (Ligne{Msg("Rapports_FinancierImpots"), "0"}));

  ACHATS[E][AnneeCourante] = 500;
  RESULTAT[E][AnneeCourante] = CAPITAL[E][AnneeCourante] = 0;
  Dessiner();
  EXPECT_EQ(Rangee(O + 1), (Ligne{Msg("Rapports_ResultatExploitation_benefice"), "0"}));
  EXPECT_EQ(canvas.Texte(Msg("Rapports_ResultatExploitation_benefice"))->points[0].x, 2 * 11);
}

TEST_F(CompteResultatEnColonne, PlacementIncomeBesideTheFirstFinancialCharge) {
  const int a = AnneeCourante;
  const std::string placement = Msg("Rapports_Financier_revenus_des_placements");
  struct Cas {
    float decouvert;
    float emprunt;
    std::vector<Ligne> rangees;  // from F to the tax row
  };
  const Cas cas[] = {
      {0, 0, {{placement, "60"}, {Msg("Rapports_FinancierImpots"), "0"}}},
      {10,
       0,
       {{Msg("Rapports_Financier_interets_sur_decouverts"), "10", placement, "60"},
        {Msg("Rapports_FinancierImpots"), "0"}}},
      {0,
       20,
       {{Msg("Rapports_Financier_interets_sur_emprunts"), "20", placement, "60"},
        {Msg("Rapports_FinancierImpots"), "0"}}},
      {10,
       20,
       {{Msg("Rapports_Financier_interets_sur_decouverts"), "10", placement, "60"},
        {Msg("Rapports_Financier_interets_sur_emprunts"), "20"},
        {Msg("Rapports_FinancierImpots"), "0"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << "overdraft " << c.decouvert << ", loan " << c.emprunt);
    InteretsSurPlacement[E][a] = 60;
    InteretsSurDecouvert[E][a] = c.decouvert;
    InteretsSurEmprunt[E][a] = c.emprunt;
    Dessiner();
    // The interest owed also lengthens the balance sheet's debts: the rows follow depreciation.
    const float F = canvas.Texte(Msg("Rapports_Amortissements"))->points[0].y / HL + 1;
    for (std::size_t i = 0; i < c.rangees.size(); ++i) EXPECT_EQ(Rangee(F + i), c.rangees[i]);
  }
}

TEST_F(CompteResultatEnColonne, ExceptionalItemsOfOneRankShareARowAndNonPositiveOnesAreOnlyCounted) {
  const int a = AnneeCourante;
  CHARGEEXCEPTIONNELLEMONTANT[E][a][0] = 80;
  CHARGEEXCEPTIONNELLEDESCRIPTION[E][a][0] = "Amende";
  PRODUITEXCEPTIONNELMONTANT[E][a][0] = 90;
  PRODUITEXCEPTIONNELDESCRIPTION[E][a][0] = "Subvention";
  PRODUITEXCEPTIONNELMONTANT[E][a][1] = -15;
  PRODUITEXCEPTIONNELDESCRIPTION[E][a][1] = "Correction";
  PRODUITEXCEPTIONNELMONTANT[E][a][2] = 25;
  PRODUITEXCEPTIONNELDESCRIPTION[E][a][2] = "Prime";
  ValeurDesMachinesVendues[E][a] = 300;
  VenteDeMachines[E][a] = 350;
  const float X0 = kApresAmortissements;
  Dessiner();
  EXPECT_EQ(Rangee(X0), (Ligne{"Amende", "80", "Subvention", "90"}));
  EXPECT_EQ(Rangee(X0 + 1), (Ligne{"Prime", "25"}));
  EXPECT_EQ(Rangee(X0 + 2), (Ligne{Msg("Rapports_FinancierMoinsValueSurCessionImmobilisation"), "300",
                                   Msg("Rapports_Financier_Resultat_VenteMachines"), "350"}));
  EXPECT_FALSE(ADessine("Correction"));
  // Charges 80 + 300; income 90 - 15 + 25 + 350 (RESULTAT left at 0: the totals need not meet).
  const TotauxCompteResultat t = CalculerTotauxCompteResultat(E);
  EXPECT_EQ(t.charges, 380);
  EXPECT_EQ(t.produits, 450);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
