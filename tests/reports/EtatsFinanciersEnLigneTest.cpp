// The balance sheet and the income statement as lists side by side: their heights, the signs of
// their amounts, the lines that a condition brings in, and the page break the pair asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/EtatsFinanciersEnLigne.h"
#include "services/Messages.h"
#include "tests/reports/EtatsFinanciersTestOutils.h"

namespace tn {
namespace {
namespace TN_FICHIER {

using test::Trace;

class EtatsFinanciersEnLigne : public test::EtatsFinanciersFixture {
 protected:
  // Drawn from line 0: both titles on line 2.
  static constexpr float T = 2;

  float Dessiner(bool continu = true) {
    canvas.traces.clear();
    return DessinerComptableEnLigne(rapport, canvas, UX, HL, 0, false, E, &haut, continu);
  }
  // The texts of a row on the balance sheet's side (left of column 28) or on the income
  // statement's.
  Ligne Cote(float ligne, bool bilan) const {
    Ligne textes;
    for (const Trace& t : canvas.DeType(Trace::Type::Texte))
      if (t.points[0].y == Pixel(ligne, HL) && (t.points[0].x < Pixel(28, UX)) == bilan)
        textes.push_back(t.texte);
    return textes;
  }
  // The bottom edge of the two-pixel border whose left side is at column c.
  int BasBordure(float c) const {
    for (const Trace& t : canvas.DeType(Trace::Type::Polygone))
      if (t.stylo.epaisseur == 2 && t.points[0].x == Pixel(c, UX)) return t.points[2].y;
    return -1;
  }
};

TEST_F(EtatsFinanciersEnLigne, BalanceSheetBetweenItsShortestAndLongestAndTheIncomeStatementLonger) {
  // Nothing optional: 14.6 lines under the title; everything: 26.6. The income statement beside it
  // returns 28 lines below the title at least.
  EXPECT_EQ(Dessiner(), T + 28);
  EXPECT_EQ(BasBordure(1.5f), Pixel(T + 14.6f, HL));
  EXPECT_EQ(BasBordure(29), Pixel(T + 27, HL));

  test::RemplirBilanComplet(E, AnneeCourante);
  EXPECT_GE(Dessiner(), T + 28);
  EXPECT_EQ(BasBordure(1.5f), Pixel(T + 26.6f, HL));
}

TEST_F(EtatsFinanciersEnLigne, BalanceSheetShowsDebtsNegativeAndEverythingElseWithItsSign) {
  test::RemplirBilanComplet(E, AnneeCourante);
  IMMO[E][AnneeCourante] = 1234.5f;
  STOCKS[E][AnneeCourante] = 165.5f;
  BANQUE[E][AnneeCourante] = 0;       // the total assets: 1 234.5 + 165.5 + 0 + 1 000
  CAPITAL[E][AnneeCourante] = -1470;  // and the liabilities: 3 070 of debts and -670 of equity
  TotalActif[E][AnneeCourante] = 2400;
  CAPITPRO[E][AnneeCourante] = -670;
  TotalPassif[E][AnneeCourante] = 2400;
  Dessiner();
  const float L = T + 1;
  EXPECT_EQ(Cote(L, true), Ligne{Msg("Rapports_ACTIF")});
  EXPECT_EQ(Cote(L + 2, true), (Ligne{"      " + Msg("Rapports_Machines"), "+1 234.5"}));
  EXPECT_EQ(Cote(L + 4, true), (Ligne{" Alpha", "+50"}));
  EXPECT_EQ(Cote(L + 8, true), (Ligne{Msg("Rapports_FinancierBanque"), "0"}));
  EXPECT_EQ(Cote(L + 9, true), (Ligne{Msg("Rapports_TOTAL_ACTIFS"), "+2 400"}));
  EXPECT_EQ(Cote(L + 10.2f, true), Ligne{Msg("Rapports_DETTES")});
  EXPECT_EQ(Cote(L + 11.2f, true), (Ligne{"Avance", "-250"}));
  EXPECT_EQ(Cote(L + 12.2f, true), (Ligne{Msg("Rapports_DettesEmprunts"), "-2 000"}));
  EXPECT_EQ(Cote(L + 18.2f, true), (Ligne{Msg("Rapports_TOTAL_DETTES"), "-3 070"}));
  EXPECT_EQ(Cote(L + 21.4f, true), (Ligne{Msg("Rapports_FinancierReport"), "-300"}));
  EXPECT_EQ(Cote(L + 24.4f, true), (Ligne{Msg("Rapports_TOTAL_CAPITAUX_PROPRES"), "-670"}));
  // Labels: headings and totals at 2, items at 4, sub-items at 6; amounts inside 26.
  EXPECT_EQ(canvas.Texte(Msg("Rapports_DETTES"))->points[0].x, 2 * 11);
  EXPECT_EQ(canvas.Texte(Msg("Rapports_DETTES"))->police.style, STYLE_GRAS);
  EXPECT_EQ(canvas.Texte("Avance")->points[0].x, 4 * 11);
  EXPECT_EQ(canvas.Texte(" Alpha")->points[0].x, 6 * 11);
  EXPECT_EQ(canvas.Texte("-250")->points[0].x, 26 * 11 - 4 * 6 - 6);
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);

  // A whole machines' amount drops its decimal; a tax debt of 0 is "0", not "-0".
  IMMO[E][AnneeCourante] = 1000;
  DETTEFISCALE[E][AnneeCourante] = 0;
  Dessiner();
  EXPECT_TRUE(ADessine("+1 000"));
  EXPECT_EQ(Cote(L + 14.2f, true), (Ligne{Msg("Rapports_FinancierDetteFiscal"), "0"}));
}

TEST_F(EtatsFinanciersEnLigne, IncomeStatementCascade) {
  const int a = AnneeCourante;
  VentesReellesA[E][a] = 10;
  PVA[E][a] = 100;
  ProduitSsTraitance[E][a] = 200;
  ACHATS[E][a] = 400;
  CoutProductionVendue[E][a] = -400;
  PUBL[E][a] = 100;
  TotalAutresCharges[E][a] = 100;
  InteretsSurEmprunt[E][a] = 50;
  IMPO[E][a] = 216;
  Dessiner();
  EXPECT_EQ(Cote(T, false), Ligne{Msg("Rapports_COMPTEDERESULTAT_Print") + " " + std::to_string(2027)});
  EXPECT_EQ(Cote(T + 1, false), Ligne{Msg("Rapports_CHIFFRE_D_AFFAIRES")});
  EXPECT_EQ(Cote(T + 2, false), (Ligne{" Alpha", "+1 000"}));
  EXPECT_EQ(Cote(T + 3, false), (Ligne{Msg("Rapport_Produitsdesoustraitance"), "+200"}));
  EXPECT_EQ(Cote(T + 4, false), (Ligne{Msg("Rapports_TOTAL_CHIFFRE_D_AFFAIRES"), "+1 200"}));
  EXPECT_EQ(Cote(T + 6.2f, false), (Ligne{Msg("Rapports_FinancierAchatMatieres"), "-400"}));
  EXPECT_EQ(Cote(T + 12.2f, false), (Ligne{Msg("Rapports_TOTAL_DU_COUT_DE_LA_PRODUCTION_VENDUE"), "-400"}));
  EXPECT_EQ(Cote(T + 13.4f, false), (Ligne{Msg("Rapports_MARGE_SUR_COUT_DE_PRODUCTION"), "+800"}));
  EXPECT_EQ(Cote(T + 17.8f, false), (Ligne{Msg("Rapports_FinancierBudgetCom"), "-100"}));
  EXPECT_EQ(Cote(T + 20.8f, false), (Ligne{Msg("Rapports_TOTAL_AUTRES_CHARGES"), "-100"}));
  EXPECT_EQ(Cote(T + 22, false), (Ligne{Msg("Rapports_RESULTAT_OPERATIONNEL"), "+700"}));
  // No placement income: no financial income line, the financial result is the interest.
  EXPECT_EQ(Cote(T + 23.2f, false), Ligne{Msg("Rapports_FRAIS_FINANCIERS")});
  EXPECT_EQ(Cote(T + 24.2f, false), (Ligne{Msg("Rapports_Financier_interets_sur_emprunts"), "-50"}));
  EXPECT_EQ(Cote(T + 25.2f, false), (Ligne{Msg("Rapports_TOTAL_RESULTAT_FINANCIER"), "-50"}));
  EXPECT_EQ(Cote(T + 26.4f, false), (Ligne{Msg("Rapports_RESULTAT_AVANT_IMPOT"), "+650"}));
  EXPECT_EQ(Cote(T + 27.6f, false),
            (Ligne{Msg("Rapports_resultat_impot_sur_les_benefices_des_societes"), "-216"}));
  EXPECT_EQ(Cote(T + 28.8f, false), (Ligne{Msg("Rapports_RESULTAT_APRES_IMPOT"), "+434"}));
  EXPECT_FALSE(ADessine(Msg("Rapports_PRODUITS_FINANCIERS")));
  EXPECT_FALSE(ADessine(Msg("Rapports_Resultat_reportDesPertesPassées")));
  // Rules under the three subtotals, from column 30 to 65.
  int regles = 0;
  for (const Trace& t : canvas.DeType(Trace::Type::Ligne))
    if (t.points[0].x == 30 * 11 && t.points[1].x == 65 * 11) ++regles;
  EXPECT_EQ(regles, 3);

  // Placement income: its own total line, counted in the financial result.
  InteretsSurPlacement[E][a] = 80;
  Dessiner();
  EXPECT_EQ(Cote(T + 23.2f, false), (Ligne{Msg("Rapports_PRODUITS_FINANCIERS"), "+80"}));
  EXPECT_EQ(Cote(T + 26.4f, false), (Ligne{Msg("Rapports_TOTAL_RESULTAT_FINANCIER"), "+30"}));
}

TEST_F(EtatsFinanciersEnLigne, LastYearsLossReducesTheTaxableResultOnlyAfterALoss) {
  const int a = AnneeCourante;
  VentesReellesA[E][a] = 5;
  PVA[E][a] = 100;
  IMPO[E][a] = 66;
  struct Cas {
    float precedent;
    bool lignes;
  };
  for (const Cas c : {Cas{-300, true}, Cas{0, false}, Cas{250, false}}) {
    SCOPED_TRACE(c.precedent);
    RESULTAT[E][a - 1] = c.precedent;
    const float fin = Dessiner();
    EXPECT_EQ(ADessine(Msg("Rapports_Resultat_reportDesPertesPassées")), c.lignes);
    EXPECT_EQ(ADessine(Msg("Rapports_RESULTAT_IMPOSABLE")), c.lignes);
    if (c.lignes) {
      const float L = T + 24.4f;  // the result before tax
      EXPECT_EQ(Cote(L + 1.2f, false), (Ligne{Msg("Rapports_Resultat_reportDesPertesPassées"), "-300"}));
      EXPECT_EQ(canvas.Texte("-300")->police.style, STYLE_AUCUN);
      EXPECT_EQ(Cote(L + 2.4f, false), (Ligne{Msg("Rapports_RESULTAT_IMPOSABLE"), "+200"}));
      EXPECT_EQ(fin, T + 31.4f);
    } else {
      EXPECT_EQ(fin, T + 29);
    }
  }
}

TEST_F(EtatsFinanciersEnLigne, OperatingOptionOnlyAsksTwoMoreLinesOfThePage) {
  // A preview of 23 lines a page: the statement from line 2 fits with 20 lines asked, not with 22.
  rapport.LignesParPage = 23;
  rapport.NumeroPage = 1;
  Dessiner(false);
  EXPECT_EQ(rapport.NumeroPage, 1);
  resultatExploitationAfficheDansCompteResultat = 1;
  Dessiner(false);
  EXPECT_EQ(rapport.NumeroPage, 2);
  EXPECT_FALSE(ADessine(Msg("Rapports_TotalChargesExploitation")));
  EXPECT_FALSE(ADessine(Msg("Rapports_ResultatExploitation_benefice")));
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
