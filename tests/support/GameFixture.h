#pragma once
// Puts the whole game state back to what the program holds after start-up for this build's
// edition, so that no test sees what an earlier test left in the global tables.

#include <gtest/gtest.h>

#include "model/Edition.h"
#include "model/GameData.h"

namespace tn::test {

inline void RemettreEtatDemarrage() {
  InitialiserGlobales();
  AppliquerEdition(EDITION_CODE_CONSTRUITE, VARIANTE_SCENARIO_CONSTRUITE);
}

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override { RemettreEtatDemarrage(); }
  void TearDown() override { RemettreEtatDemarrage(); }
};

}  // namespace tn::test
