// The accounting section: its frame around the form the game's option chooses, every amount of
// both forms in the display currency, and the statements of a game the engine computed, whose
// balance sheet balances and whose income statement's totals meet.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/Engine.h"
#include "reports/EtatsFinanciersEnColonne.h"
#include "reports/EtatsFinanciersEnLigne.h"
#include "reports/SectionComptable.h"
#include "services/Messages.h"
#include "tests/reports/EtatsFinanciersTestOutils.h"
#include "tests/reports/RapportFixture.h"
#include "tests/support/VariedGame.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// Checks the accounting section by comparing drawings recorded on a canvas. Its drawing helper
// takes the section function as a parameter, so the whole section and either form alone go through
// the same call from the same line, and their traces can be compared one to one. The amounts come
// from global tables filled by hand for one firm. The engine test at the end stands apart from
// this fixture: it computes its own game in those globals, then reads the totals back from the
// drawn text.
class SectionComptable : public test::RapportFixture {
 protected:
  static constexpr int E = 1;
  float Dessiner(ConstructeurSection section, float y = 4) {
    canvas.traces.clear();
    haut = -1;
    return section(rapport, canvas, UX, HL, y, false, E, &haut, true);
  }
  // A year with an amount on every line of both forms.
  void RemplirAnnee() {
    const int a = AnneeCourante;
    test::RemplirBilanComplet(E, a);
    ACHATS[E][a] = 1000;
    ChargeSsTraitance[E][a] = 30;
    COUTFIXEPROD[E][a] = 200;
    COUTFIXEDISTRIB[E][a] = 120;
    COUTADMINISTRATIFGENERAL[E][a] = 80;
    COUTADM[E][a] = 400;
    PUBL[E][a] = 150;
    COUTQL[E][a] = 60;
    ChargeEtudes[E][a] = 45;
    RD[E][a] = 300;
    COUTDESTOCKAGE[E][a] = 25;
    CHARGESSALARIALES[E][a] = 900;
    AMORTISSEMENT[E][a] = 350;
    VentesReellesA[E][a] = 40;
    PVA[E][a] = 50;
    VentesReellesB[E][a] = 10;
    PVB[E][a] = 70;
    VentesReellesC[E][a] = 5;
    PVC[E][a] = 90;
    // Drawn in the doubled currency this gives 2 468, the figure the currency test looks for by
    // its text.
    ProduitSsTraitance[E][a] = 1234;
    VARIATIONDESTOCKDEA[E][a] = 50;
    VARIATIONDESTOCKDEB[E][a] = -15;
    VARIATIONDESTOCKDEC[E][a] = 35;
    CHARGEEXCEPTIONNELLEMONTANT[E][a][1] = 70;
    PRODUITEXCEPTIONNELMONTANT[E][a][2] = 85;
    ValeurDesMachinesVendues[E][a] = 110;
    VenteDeMachines[E][a] = 130;
    InteretsSurPlacement[E][a] = 20;
    IMPO[E][a] = 12;
    CoutProductionVendue[E][a] = -3395;
    // Totals are set by hand because no engine runs here; 215 is the 85 and the 130 entered above.
    TotalAutresProduits[E][a] = 215;
    TotalAutresCharges[E][a] = 905;
    // Goes into the previous year's cell, so the current year must be at least 1.
    RESULTAT[E][a - 1] = -100;
  }
};

TEST_F(SectionComptable, FramesTheFormTheOptionChoosesAndReturnsTwoLinesBelowIt) {
  RemplirAnnee();
  for (const bool enLigne : {false, true}) {
    SCOPED_TRACE(enLigne ? "list form" : "two columns");
    etatsFinanciersEnLigne = enLigne;
    const float forme = Dessiner(enLigne ? DessinerComptableEnLigne : DessinerComptableEnColonne);
    // A copy, not a reference: the next drawing clears the canvas's traces.
    const auto formeSeule = canvas.traces;
    EXPECT_EQ(Dessiner(DessinerComptable), forme + 2);
    EXPECT_EQ(haut, -1);
    const auto* titre = canvas.Texte(Msg("Rapports_ONGLET_COMPTABLE"));
    ASSERT_NE(titre, nullptr);
    // The title band, then the form exactly as drawn alone.
    std::size_t i = 0;
    while (i < canvas.traces.size() && canvas.traces[i].texte != Msg("Rapports_BILANdecembre") + " 2027") ++i;
    // Also stops the test when the balance sheet heading was not found: the index is then the
    // trace count, and the loop below would read past the end.
    ASSERT_LE(i + formeSeule.size(), canvas.traces.size());
    for (std::size_t k = 0; k < formeSeule.size(); ++k) {
      EXPECT_EQ(canvas.traces[i + k].texte, formeSeule[k].texte);
      EXPECT_EQ(canvas.traces[i + k].points, formeSeule[k].points);
    }
  }
}

TEST_F(SectionComptable, EveryAmountOfBothFormsInTheDisplayCurrency) {
  RemplirAnnee();
  for (const bool enLigne : {false, true}) {
    SCOPED_TRACE(enLigne ? "list form" : "two columns");
    etatsFinanciersEnLigne = enLigne;
    // Needed on each pass, since the first one leaves the doubled currency in place and the second
    // would otherwise take it as its reference.
    rapport.monnaie = nullptr;
    Dessiner(DessinerComptable);
    const auto reference = test::MontantsParPlace(canvas);
    const auto* sousTraitance = canvas.Texte(Msg("Rapport_Produitsdesoustraitance"));
    ASSERT_NE(sousTraitance, nullptr);
    AfficherEnMonnaieDouble();
    Dessiner(DessinerComptable);
    const auto affiche = test::MontantsParPlace(canvas);

    // Equal sizes, together with the lookup of each place below, prove that both drawings have
    // amounts at exactly the same places.
    ASSERT_EQ(affiche.size(), reference.size());
    EXPECT_GT(reference.size(), 40u);
    int nonNuls = 0;
    for (const auto& [place, montant] : reference) {
      SCOPED_TRACE(::testing::Message()
                   << "amount " << montant << " at " << place.first << ", " << place.second);
      ASSERT_EQ(affiche.count(place), 1u);
      EXPECT_EQ(affiche.at(place), 2 * montant);
      // Zero doubled is still zero, so such a cell passes even when it is not converted; only the
      // others count as evidence.
      if (montant != 0) ++nonNuls;
    }
    EXPECT_GT(nonNuls, 35);
    EXPECT_TRUE(ADessine(enLigne ? "+2 468" : "2 468"));
  }
}

TEST(SectionComptableMoteur, ComputedStatementsBalanceForEveryFirmAndYear) {
  test::RemettreEtatDemarrage();
  test::PoserParametresPartieVariee();
  // The years are computed in ascending order and all before any drawing; the current year is set
  // before each computation, which takes no argument.
  for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
    test::PoserDecisionsPartieVariee(20261213, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
  // The two-column form is required: the totals are read below from rows holding a label and an
  // amount on each half.
  etatsFinanciersEnLigne = 0;
  Rapport rapport;
  rapport.monnaie = nullptr;
  int bilans = 0;
  for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
    AnneeCourante = a;
    for (int e = 0; e < test::kFirmesPartieVariee; ++e) {
      SCOPED_TRACE(::testing::Message() << "firm " << e << ", year " << a);
      // A new canvas for each firm and year, so that rows at the same height never mix two
      // statements.
      test::CanvasEnregistreur canvas;
      float haut = -1;
      DessinerComptable(rapport, canvas, 11, 16, 1, false, e, &haut, true);
      // The totals rows as drawn: a label and its amount on each half.
      std::map<int, std::vector<std::string>> rangees;
      for (const test::Trace& t : canvas.DeType(test::Trace::Type::Texte))
        rangees[t.points[0].y].push_back(t.texte);
      std::vector<double> actifPassif;
      std::vector<double> chargesProduits;
      for (const auto& [y, textes] : rangees) {
        // Keeps the indexes 1 and 3 below within bounds, and passes over headings and half-filled
        // rows.
        if (textes.size() != 4) continue;
        if (textes[0] == Msg("Rapports_FinancierTotalActif"))
          actifPassif = {*test::LireMontant(textes[1]), *test::LireMontant(textes[3])};
        if (textes[0] == Msg("Rapports_FinancierTotalCharges"))
          chargesProduits = {*test::LireMontant(textes[1]), *test::LireMontant(textes[3])};
      }
      // The list stays empty if no four-text row bears the label, so a missing total fails here
      // before it is indexed.
      ASSERT_EQ(actifPassif.size(), 2u);
      ASSERT_EQ(chargesProduits.size(), 2u);
      // The engine truncates the treasury to whole units every year: the sides drift apart by at
      // most a unit a year. The income statement's totals are the same sums in another order.
      EXPECT_NEAR(actifPassif[0], actifPassif[1], a);
      EXPECT_EQ(chargesProduits[0], chargesProduits[1]);
      // Two zero totals would also balance; this rules out an empty statement.
      EXPECT_GT(actifPassif[0], 0);
      ++bilans;
    }
  }
  EXPECT_EQ(bilans, test::kFirmesPartieVariee * test::kAnneesPartieVariee);
  test::RemettreEtatDemarrage();
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
