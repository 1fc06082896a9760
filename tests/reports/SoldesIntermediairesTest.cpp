// The intermediate management balances, derived backwards from the net result, and their box.

#include <gtest/gtest.h>

#include "reports/SoldesIntermediaires.h"
#include "services/Messages.h"
#include "tests/reports/RapportFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Sets one year's figures for firm 1 in the game's global arrays, then checks the balances
// CalculerSoldesIntermediaires works back from the net result and the box DessinerSIG draws from
// them. The first two tests read the returned struct; the last two go through Dessiner, whose
// result is the line the report has reached. Its continu flag separates a tab, where the box stays
// put, from a preview page, where it may move on.
class SoldesIntermediairesTest : public test::RapportFixture {
 protected:
  float Dessiner(float y, bool continu) {
    return DessinerSIG(rapport, canvas, UX, HL, y, false, 1, &haut, continu);
  }
};

TEST_F(SoldesIntermediairesTest, OnlyOverdraftInterestIsAddedBackWithoutOtherItems) {
  const int a = AnneeCourante;
  RESULTAT[1][a] = 10000;
  InteretsSurDecouvert[1][a] = 700;
  AMORTISSEMENT[1][a] = 2000;
  CHARGESSALARIALES[1][a] = 30000;
  VENTES[1][a] = 90000;
  ProduitSsTraitance[1][a] = 500;
  InteretsSurEmprunt[1][a] = 1500;  // stays in the operating result
  // Each balance builds on the one before: 10000 + 700 = 10700, + 2000 = 12700, + 30000 = 42700.
  // CA is a sum of its own, 90000 + 500.
  const SoldesIntermediaires s = CalculerSoldesIntermediaires(1);
  EXPECT_EQ(s.RN, 10000);
  EXPECT_EQ(s.REX, 10700);
  EXPECT_EQ(s.EBE, 12700);
  EXPECT_EQ(s.VA, 42700);
  EXPECT_EQ(s.CA, 90500);
}

TEST_F(SoldesIntermediairesTest, ExceptionalItemsMachinesAndTaxLeaveTheOperatingResult) {
  const int a = AnneeCourante;
  RESULTAT[1][a] = -2000;
  ValeurDesMachinesVendues[1][a] = 900;
  VenteDeMachines[1][a] = 1200;
  IMPO[1][a] = 0;
  CHARGEEXCEPTIONNELLEMONTANT[1][a][0] = 400;
  CHARGEEXCEPTIONNELLEMONTANT[1][a][2] = 100;
  PRODUITEXCEPTIONNELMONTANT[1][a][1] = 250;
  // -2000 + 900 - 1200 + 500 - 250
  EXPECT_EQ(CalculerSoldesIntermediaires(1).REX, -2050);
}

TEST_F(SoldesIntermediairesTest, FiveRowsAlwaysInAConvertedBox) {
  RESULTAT[1][AnneeCourante] = -1500;
  AfficherEnMonnaieDouble();
  EXPECT_EQ(Dessiner(3, true), 9);
  EXPECT_EQ(Rangee(3), (std::vector<std::string>{Msg("Rapports_RAPPORT_SIG")}));
  using L = std::vector<std::string>;
  // Without sales CA is 0; with nothing to add back, the other rows all repeat the loss, -1500
  // doubled by the display currency.
  EXPECT_EQ(Rangee(4), (L{Msg("Rapports_SIG_CA"), "0"}));
  EXPECT_EQ(Rangee(5), (L{Msg("Rapports_SIG_VA"), "-3 000"}));
  EXPECT_EQ(Rangee(6), (L{Msg("Rapports_SIG_EBE"), "-3 000"}));
  EXPECT_EQ(Rangee(7), (L{Msg("Rapports_SIG_RES_EXPLOITATION"), "-3 000"}));
  EXPECT_EQ(Rangee(8), (L{Msg("Rapports_SIG_RES_NET"), "-3 000"}));
  EXPECT_EQ(canvas.DeType(test::Trace::Type::Cadre).size(), 2u);
  EXPECT_EQ(canvas.police.style, STYLE_AUCUN);
}

TEST_F(SoldesIntermediairesTest, KeptWholeOnThePreviewPage) {
  rapport.LignesParPage = 60;
  rapport.NumeroPage = 1;
  // 53 + 7 reaches the end of the page: title and box start on page 2.
  const float fin = Dessiner(53, false);
  EXPECT_EQ(rapport.NumeroPage, 2);
  // The title starts at 66; title and five rows then take 6 lines, as in the tab below, where 53
  // leads to 59.
  EXPECT_EQ(fin, 60 + 4 + 2 + 6);
  EXPECT_TRUE(canvas.Texte("page 1") != nullptr);
  // On the tab it stays where the report has reached.
  canvas.traces.clear();
  EXPECT_EQ(Dessiner(53, true), 59);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
