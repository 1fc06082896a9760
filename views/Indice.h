#pragma once
// A number that indexes the game's tables (a firm, a year, a product, a rank) as the index of a
// std::array or a std::vector: the views count in int, the standard containers in size_t.

#include <cstddef>

namespace tn {

constexpr std::size_t Indice(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace tn
