#pragma once
// The parties of the sub-contracting tables: the firms 0..n-1, then the animator, index n.

#include <type_traits>

#include "model/GameTypes.h"

namespace tn::moteur {

// Calls f(dernier) with the index of the last party, n. In a game of the largest size it is passed
// as a constant, for which the compiler lays a loop over the parties out without testing its end at
// every party; f reads and writes the tables exactly as with any other bound.
template <class F>
void AvecDernierePartie(int n, F&& f) {
  if (n == NB_ENTREPRISES_MAX)
    f(std::integral_constant<int, NB_ENTREPRISES_MAX>{});
  else
    f(n);
}

}  // namespace tn::moteur
