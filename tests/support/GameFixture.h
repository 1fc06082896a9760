#pragma once
// Puts the whole game state back to what the program holds after start-up for this build's
// edition, so that no test sees what an earlier test left in the global tables.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "model/Defaults.h"
#include "model/Edition.h"
#include "model/GameData.h"

namespace tn::test {

inline void RemettreEtatDemarrage() {
  InitialiserDemarrage();
  AppliquerEdition(EDITION_CODE_CONSTRUITE, VARIANTE_SCENARIO_CONSTRUITE);
}

// Opens every module and option that gives the order sheet a box of its own, so that a test of
// the printed sheet and one of the form typed from it walk the same boxes.
inline void OuvrirChaqueCaseDeLaFeuille() {
  ModuleEtudes = ModuleEtudesMarche = ModuleRecherche = 1;
  etudes_vente = etudes_motivation = 1;
  moduleVenteDeMachine = moduleAchatMachinesModernes = 1;
  autorisePrimeAnnuelle = determinationDividendesParDirigeants = 1;
  autoriseEmpruntAnnuel = autorisePlacementTresorerie = 1;
}

// Puts a value other than zero into every element of an item, so that a test can show which items
// a reset brings back.
template <class T>
void Remplir(T& element) {
  if constexpr (std::is_array_v<T>) {
    for (auto& sous : element) Remplir(sous);
  } else if constexpr (std::is_same_v<T, std::string>) {
    element = "x";
  } else {
    element = T(7);
  }
}

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override { RemettreEtatDemarrage(); }
  void TearDown() override { RemettreEtatDemarrage(); }
};

}  // namespace tn::test
