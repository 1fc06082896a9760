// The whole engine over several years: a small game whose key results are computed by hand from
// the rules of the game, and the properties of a longer game whose decisions come from a seed.

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/CopiePartie.h"
#include "model/Defaults.h"
#include "model/Engine.h"
#include "model/GameData.h"
#include "tests/support/GameFixture.h"
#include "tests/support/VariedGame.h"

namespace tn {
namespace {
namespace TN_FICHIER {

class Moteur : public test::GameFixture {
 protected:
  static void Calculer(int a) {
    AnneeCourante = a;
    CalculerAnnee();
  }
};

// ---- Decisions no class would type -----------------------------------------------------------

// A damaged or hostile game file may hold any number in any decision: every year still computes,
// the machines of a huge park are staffed without one step per machine, and no integer of the
// engine overflows (the sanitizer build runs this test too).
TEST_F(Moteur, DecisionsAtTheEdgesOfTheFloatRangeStillCompute) {
  const float extremes[] = {3.4e38f, -3.4e38f, 3.0e9f, -3.0e9f, 2.0e9f, -2.1474836e9f};
  for (int decalage = 0; decalage < std::ssize(extremes); ++decalage) {
    SCOPED_TRACE(::testing::Message() << "first value " << extremes[decalage]);
    SetUp();
    test::PoserParametresPartieVariee();
    for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
      test::PoserDecisionsPartieVariee(1, a);
      int k = decalage;
      PourChaqueElement([&](Famille famille, std::string_view, auto& element) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(element)>, TableauEntrepriseAnnee>)
          if (famille == Famille::Decision)
            for (int i = 0; i < test::kFirmesPartieVariee; ++i)
              element[i][a] = extremes[k++ % std::ssize(extremes)];
      });
      Calculer(a);
      for (int i = 0; i < test::kFirmesPartieVariee; ++i)
        EXPECT_EQ(QPMAX[i][a], std::trunc(QPMAX[i][a])) << "firm " << i << ", year " << a;
    }
  }
}

// ---- A small game computed by hand -------------------------------------------------------------

struct Ordres {
  float embauches, licencies, salaire, machines, quantite, prix, caPrevu, resultatPrevu;
};

void PoserOrdres(int i, int a, const Ordres& o) {
  EMB[i][a] = o.embauches;
  LIC[i][a] = o.licencies;
  SAL[i][a] = o.salaire;
  ACHAT_CLA[i][a] = o.machines;
  QPA[i][a] = o.quantite;
  PVA[i][a] = o.prix;
  CAPREV[i][a] = o.caPrevu;
  RESPREV[i][a] = o.resultatPrevu;
}

// What the rules give, worked out by hand for each firm and year (see the test's comments).
struct Attendu {
  float ventes, resultatAvantImpot, impot, resultat;
  float dividendeVerse, dividendeEspere, tresorerie, capitauxPropres, dettes;
  float endettement, satisfaction, validiteCA, validiteResultat, caCumule;
};

// Two firms over three years with the new-game defaults: a classical machine each (capacity 300),
// 20 workers, product A alone, no communication or quality budget. The demand is far above what
// the firms make, so each sells all it produces and keeps no stock; the share capital is large
// enough that the treasury never goes below zero, so no overdraft interest is due.
// Defaults used: raw material 1 per unit at 1, fixed costs of A 100 + 100 and general cost 200,
// depreciation 0.2 x 1000 a machine, lay-off payment 6 monthly wages, tax rate 0.33334, the
// shareholders expect half the distributable result, satisfaction weights 2, 3, 1, 1, 2, 1,
// loan rate 0.1, no payment delays.
TEST_F(Moteur, SmallGameGivesTheResultsWorkedOutByHand) {
  NombreEntreprises = 2;
  InitialiserParametresPartie();
  NombreAnnees = 3;
  MULTIPLICATEURDEMANDE = 100000;
  CAPITAL_INITIAL = 50000;
  determinationDividendesParDirigeants = 0;

  const Ordres ordres[2][3] = {
      // hires, lay-offs, wage, machines, quantity, price, turnover and result forecasts
      {{20, 0, 20, 1, 200, 30, 5000, 500},
       {0, 0, 20, 0, 250, 32, 7000, 1567},
       {0, 0, 22, 0, 250, 32, 12000, 1000}},
      {{20, 0, 25, 1, 150, 28, 4200, -3000},
       {0, 5, 25, 0, 150, 28, 6200, 0},
       {0, 0, 25, 0, 150, 30, 0, -3000}},
  };
  // Firm 0, year 1: sales 200 x 30 = 6000; charges 200 raw material + 400 fixed + 200 depreciation
  // + 20 x 20 x 12 = 4800 wages; result before tax 400, tax trunc(400 x 0.33334) = 133, result 267;
  // treasury 50000 - 1000 + 6000 - 5400 = 49600; equity 50000 + 267; debts: the tax 133.
  // Expected dividend (267 + 0) x 0.5 = 133.5, paid in year 2. Satisfaction 2 + 3 + 1 + 0 + 2 + 1.
  // Year 2: 8000 - 250 - 400 - 200 - 4800 = 2350, tax 783, result 1567; retained earnings
  // 267 - 133.5; treasury 49600 - 133 + 8000 - 5450 - 133.5 = 51883.5 cut to 51883; dividend
  // 133.5 beats last year's but not 0.1 x 50267 of interest: 2 + 3 + 1 + 1 + 0 + 1.
  // Year 3: wages 5280, 1870 before tax, tax 623, result 1247 (below last year's); retained
  // earnings 133.5 + 1567 - 783.5 = 917; treasury 51883 - 783 + 8000 - 5930 - 783.5 cut to 52386.
  // Firm 1 loses 4200 - 150 - 400 - 200 - 6000 = -2550 in year 1; in year 2 its 5 lay-offs cost
  // 6 x 5 x 25 = 750 on top of 15 x 25 x 12 = 4500 of wages: -1800; in year 3 -750.
  // Indebtedness: 783 / (51700.5 + 783) = 1.49 % cut to 1. Forecasts are scored against the
  // largest turnover (6000, 8000, 8000) and the largest absolute result (2550, 1800, 1247).
  const Attendu attendus[2][3] = {
      {{6000, 400, 133, 267, 0, 133.5f, 49600, 50267, 133, 0, 9, 100 - 100 / 6.f, 100 - 23300 / 2550.f, 6000},
       {8000, 2350, 783, 1567, 133.5f, 783.5f, 51883, 51700.5f, 783, 1, 8, 87.5f, 100, 14000},
       {8000, 1870, 623, 1247, 783.5f, 623.5f, 52386, 52164, 623, 1, 7, 50, 100 - 24700 / 1247.f, 22000}},
      {{4200, -2550, 0, -2550, 0, 0, 46650, 47450, 0, 0, 4, 100, 100 - 45000 / 2550.f, 4200},
       {4200, -1800, 0, -1800, 0, 0, 45050, 45650, 0, 0, 1, 75, 0, 8400},
       {4500, -750, 0, -750, 0, 0, 44500, 44900, 0, 0, 1, 0, 0, 12900}},
  };

  for (int a = 1; a <= 3; ++a) {
    for (int i = 0; i < 2; ++i) PoserOrdres(i, a, ordres[i][a - 1]);
    Calculer(a);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(::testing::Message() << "firm " << i << ", year " << a);
      const Attendu& e = attendus[i][a - 1];
      ASSERT_GE(QPMAX[i][a], QPA[i][a]) << "the capacity must cover the order for the hand computation";
      EXPECT_EQ(QuantiteProduiteA[i][a], QPA[i][a]);
      EXPECT_EQ(VentesReellesA[i][a], QPA[i][a]);
      EXPECT_EQ(STA[i][a], 0);
      EXPECT_EQ(VENTES[i][a], e.ventes);
      EXPECT_EQ(RESULTATAVANTIS[i][a], e.resultatAvantImpot);
      EXPECT_EQ(IMPO[i][a], e.impot);
      EXPECT_EQ(RESULTAT[i][a], e.resultat);
      EXPECT_EQ(DividendeVerse[i][a], e.dividendeVerse);
      EXPECT_EQ(DividendeEspere[i][a], e.dividendeEspere);
      EXPECT_EQ(TresorerieAu3112[i][a], e.tresorerie);
      EXPECT_EQ(InteretsSurDecouvert[i][a], 0);
      EXPECT_EQ(CAPITPRO[i][a], e.capitauxPropres);
      EXPECT_EQ(TotalDettes[i][a], e.dettes);
      EXPECT_EQ(ENDETTEMENTRELATIF[i][a], e.endettement);
      EXPECT_EQ(AutonomieFinanciere[i][a], 100);
      EXPECT_EQ(SatisfActionnaires[i][a], e.satisfaction);
      EXPECT_FLOAT_EQ(ValiditeCAPrevisionnel[i][a], e.validiteCA);
      EXPECT_FLOAT_EQ(ValiditeResultatPrevisionnel[i][a], e.validiteResultat);
      EXPECT_EQ(CACumule[i][a], e.caCumule);
    }
  }

  // Ratios of year 1: equity at the start of the year 50000 for both firms.
  EXPECT_FLOAT_EQ(RentabiliteFinanciere[0][1], 267 / 50000.f);
  EXPECT_FLOAT_EQ(RentabiliteEconomique[0][1], 267 / 50133.f);
  EXPECT_FLOAT_EQ(RentabiliteFinanciere[1][1], -0.051f);
  EXPECT_FLOAT_EQ(TxDeMarge[0][1], 267 / 6000.f);
  EXPECT_EQ(ValeurAjoutee[0][1], 400 + 4800 + 200);
  EXPECT_EQ(StocksSurVentes[0][1], 0);
  EXPECT_EQ(RendementReel[0][1], 10);
  EXPECT_EQ(RendementReel[1][2], 10);  // 150 units by 15 workers
  EXPECT_EQ(Rdt_MAX[2], 12.5f);

  // The market: sales value, mean result, shares.
  const float ventesTotales[] = {10200, 12200, 12500};
  const float resultatsMoyens[] = {-1141.5f, -116.5f, 248.5f};
  for (int a = 1; a <= 3; ++a) {
    EXPECT_EQ(VENTTOTA[a], ventesTotales[a - 1]);
    EXPECT_EQ(ResultatMoyen[a], resultatsMoyens[a - 1]);
  }
  EXPECT_FLOAT_EQ(PartDeMarcheEnValeurProduitA[0][1], 6000 / 102.f);
  EXPECT_FLOAT_EQ(PartDeMarcheEnVolumeProduitA[1][1], 150 / 3.5f);
  EXPECT_FLOAT_EQ(PartMarcheVolumeTotale[0][2], 250 / 400.f);

  // Demand: curve 1, 2, 3 x 100000 x 2 firms, cut to a fifth when nobody communicates; next
  // year's base demand against this year's 350 and 400 units sold; none after the last year.
  const float demandes[] = {40000, 80000, 120000};
  for (int a = 1; a <= 3; ++a) EXPECT_EQ(DTA[a], demandes[a - 1]);
  EXPECT_EQ(DTAPrevAnneeSuivante[1], 400000);
  EXPECT_EQ(DTAPrevAnneeSuivante[2], 600000);
  EXPECT_EQ(DTAPrevAnneeSuivante[3], 0);
  EXPECT_FLOAT_EQ(PrevisionVenteA1[1], (400000 - 350) * 90 / 350.f);
  EXPECT_FLOAT_EQ(PrevisionVenteA2[2], (600000 - 400) * 110 / 400.f);
  EXPECT_EQ(PrevisionVenteA1[3], -90);
  EXPECT_EQ(PrevisionVenteA2[3], -110);
  EXPECT_EQ(DTBPrevAnneeSuivante[1], 40000);
  EXPECT_EQ(PrevisionVenteB1[1], 0);  // nobody sells B
}

// Three firms over four years where the money moves every way the accounts know, each firm's
// figures worked out by hand below from the rules of the accounts. The demand is far above what the
// firms offer, so each sells all it has at its price; 20 workers at 20 a month make 200 units on one
// classical machine. Customers pay two months late, suppliers are paid one month late.
// Firm 0 borrows (3100 in year 1, 1300 in year 3) and places (5000 in year 2, 2000 in year 4);
// firm 1 sells at a loss, meets an exceptional charge, runs an overdraft, gets an exceptional
// income and an equity resource it keeps, then makes a profit its losses absorb; firm 2 offers nothing in
// years 1 and 3 and keeps its stock, sells it in year 2 and destroys it in year 4.
TEST_F(Moteur, ThreeFirmsMoneyOverFourYearsGivesTheFiguresWorkedOutByHand) {
  NombreEntreprises = 3;
  InitialiserParametresPartie();
  NombreAnnees = 4;
  MULTIPLICATEURDEMANDE = 100000;
  CAPITAL_INITIAL = 10000;
  determinationDividendesParDirigeants = 0;
  for (int a = 1; a <= 4; ++a) {
    DelaiPaiementClients[a] = 2;
    DelaiPaiementFournisseurs[a] = 1;
  }

  struct Decisions {
    float quantite, prix, emprunt, placement, communication, qualite, charge, produit, ressourcePropre;
    bool liquider;
  };
  // clang-format off
  const Decisions decisions[3][4] = {
      // quantity, price, loan, placement, communication, quality, exceptional charge and income,
      // equity resource outstanding, stock destroyed
      {{200, 31, 3100, 0, 0, 0, 0, 0, 0, false},    {200, 31, 0, 5000, 300, 0, 0, 0, 0, false},
       {200, 31, 1300, 0, 0, 150, 0, 0, 0, false},  {200, 31, 0, 2000, 0, 0, 0, 0, 0, false}},
      {{200, 13, 0, 0, 0, 0, 0, 0, 0, false},       {200, 13, 0, 0, 0, 0, 6000, 0, 0, false},
       {200, 13, 0, 0, 0, 0, 0, 700, 5000, false},     {200, 40, 0, 0, 0, 0, 0, 0, 5000, false}},
      {{200, 0, 0, 0, 0, 0, 0, 0, 0, false},        {150, 34, 0, 0, 0, 0, 0, 0, 0, false},
       {200, 0, 0, 0, 0, 0, 0, 0, 0, false},        {100, 0, 0, 0, 0, 0, 0, 0, 0, true}},
  };
  // clang-format on

  // Every year: raw material 1 a unit, fixed costs 100 to produce and 100 to offer at a price, 200
  // of administration, depreciation 200 for the machine, wages 20 x 20 x 12 = 4800; the machine
  // bought in year 1 is worth 0.8, 0.6, 0.4, 0.2 of its 1000. Tax 0.33334 (truncated), loan rate
  // 0.1 on the loans outstanding, placements at half of it, overdrafts at twice it on the mean
  // overdraft; each loan repaid by thirds from its year on. A unit in stock is worth 4 and costs a
  // tenth of that to keep.
  //
  // Firm 0. Year 1: sales 200 x 31 = 6200; loan interest 310; result before tax 6200 - 200 - 400 -
  // 200 - 4800 - 310 = 290, tax 96, result 194; loans 3100 - 1033.33 = 2066; claims 6200 / 6 = 1033,
  // debts to suppliers 200 / 12 = 16; treasury 10000 + 3100 - 1000 = 12100 on 1 January, on 31
  // December 12100 + 6200 - 1033 - 200 + 16 - 400 - 4800 - 1033.33 = 10849. Year 2: interest 206,
  // placement income 250, communication 300: 344 before tax, tax 114; loans 2066 - 1033.33 = 1032;
  // the expected dividend 97 paid; 10849 - 5000 - 96 - 310 = 5443, then back with the placement to
  // 10062. Year 3: loans 1032 + 1300 = 2332 at 233 of interest, repaid (1300 + 3100) / 3: 865;
  // quality 150: 217 before tax, 72 of tax. Year 4: interest 86, placement income 100: 614, tax
  // 204; loans 865 - 1300 / 3 = 431; the half unit of the dividend of 72.5 paid leaves the sides
  // 0.5 apart (the treasury is kept whole).
  // Firm 1. Year 1: 2600 of sales lose 3000. Year 2: the charge of 6000 takes the treasury from
  // 5783 to -3017; mean overdraft 3017 x 0.5 x 3017 / 8800 = 517, interest 103: -9103. Year 3: the
  // income of 700 and an equity resource of 5000 take it from -3120 (the interest paid) to -220,
  // mean overdraft 1670, interest 334: -2300 - 334 = -2634. Year 4: the resource kept brings no
  // cash; price 40, sales 8000: from -554 to 1146, mean overdraft 554 x 0.5 x 554 / 1700 = 90,
  // interest 18: 2382 before tax, which last year's loss of 2634 frees of tax; losses brought
  // forward of 14737 leave no dividend.
  // Firm 2. Year 1: the 200 units stay in stock, worth 800 (a change of stock of +800) and 80 to
  // keep: 800 - 200 - 80 - 300 - 200 - 4800 = -4780. Year 2: it sells 350 at 34, 11900, the stock
  // change -800: 5550, taxed on 5550 - 4780 = 770: 256; claims 11900 / 6 = 1983, debts 150 / 12 =
  // 12; dividend expected (5294 - 4780) x 0.5 = 257. Year 3 as year 1, paying the dividend. Year 4:
  // 100 more units, then the 300 in stock destroyed, 1200 written off; the treasury from 4293 to
  // -915, mean overdraft 915 x 0.5 x 915 / 5208 = 80, interest 16.
  struct Attendu {
    float ventes, stocks, resultatAvantImpot, impot, resultat, emprunts, interetsEmprunt, interetsPlacement;
    float creances, dettesFournisseurs, tresorerie0101, tresorerie3112, decouvertMoyen, interetsDecouvert;
    float dividendeVerse, dividendeEspere, report, capitauxPropres, dettes, immobilisations, actif;
  };
  // clang-format off
  const Attendu attendus[3][4] = {
      {{6200, 0, 290, 96, 194, 2066, 310, 0, 1033, 16, 12100, 10849, 0, 0, 0, 97, 0, 10194, 2488, 800, 12682},
       {6200, 0, 344, 114, 230, 1032, 206, 250, 1033, 16, 5443, 10062, 0, 0, 97, 115, 97, 10327, 1368, 600, 11695},
       {6200, 0, 217, 72, 145, 865, 233, 0, 1033, 16, 11042, 10110, 0, 0, 115, 72.5f, 212, 10357, 1186, 400, 11543},
       {6200, 0, 614, 204, 410, 431, 86, 100, 1033, 16, 7805, 10199, 0, 0, 72.5f, 205, 284.5f, 10694.5f, 737, 200, 11432}},
      {{2600, 0, -3000, 0, -3000, 0, 0, 0, 433, 16, 9000, 5783, 0, 0, 0, 0, 0, 7000, 16, 800, 7016},
       {2600, 0, -9103, 0, -9103, 0, 0, 0, 433, 16, 5783, -3017, 517, 103, 0, 0, -3000, -2103, 3136, 600, 1033},
       {2600, 0, -2634, 0, -2634, 0, 0, 0, 433, 16, -3120, -220, 1670, 334, 0, 0, -12103, 263, 570, 400, 833},
       {8000, 0, 2382, 0, 2382, 0, 0, 0, 1333, 16, -554, 1146, 90, 18, 0, 0, -14737, 2645, 34, 200, 2679}},
      {{0, 800, -4780, 0, -4780, 0, 0, 0, 0, 16, 9000, 3636, 0, 0, 0, 0, 0, 5220, 16, 800, 5236},
       {11900, 0, 5550, 256, 5294, 0, 0, 0, 1983, 12, 3636, 8199, 0, 0, 0, 257, -4780, 10514, 268, 600, 10782},
       {0, 800, -4780, 0, -4780, 0, 0, 0, 0, 16, 7943, 4293, 0, 0, 257, 0, 257, 5477, 16, 400, 5493},
       {0, 0, -6216, 0, -6216, 0, 0, 0, 0, 8, 4293, -915, 80, 16, 0, 0, -4523, -739, 939, 200, 200}},
  };
  // clang-format on

  for (int a = 1; a <= 4; ++a) {
    for (int i = 0; i < 3; ++i) {
      const Decisions& d = decisions[i][a - 1];
      EMB[i][a] = a == 1 ? 20 : 0;
      SAL[i][a] = 20;
      ACHAT_CLA[i][a] = a == 1 ? 1 : 0;
      QPA[i][a] = d.quantite;
      PVA[i][a] = d.prix;
      EmpruntAnnuel[i][a] = d.emprunt;
      PlacementTresorerie[i][a] = d.placement;
      PBA[i][a] = d.communication;
      QLA[i][a] = d.qualite;
      CHARGEEXCEPTIONNELLEMONTANT[i][a][0] = d.charge;
      PRODUITEXCEPTIONNELMONTANT[i][a][0] = d.produit;
      RessourceExceptionnellePropreMontant[i][a] = d.ressourcePropre;
      LIQUIDER_A[i][a] = d.liquider ? 1 : 0;
    }
    Calculer(a);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(::testing::Message() << "firm " << i << ", year " << a);
      const Attendu& e = attendus[i][a - 1];
      ASSERT_EQ(QuantiteProduiteA[i][a], QPA[i][a]) << "the hand computation needs the order produced";
      ASSERT_EQ(VentesReellesA[i][a], PVA[i][a] > 0 ? STA[i][a - 1] + QPA[i][a] : 0)
          << "the hand computation needs all that is offered sold";
      EXPECT_EQ(VENTES[i][a], e.ventes);
      EXPECT_EQ(STOCKS[i][a], e.stocks);
      EXPECT_EQ(RESULTATAVANTIS[i][a], e.resultatAvantImpot);
      EXPECT_EQ(IMPO[i][a], e.impot);
      EXPECT_EQ(RESULTAT[i][a], e.resultat);
      EXPECT_EQ(EmpruntTotal[i][a], e.emprunts);
      EXPECT_EQ(InteretsSurEmprunt[i][a], e.interetsEmprunt);
      EXPECT_EQ(InteretsSurPlacement[i][a], e.interetsPlacement);
      EXPECT_EQ(CreanceClients[i][a], e.creances);
      EXPECT_EQ(DetteFournisseurs[i][a], e.dettesFournisseurs);
      EXPECT_EQ(TresorerieAu0101[i][a], e.tresorerie0101);
      EXPECT_EQ(TresorerieAu3112[i][a], e.tresorerie3112);
      EXPECT_EQ(DecouvertMoyen[i][a], e.decouvertMoyen);
      EXPECT_EQ(InteretsSurDecouvert[i][a], e.interetsDecouvert);
      EXPECT_EQ(DividendeVerse[i][a], e.dividendeVerse);
      EXPECT_EQ(DividendeEspere[i][a], e.dividendeEspere);
      EXPECT_EQ(REPORT[i][a], e.report);
      EXPECT_EQ(CAPITPRO[i][a], e.capitauxPropres);
      EXPECT_EQ(TotalDettes[i][a], e.dettes);
      EXPECT_EQ(IMMO[i][a], e.immobilisations);
      EXPECT_EQ(TotalActif[i][a], e.actif);
    }
  }
  // The stock written off, and its cost of keeping counted on what is left.
  EXPECT_EQ(DEPRECIATIONSTOC[2][4], 1200);
  EXPECT_EQ(COUTDESTOCKAGE[2][1], 80);
  EXPECT_EQ(COUTDESTOCKAGE[2][4], 0);
  EXPECT_EQ(VARIATIONDESTOCKTOTALE[2][2], -800);
  // The overdraft at the year's end, and the bank.
  EXPECT_EQ(Decouvert[1][3], 220);
  EXPECT_EQ(BANQUE[1][3], 0);
  EXPECT_EQ(BANQUE[1][4], 1146);
  EXPECT_FLOAT_EQ(RemboursementEmprunt[0][3], 4400 / 3.f);
  EXPECT_FLOAT_EQ(ResultatMoyen[1], (194 - 3000 - 4780) / 3.f);
}

// ---- Properties of a longer game ---------------------------------------------------------------

// What a game file holds of the firms' years.
bool Ordres(Famille f) {
  return f == Famille::Decision || f == Famille::Animateur || f == Famille::SousTraitance;
}

struct CasPartie {
  std::uint32_t graine;
  bool dividendesDecides;
};

void PrintTo(const CasPartie& c, std::ostream* os) {
  *os << "seed " << c.graine << (c.dividendesDecides ? ", decided dividends" : ", expected dividends");
}

class PartieVariee : public Moteur, public ::testing::WithParamInterface<CasPartie> {
 protected:
  // The game as it is played: each year's orders are entered, then that year is computed.
  static void JouerAnneeParAnnee() {
    test::PoserParametresPartieVariee(GetParam().dividendesDecides);
    for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
      test::PoserDecisionsPartieVariee(GetParam().graine, a);
      Calculer(a);
    }
  }
};

TEST_P(PartieVariee, RecomputingAndReplayingGiveTheSameTables) {
  JouerAnneeParAnnee();
  const CopiePartie joue;

  // Recomputing from any year on, in order, changes nothing (the engine's own corrections of the
  // decisions included).
  for (int depuis : {10, 7, 1}) {
    SCOPED_TRACE(::testing::Message() << "recomputed from year " << depuis);
    for (int a = depuis; a <= test::kAnneesPartieVariee; ++a) Calculer(a);
    EXPECT_TRUE(joue.Identique());
  }

  // A load: a new game, the saved orders of every year, then years 1..10 computed in order.
  const CopiePartie ordres(Ordres);
  test::RemettreEtatDemarrage();
  test::PoserParametresPartieVariee(GetParam().dividendesDecides);
  ordres.Restaurer();
  for (int a = 1; a <= test::kAnneesPartieVariee; ++a) Calculer(a);
  EXPECT_TRUE(joue.Identique());
}

TEST_P(PartieVariee, StaysWithinTheStatedRangesAndKeepsItsStocks) {
  JouerAnneeParAnnee();
  const int n = test::kFirmesPartieVariee;
  bool decouvert = false, greve = false, destruction = false, sousTraitance = false, benefice = false;
  for (int a = 1; a <= test::kAnneesPartieVariee; ++a) {
    EXPECT_GE(AmbianceMOY[a], 1);
    EXPECT_LE(AmbianceMOY[a], 8);
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(::testing::Message() << "firm " << i << ", year " << a);
      EXPECT_GE(Ambiance[i][a], 1);
      EXPECT_LE(Ambiance[i][a], 8);
      EXPECT_EQ(Ambiance[i][a], std::trunc(Ambiance[i][a]));
      for (const TableauEntrepriseAnnee* image : {&IMAA, &IMAB, &IMAC}) {
        EXPECT_GE((*image)[i][a], -3);
        EXPECT_LE((*image)[i][a], 13);
      }
      EXPECT_GE(EffetClimatSocial[i][a], 0.6);
      EXPECT_LE(EffetClimatSocial[i][a], 1.3);
      EXPECT_GE(EffetGreveUtil[i][a], 0.7);

      // Each product's stock: last year's, plus production and sub-contracting bought, minus
      // sub-contracting sold and sales; nothing once destroyed.
      struct Produit {
        const TableauEntrepriseAnnee &stock, &produit, &vendu, &liquider;
        const MatriceSousTraitance& echanges;
      };
      const Produit produits[] = {
          {STA, QuantiteProduiteA, VentesReellesA, LIQUIDER_A, AchatSsTraitACalcule},
          {STB, QuantiteProduiteB, VentesReellesB, LIQUIDER_B, AchatSsTraitBCalcule},
          {STC, QuantiteProduiteC, VentesReellesC, LIQUIDER_C, AchatSsTraitCCalcule},
      };
      for (const Produit& p : produits) {
        double achete = 0, cede = 0;
        for (int s = 0; s <= n; ++s) achete += p.echanges[i][s][a];
        for (int b = 0; b <= n; ++b) cede += p.echanges[b][i][a];
        const double attendu = p.liquider[i][a] == 1 ? 0.0
                                                     : double(p.stock[i][a - 1]) + p.produit[i][a] + achete -
                                                           cede - p.vendu[i][a];
        EXPECT_EQ(p.stock[i][a], attendu);
        EXPECT_GE(p.stock[i][a], 0);
        sousTraitance = sousTraitance || achete > 0;
      }
      decouvert = decouvert || Decouvert[i][a] > 0;
      benefice = benefice || RESULTAT[i][a] > 0;
      greve = greve || EffetGreveUtil[i][a] < 1;
      destruction = destruction ||
                    (LIQUIDER_A[i][a] == 1 && STA[i][a - 1] + QuantiteProduiteA[i][a] > VentesReellesA[i][a]);
    }
  }
  // The game reaches the rules these properties are about.
  EXPECT_TRUE(decouvert);
  EXPECT_TRUE(greve);
  EXPECT_TRUE(destruction);
  EXPECT_TRUE(sousTraitance);
  EXPECT_TRUE(benefice);
}

INSTANTIATE_TEST_SUITE_P(Graines, PartieVariee,
                         ::testing::Values(CasPartie{1, true}, CasPartie{2, false}, CasPartie{77, true}),
                         [](const ::testing::TestParamInfo<CasPartie>& info) {
                           return "seed" + std::to_string(info.param.graine) +
                                  (info.param.dividendesDecides ? "Decided" : "Expected");
                         });

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
