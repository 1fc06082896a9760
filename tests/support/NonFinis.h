#pragma once
// The items of the game data that hold a value that is not finite, by name: a game whose every
// input lies within its bounds must leave none.

#include <cmath>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "model/GameData.h"

namespace tn::test {

template <class T>
void CompterNonFinis(const T& valeur, int& nonFinis) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(valeur)) ++nonFinis;
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
    if constexpr (requires { std::begin(valeur); })
      for (const auto& element : valeur) CompterNonFinis(element, nonFinis);
  }
}

inline std::vector<std::string> NonFinis() {
  std::vector<std::string> noms;
#define TN_ITEM(groupe, type, nom)   \
  {                                  \
    int n = 0;                       \
    CompterNonFinis(::tn::nom, n);   \
    if (n > 0) noms.push_back(#nom); \
  }
#include "model/GameTables.def"
#undef TN_ITEM
  return noms;
}

}  // namespace tn::test
