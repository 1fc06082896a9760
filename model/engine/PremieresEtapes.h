#pragma once
// What the first five stages of the year share: the bounds of a computation and the labour
// yield, which the social-climate pass computes for each firm as soon as that firm's strike
// effect is known.

#include "model/Arithmetic.h"
#include "model/GameData.h"

namespace tn::moteur {

// The year indices that can be computed: year 0 is the initial state and is never computed, and
// every stage reads the year before.
inline bool AnneeCalculable(int a) {
  return a >= 1 && a <= NB_ANNEES_MAX;
}

// The firms in play, kept within the table slots whatever the dimension holds.
inline int EntreprisesEnJeu() {
  if (NombreEntreprises < 0) return 0;
  return NombreEntreprises > NB_ENTREPRISES_MAX ? NB_ENTREPRISES_MAX : NombreEntreprises;
}

// Rounds an extended-precision result to the 64-bit value that the social-climate tables store.
constexpr double StockerDouble(Etendu v) {
  return static_cast<double>(v);
}

// RendementDesOuvriers[i][a] from the climate, experience and strike effects of firm i in year a.
void CalculerRendementDesOuvriers(int i, int a);

}  // namespace tn::moteur
