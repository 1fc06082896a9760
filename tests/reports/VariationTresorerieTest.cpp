// The cash-flow variation table: which lines it shows, their signs and labels, how it is drawn,
// and that its movements lead from one balance to the next in a game the engine computed.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "model/Engine.h"
#include "reports/VariationTresorerie.h"
#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/VariedGame.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class VariationTresorerie : public test::RapportFixture {
 protected:
  std::vector<int> Numeros() const {
    std::vector<int> numeros;
    for (const auto& ligne : LignesVariationTresorerie(1)) numeros.push_back(ligne.numero);
    return numeros;
  }
  std::map<int, LigneVariationTresorerie> ParNumero() const {
    std::map<int, LigneVariationTresorerie> lignes;
    for (const auto& ligne : LignesVariationTresorerie(1)) lignes[ligne.numero] = ligne;
    return lignes;
  }
  // Every movement that is shown only when it moved something, for firm 1 in year 3.
  void ToutDeclarer() {
    const int a = AnneeCourante;
    PlacementTresorerie[1][a] = 1000;
    EmpruntAnnuel[1][a] = 2000;
    DETTEFISCALE[1][a - 1] = 300;
    InteretsSurDecouvert[1][a - 1] = 40;
    InteretsSurEmprunt[1][a - 1] = 50;
    VenteDeMachines[1][a] = 600;
    ProduitSsTraitance[1][a] = 700;
    InteretsSurPlacement[1][a] = 30;
    PRODUITEXCEPTIONNELMONTANT[1][a][1] = 80;
    ChargeSsTraitance[1][a] = 90;
    ChargeEtudes[1][a] = 100;
    DividendeVerse[1][a] = 110;
    RessourceExceptionnelleDetteMontant[1][a] = 120;
    RemboursementEmprunt[1][a] = 130;
  }
  // The 18 lines shown even at zero; the 15 others need a movement.
  const std::vector<int> kToujours = {1, 7, 8, 10, 11, 12, 16, 17, 19, 20, 21, 22, 23, 24, 26, 27, 29, 33};
};

TEST_F(VariationTresorerie, EighteenLinesAlwaysAndThirtyThreeWithEveryMovement) {
  EXPECT_EQ(Numeros(), kToujours);
  // The height is one title line plus one line per row, 1 + 18 here and 1 + 33 below. Each row has
  // its own frame and the title has none.
  EXPECT_EQ(DessinerVariationTresorerie(rapport, canvas, UX, HL, 5, false, 1, &haut, false), 5 + 19);
  EXPECT_EQ(canvas.DeType(test::Trace::Type::Cadre).size(), 18u);

  ToutDeclarer();
  std::vector<int> tout;
  for (int n = 1; n <= 33; ++n) tout.push_back(n);
  EXPECT_EQ(Numeros(), tout);
  canvas.traces.clear();
  EXPECT_EQ(DessinerVariationTresorerie(rapport, canvas, UX, HL, 5, false, 1, &haut, false), 5 + 34);
  EXPECT_EQ(canvas.DeType(test::Trace::Type::Cadre).size(), 33u);
}

TEST_F(VariationTresorerie, MovementsKeepTheirLinesSign) {
  const int a = AnneeCourante;
  PlacementTresorerie[1][a] = 5000;
  CreanceClients[1][a - 1] = 100;
  CreanceClients[1][a] = 400;
  DetteFournisseurs[1][a - 1] = 50;
  DetteFournisseurs[1][a] = 250;
  ACHAT_MOD[1][a] = 2;
  ACHAT_CLA[1][a] = 1;
  PRIXSOP = 300;
  PRIXSIM = 100;
  auto l = ParNumero();
  EXPECT_EQ(l[2].montant, -5000);
  EXPECT_EQ(l[32].montant, 5000);
  // Customers owing more, 100 to 400, hold back 300 of cash; owing suppliers more, 50 to 250,
  // keeps 200 in hand.
  EXPECT_EQ(l[12].montant, -300);
  EXPECT_EQ(l[17].montant, 200);
  // Two purchases at PRIXSOP and one at PRIXSIM: 2 * 300 + 100 = 700, going out.
  EXPECT_EQ(l[8].montant, -700);
  // A variation may go either way, so its label has a plus-minus sign; one-way movements carry a
  // fixed sign.
  EXPECT_EQ(l[12].libelle, "\xC2\xB1 " + Msg("Rapports_Finance_VarTresorerie_VariationDesCreancesClients"));
  EXPECT_EQ(l[7].libelle, "-" + Msg("Rapports_Finance_VarTresorerie_BudgetDeRecherche"));
  EXPECT_EQ(l[32].libelle, "+ " + Msg("Rapports_Finance_VarTresorerie_RecuperationTresoreriePlacee"));
  EXPECT_EQ(l[1].libelle, Msg("Rapports_Finance_VarTresorerie_TresorerieAu31_12_N-1") + " 2026");
  EXPECT_EQ(l[10].libelle, Msg("Rapports_Finance_VarTresorerie_TresorerieAu01_01_N") + " 2027");
  EXPECT_EQ(l[33].libelle, Msg("TresorerieAu3112N") + " 2027");
}

TEST_F(VariationTresorerie, LinesLeftOutWhenTheirMovementIsNothing) {
  const int a = AnneeCourante;
  // Incomes that cancel out; an unchanged exceptional equity resource still has its line.
  PRODUITEXCEPTIONNELMONTANT[1][a][0] = 250;
  PRODUITEXCEPTIONNELMONTANT[1][a][2] = -250;
  RessourceExceptionnellePropreMontant[1][a - 1] = 900;
  RessourceExceptionnellePropreMontant[1][a] = 900;
  RessourceExceptionnelleDetteMontant[1][a - 1] = 400;
  RessourceExceptionnelleDetteMontant[1][a] = 400;
  EXPECT_EQ(Numeros(), kToujours);
  EXPECT_EQ(ParNumero()[29].montant, 0);

  PRODUITEXCEPTIONNELMONTANT[1][a][2] = -200;
  RessourceExceptionnelleDetteMontant[1][a] = 300;
  auto l = ParNumero();
  EXPECT_EQ(l[15].montant, 50);
  EXPECT_EQ(l[30].montant, -100);
}

TEST_F(VariationTresorerie, FirstYearHasNoTaxOrInterestOfTheYearBefore) {
  // Year 1 takes slot 0 as its year before, labelled 2024.
  AnneeCourante = 1;
  RD[1][1] = 400;
  const auto l = ParNumero();
  EXPECT_EQ(Numeros(), kToujours);
  EXPECT_EQ(l.at(1).libelle, Msg("Rapports_Finance_VarTresorerie_TresorerieAu31_12_N-1") + " 2024");
  EXPECT_EQ(l.at(7).montant, -400);
}

TEST_F(VariationTresorerie, BalancesInBoldMovementsSignedAndConverted) {
  const int a = AnneeCourante;
  TresorerieAu3112[1][a - 1] = -1234;
  VENTES[1][a] = 5000;
  AfficherEnMonnaieDouble();
  DessinerVariationTresorerie(rapport, canvas, UX, HL, 0, false, 1, &haut, false);
  const auto* titre = canvas.Texte(Msg("Rapports_Finance_VarTresorerie_TableauDesVariations"));
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->police.style, STYLE_GRAS);

  // Line 1: a bold balance, its label and amount starting at their narrow boxes' left edges.
  const auto* solde = canvas.Texte("-2 468");
  ASSERT_NE(solde, nullptr);
  EXPECT_EQ(solde->points[0], (Point{41 * 11, 16}));
  EXPECT_EQ(solde->police.style, STYLE_GRAS);
  EXPECT_EQ(Rangee(1).front(), ParNumero()[1].libelle);
  // Line 11, the sales: a movement with its sign, right-aligned one margin inside the table.
  const auto* ventes = canvas.Texte("+10 000");
  ASSERT_NE(ventes, nullptr);
  // The right edge is at 66 * 11 = 726; the 7 characters of the amount take 6 pixels each, and the
  // margin 6 more, so the text starts at 678.
  EXPECT_EQ(ventes->points[0].x, 66 * 11 - 7 * 6 - 6);
  EXPECT_EQ(ventes->police.style, STYLE_AUCUN);
  // Dividing the pixel height by the 16 pixels of a line gives back the row, so label and amount
  // are shown to share it.
  EXPECT_EQ(Rangee(ventes->points[0].y / 16.0f).front(), ParNumero()[11].libelle);
  // Zero movements show "0", without a sign.
  EXPECT_TRUE(ADessine("0"));
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);
}

TEST(VariationTresorerieMoteur, MovementsLeadFromBalanceToBalanceInAComputedGame) {
  // No fixture here: the test resets the global state itself, before and after, so that nothing
  // leaks into other tests.
  test::RemettreEtatDemarrage();
  test::PoserParametresPartieVariee();
  // Years are computed in order, each with its decisions and AnneeCourante set before
  // CalculerAnnee runs.
  for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
    test::PoserDecisionsPartieVariee(20261213, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  int lignesCalculees = 0;
  // Starts at year 2, the first whose previous year was computed too.
  for (int a = 2; a <= test::kAnneesPartieVariee; ++a) {
    AnneeCourante = a;
    for (int e = 0; e < test::kFirmesPartieVariee; ++e) {
      SCOPED_TRACE(::testing::Message() << "firm " << e << ", year " << a);
      std::map<int, float> montants;
      double debut = 0;
      double annee = 0;
      for (const auto& ligne : LignesVariationTresorerie(e)) {
        montants[ligne.numero] = ligne.montant;
        if (ligne.numero >= 2 && ligne.numero <= 9) debut += std::round(ligne.montant);
        if (ligne.numero >= 11 && ligne.numero <= 32) annee += std::round(ligne.montant);
        ++lignesCalculees;
      }
      // The figures as shown, whole numbers: the engine truncates its balances to whole units.
      EXPECT_NEAR(std::round(montants[1]) + debut, std::round(montants[10]), 3);
      EXPECT_NEAR(std::round(montants[10]) + annee, std::round(montants[33]), 3);
    }
  }
  // Keeps the loops from passing on too few lines: the total must exceed 1620, 18 being the lines
  // a table always has.
  EXPECT_GT(lignesCalculees, 9 * 10 * 18);
  test::RemettreEtatDemarrage();
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
