#pragma once
// A whole game of ten firms over ten years whose decisions are drawn from a seed: hiring and
// lay-offs, wages and bonuses, machines bought and sold (sometimes more than owned), the three
// products with research to open B and C, budgets, loans, placements, dividends, studies,
// forecasts, stock destruction, strike days, exceptional items and sub-contracting with other
// firms and with the animator. The same seed always gives the same decisions.

#include <cstdint>

#include "model/Engine.h"
#include "model/GameData.h"

namespace tn::test {

constexpr int kFirmesPartieVariee = 10;
constexpr int kAnneesPartieVariee = 10;

// A new game of the build's edition (the defaults included) with the game's dimensions and a few
// parameters changed so that every rule of the engine comes into play. The dividends are those
// decided on the order sheets, or those the shareholders expect.
void PoserParametresPartieVariee(bool dividendesDecides = true);

// The decisions and animator inputs of year a (1..10) for every firm.
void PoserDecisionsPartieVariee(std::uint32_t graine, int a);

// The varied game played from year 1 to `annees`, AnneeCourante left on the last.
inline void JouerPartieVariee(std::uint32_t graine, int annees) {
  PoserParametresPartieVariee();
  for (int a = 1; a <= annees; ++a) {
    PoserDecisionsPartieVariee(graine, a);
    AnneeCourante = a;
    CalculerAnnee();
  }
}

}  // namespace tn::test
