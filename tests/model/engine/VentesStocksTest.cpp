#include <cmath>
#include <cstdint>

#include "model/engine/Etapes.h"
#include "tests/support/GameFixture.h"

namespace tn {
namespace {
namespace TN_FICHIER {

constexpr int a = 1;

using VentesStocks = test::GameFixture;

// Sets what the demand split and the sub-contracting settlement leave for product A.
void Marche(int n, const float* attendues, const float* disponibles, const float* prix) {
  NombreEntreprises = n;
  AnneeCourante = a;
  long double total = 0;
  for (int i = 0; i < n; ++i) total += attendues[i];
  TotalVEA[a] = static_cast<float>(total);
  for (int i = 0; i < n; ++i) {
    VEA[i][a] = attendues[i];
    PartVEA[i][a] = total > 0 ? static_cast<float>(attendues[i] / total) : 0.0f;
    QuantiteDisponibleA[i][a] = disponibles[i];
    PVA[i][a] = prix[i];
  }
}

// Expected sales of 1000 in all. Firm 0 runs out of stock; firms 1 to 3 share the 101 units the
// others could not serve, each by its share of the whole 101; firm 3 has less stock than its part;
// firm 4 does not sell the product and keeps its stock.
TEST_F(VentesStocks, UnservedDemandIsHandedOutOnceByShareWithinEachFirmsStock) {
  const float attendues[] = {400.5f, 300.25f, 199.25f, 100.0f, 0.0f};
  const float disponibles[] = {300, 1000, 260, 105, 100};
  const float prix[] = {10, 10, 10, 10, 0};
  Marche(5, attendues, disponibles, prix);
  moteur::VentesStocks();

  const float avant[] = {300, 300, 199, 100, 0};
  const float vendues[] = {300, 330, 219, 105, 0};
  const float stocks[] = {0, 670, 41, 0, 100};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(VAavantRealoc[i][a], avant[i]);
    EXPECT_EQ(VentesReellesA[i][a], vendues[i]);
    EXPECT_EQ(STA[i][a], stocks[i]);
  }
  EXPECT_EQ(VTAavantRealoc[a], 899.0f);
  EXPECT_EQ(DemandeNonServieA[a], 101.0f);
  EXPECT_EQ(VentesTotalesReellesA[a], 954.0f);
}

TEST_F(VentesStocks, WhenEveryFirmCanServeOnlyTheTruncatedFractionsAreUnserved) {
  const float attendues[] = {333.9f, 333.9f, 333.9f};
  const float disponibles[] = {1000, 1000, 1000};
  const float prix[] = {10, 10, 10};
  Marche(3, attendues, disponibles, prix);
  moteur::VentesStocks();
  EXPECT_NEAR(DemandeNonServieA[a], 2.7f, 1e-3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(VentesReellesA[i][a], 333.0f);  // a third of 2.7 is no whole unit
}

// Over many markets: whole units, stock continuity, and never more sold than expected or held.
TEST_F(VentesStocks, SalesNeverExceedExpectedSalesNorAvailabilityOverManyMarkets) {
  std::uint32_t graine = 12345;
  auto hasard = [&graine](int n) {
    graine = graine * 1664525u + 1013904223u;
    return static_cast<int>((graine >> 8) % static_cast<std::uint32_t>(n));
  };
  for (int essai = 0; essai < 500; ++essai) {
    SCOPED_TRACE(essai);
    const int n = 2 + hasard(9);
    float attendues[10], disponibles[10], prix[10];
    for (int i = 0; i < n; ++i) {
      prix[i] = hasard(5) == 0 ? 0.0f : 10.0f;
      attendues[i] = prix[i] == 0.0f ? 0.0f : static_cast<float>(hasard(200000)) / 7.0f;
      disponibles[i] = static_cast<float>(hasard(40000));
    }
    Marche(n, attendues, disponibles, prix);
    moteur::VentesStocks();
    long double vendues = 0, disponible = 0;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(VentesReellesA[i][a], std::trunc(VentesReellesA[i][a]));
      EXPECT_LE(VentesReellesA[i][a], QuantiteDisponibleA[i][a]);
      EXPECT_EQ(VentesReellesA[i][a] + STA[i][a], QuantiteDisponibleA[i][a]);
      vendues += VentesReellesA[i][a];
      disponible += QuantiteDisponibleA[i][a];
    }
    EXPECT_EQ(VentesTotalesReellesA[a], static_cast<float>(vendues));
    EXPECT_LE(vendues, static_cast<long double>(TotalVEA[a]));
    EXPECT_LE(vendues, disponible);
  }
}

TEST_F(VentesStocks, ProductsAreSettledEachWithItsOwnTables) {
  NombreEntreprises = 2;
  AnneeCourante = a;
  VEB[0][a] = 50.0f;
  PartVEB[0][a] = 1.0f;
  TotalVEB[a] = 50.0f;
  QuantiteDisponibleB[0][a] = 30.0f;
  PVB[0][a] = 5.0f;
  VEC[1][a] = 20.0f;
  PartVEC[1][a] = 1.0f;
  TotalVEC[a] = 20.0f;
  QuantiteDisponibleC[1][a] = 80.0f;
  PVC[1][a] = 5.0f;
  moteur::VentesStocks();
  EXPECT_EQ(VentesReellesB[0][a], 30.0f);
  EXPECT_EQ(STB[0][a], 0.0f);
  EXPECT_EQ(DemandeNonServieB[a], 20.0f);
  EXPECT_EQ(VentesReellesC[1][a], 20.0f);
  EXPECT_EQ(STC[1][a], 60.0f);
  EXPECT_EQ(VentesTotalesReellesA[a], 0.0f);
  EXPECT_EQ(VentesTotalesReellesB[a], 30.0f);
  EXPECT_EQ(VentesTotalesReellesC[a], 20.0f);
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
