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
