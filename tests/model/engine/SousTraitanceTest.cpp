/*
 * Checks how sub-contracting orders are settled when a seller has promised more units than it can
 * deliver. Each test writes orders, the previous year's stock and the year's production into the
 * game's shared tables, sets the number of firms and the current year, then runs the step and
 * reads back the settled matrix, totals and available quantities. One test works through
 * hand-computed cases for all three products, one follows the totals through a second run, and one
 * checks general rules on random orders. Because the tables are shared, tests that loop over cases
 * reset them before each one.
 */
#include <cmath>
#include <random>
#include <vector>

#include "model/engine/Etapes.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

// The tables of one product that the settlement reads and writes.
struct TablesSousTraitance {
  const char* nom;
  // Both matrices are indexed [buyer][seller][year].
  MatriceSousTraitance& commandes;
  MatriceSousTraitance& reglees;
  TotauxParPartie& achats;
  TotauxParPartie& ventes;
  TableauEntrepriseAnnee& disponible;
  TableauEntrepriseAnnee& stock;
  TableauEntrepriseAnnee& production;
};

// Returns a struct of references, so writing through the copy changes the game's own tables; p
// must be 0 to 2.
TablesSousTraitance TablesSousTraitanceDe(int p) {
  TablesSousTraitance produits[] = {
      {"A", AchatSsTraitA, AchatSsTraitACalcule, TotalAchatSsTraitA, TotalVenteSsTraitA, QuantiteDisponibleA,
       STA, QuantiteProduiteA},
      {"B", AchatSsTraitB, AchatSsTraitBCalcule, TotalAchatSsTraitB, TotalVenteSsTraitB, QuantiteDisponibleB,
       STB, QuantiteProduiteB},
      {"C", AchatSsTraitC, AchatSsTraitCCalcule, TotalAchatSsTraitC, TotalVenteSsTraitC, QuantiteDisponibleC,
       STC, QuantiteProduiteC},
  };
  return produits[p];
}

// Serves both as an order to place and as an expected settled entry. Either side may be the
// animator, whose index equals the number of firms.
struct CommandeSousTraitance {
  int acheteur, vendeur;
  float quantite;
};

class SousTraitance : public test::GameFixture {
 protected:
  // The opening stock is read from year a - 1, so the year must be at least 1.
  static constexpr int a = 3;
};

TEST_F(SousTraitance, CutsTheSalesOfFirmsThatCannotDeliver) {
  struct Cas {
    const char* nom;
    int entreprises;
    // One value per firm; the animator has neither stock nor production here.
    std::vector<float> stock, production;
    std::vector<CommandeSousTraitance> commandes;
    std::vector<CommandeSousTraitance> reglees;  // the settled entries that differ from the orders
    std::vector<float> disponibleApres;
  };
  // The animator's index is the number of firms.
  // clang-format off
  const Cas cas[] = {
      {"100 units for 150 and the animator's 50: coef 0.5",
       2, {60, 10}, {40, 0}, {{1, 0, 150}, {2, 0, 50}}, {{1, 0, 75}, {2, 0, 25}}, {0, 85}},
      {"a cut purchase cuts the buyer's own sales in turn",
       3, {40, 0, 0}, {0, 0, 0}, {{2, 0, 100}, {1, 2, 100}}, {{2, 0, 40}, {1, 2, 40}}, {0, 40, 0}},
      {"truncation loses units: 10 for three times 7",
       3, {10, 0, 0}, {0, 0, 0}, {{1, 0, 7}, {2, 0, 7}, {3, 0, 7}}, {{1, 0, 3}, {2, 0, 3}, {3, 0, 3}}, {1, 3, 3}},
      {"stock plus purchases exactly covering the sales", 2, {30, 0}, {0, 0}, {{0, 2, 20}, {1, 0, 50}}, {},
       {0, 50}},
      {"the animator always delivers", 2, {0, 0}, {0, 0}, {{1, 2, 500}}, {}, {0, 500}},
      {"buying from oneself", 2, {5, 0}, {0, 0}, {{0, 0, 10}}, {}, {5, 0}},
      {"no orders", 2, {7, 3}, {11, 0}, {}, {}, {18, 3}},
      {"negative and zero entries take no part", 2, {0, 0}, {0, 0}, {{1, 0, -5}, {0, 1, 0}}, {}, {0, 0}},
      // Nothing to deliver: a negative stock counts as none.
      {"negative available quantity", 2, {-50, 0}, {0, 0}, {{1, 0, 20}}, {{1, 0, 0}}, {-50, 0}},
      {"negative available quantity with purchases", 2, {-50, 0}, {0, 0}, {{0, 2, 30}, {1, 0, 40}},
       {{1, 0, 30}}, {-50, 30}},
      // 67108863 / 67108864 rounds to the float 1: the cut must still bring the sale down.
      {"a deficit below float precision", 2, {67108860, 0}, {0, 0}, {{0, 2, 3}, {1, 0, 67108864}},
       {{1, 0, 67108860}}, {3, 67108860}},
  };
  // clang-format on
  for (int p = 0; p < 3; ++p) {
    for (const Cas& c : cas) {
      const TablesSousTraitance t = TablesSousTraitanceDe(p);
      SCOPED_TRACE(testing::Message() << t.nom << ": " << c.nom);
      // Clears what the previous case left, since entries absent from this case are never written
      // below.
      test::RemettreEtatDemarrage();
      NombreEntreprises = c.entreprises;
      AnneeCourante = a;
      for (int i = 0; i < c.entreprises; ++i) {
        t.stock[i][a - 1] = c.stock[i];
        t.production[i][a] = c.production[i];
      }
      for (const CommandeSousTraitance& l : c.commandes) t.commandes[l.acheteur][l.vendeur][a] = l.quantite;

      moteur::SousTraitance();

      // The bounds are inclusive to cover the animator's row and column as well.
      for (int b = 0; b <= c.entreprises; ++b) {
        for (int s = 0; s <= c.entreprises; ++s) {
          // Unless the case lists a settled value, the entry must equal its order, even when that
          // is negative.
          float attendu = t.commandes[b][s][a];
          for (const CommandeSousTraitance& l : c.reglees)
            if (l.acheteur == b && l.vendeur == s) attendu = l.quantite;
          EXPECT_FLOAT_EQ(t.reglees[b][s][a], attendu) << b << " buys from " << s;
        }
      }
      // The orders themselves must survive the settlement, because a recomputation starts from
      // them.
      for (const CommandeSousTraitance& l : c.commandes)
        EXPECT_EQ(t.commandes[l.acheteur][l.vendeur][a], l.quantite);
      for (int i = 0; i < c.entreprises; ++i) EXPECT_FLOAT_EQ(t.disponible[i][a], c.disponibleApres[i]) << i;
    }
  }
}

TEST_F(SousTraitance, TotalsCountSettledPurchasesAndSalesOfEachFirm) {
  NombreEntreprises = 2;
  AnneeCourante = a;
  STA[0][a - 1] = 100;
  AchatSsTraitA[1][0][a] = 150;
  AchatSsTraitA[2][0][a] = 50;
  AchatSsTraitA[0][2][a] = 20;
  // A purchase from oneself counts in both totals of firm 1 and cancels out in its available
  // quantity.
  AchatSsTraitA[1][1][a] = 4;

  moteur::SousTraitance();

  // Firm 0 holds 100 + 20 bought for 200 sold: every buyer gets 0.6 of its order.
  EXPECT_FLOAT_EQ(TotalAchatSsTraitA[0][a], 20);
  EXPECT_FLOAT_EQ(TotalVenteSsTraitA[0][a], 120);
  // 90 from firm 0 (0.6 x 150) plus 4 from itself.
  EXPECT_FLOAT_EQ(TotalAchatSsTraitA[1][a], 94);
  EXPECT_FLOAT_EQ(TotalVenteSsTraitA[1][a], 4);
  EXPECT_FLOAT_EQ(QuantiteDisponibleA[0][a], 0);
  // No stock or production, 94 bought and 4 sold.
  EXPECT_FLOAT_EQ(QuantiteDisponibleA[1][a], 90);

  // Recomputing the year starts from the orders again and gives the same settlement.
  moteur::SousTraitance();
  EXPECT_FLOAT_EQ(AchatSsTraitACalcule[1][0][a], 90);
  EXPECT_FLOAT_EQ(AchatSsTraitACalcule[2][0][a], 30);
  EXPECT_FLOAT_EQ(QuantiteDisponibleA[1][a], 90);
}

// On random order matrices the settlement ends, no firm delivers more than it held plus what it
// bought, the totals are those of the settled matrix, and no settled entry exceeds its order.
TEST_F(SousTraitance, RandomOrdersAreSettledWithoutOverselling) {
  // The fixed seed makes a failing trial repeatable with the same standard library; the
  // distributions may draw other values with another one.
  std::mt19937 hasard(20261213);
  int essaisAvecCoupe = 0;
  for (int essai = 0; essai < 400; ++essai) {
    SCOPED_TRACE(testing::Message() << "trial " << essai);
    test::RemettreEtatDemarrage();
    const int n = std::uniform_int_distribution<int>(2, 10)(hasard);
    NombreEntreprises = n;
    AnneeCourante = std::uniform_int_distribution<int>(1, 10)(hasard);
    const int y = AnneeCourante;
    std::uniform_int_distribution<int> quantite(-5, 200);
    std::uniform_int_distribution<int> tirage(0, 9);
    for (int i = 0; i < n; ++i) {
      // Ranges from -25 to 180, so some firms start with a negative stock.
      STA[i][y - 1] = static_cast<float>(quantite(hasard) - 20);
      QuantiteProduiteA[i][y] = static_cast<float>(tirage(hasard) < 3 ? 0 : quantite(hasard));
    }
    // About four entries in ten are filled, including purchases from oneself and the animator's
    // row and column; about one in ten of those gets an extra half unit.
    for (int b = 0; b <= n; ++b)
      for (int s = 0; s <= n; ++s)
        if (tirage(hasard) < 4)
          AchatSsTraitA[b][s][y] = quantite(hasard) + (tirage(hasard) == 0 ? 0.5f : 0.0f);

    moteur::SousTraitance();

    for (int i = 0; i < n; ++i) {
      const float avant = STA[i][y - 1] + QuantiteProduiteA[i][y];
      double achats = 0, ventes = 0;
      for (int j = 0; j <= n; ++j) {
        // Only positive entries count; negative ones stay in the matrix but move nothing.
        if (AchatSsTraitACalcule[i][j][y] > 0) achats += AchatSsTraitACalcule[i][j][y];
        if (AchatSsTraitACalcule[j][i][y] > 0) ventes += AchatSsTraitACalcule[j][i][y];
      }
      // Quantities are small multiples of 0.5, which floats hold exactly, so exact equality is
      // sound here.
      EXPECT_EQ(TotalAchatSsTraitA[i][y], achats) << i;
      EXPECT_EQ(TotalVenteSsTraitA[i][y], ventes) << i;
      // A firm starting at -20 that buys 30 may deliver up to 30: the negative start does not
      // reduce what it can pass on.
      EXPECT_GE(achats + std::max(avant, 0.0f), ventes) << i;
      // Here the negative start does count, so the same firm ends at -20 after delivering all 30.
      EXPECT_EQ(QuantiteDisponibleA[i][y], avant + achats - ventes) << i;
    }
    bool coupe = false;
    for (int b = 0; b <= n; ++b)
      for (int s = 0; s <= n; ++s) {
        const float commande = AchatSsTraitA[b][s][y];
        const float reglee = AchatSsTraitACalcule[b][s][y];
        EXPECT_LE(reglee, commande);
        if (reglee != commande) {
          coupe = true;
          // A cut entry is truncated to whole units, whereas an order of 7.5 that is not cut keeps
          // its half.
          EXPECT_EQ(reglee, std::trunc(reglee));
        }
        if (s == n || commande <= 0) {
          EXPECT_EQ(reglee, commande);  // the animator and empty entries are never cut
        }
      }
    essaisAvecCoupe += coupe;
  }
  // Without this the checks above could pass on trials where every order was simply copied.
  EXPECT_GT(essaisAvecCoupe, 100);  // the matrices are tight enough to need cuts
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
