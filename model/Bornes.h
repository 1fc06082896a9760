#pragma once
// The bounds of a number that a file may bring into the game (a parameter, a closing series, a
// curve): the engine computes every year from it, so it holds only values from which every figure
// stays finite. Each item's bounds are given once, in the entry that describes it (the parameter
// table, the saved game's tables of series and curves), and every loader holds it to them.

#include <cmath>
#include <limits>

namespace tn {

struct Bornes {
  double min = 0.0;
  double max = 0.0;
  // The smallest size a value other than 0 may have, where the engine divides by the value or by
  // a figure made from it; 0: any size a float carries whole.
  double plusPetite = 0.0;
};

// The form's largest whole number, which also bounds every amount a window can hold.
inline constexpr double PLUS_GRAND_NOMBRE = 2147483647.0;

// Whether `valeur` lies within `b`. The bounds are taken as a float stores them, since a value
// typed at a bound is stored so; NaN never lies within, nor a value too small for a float to
// carry whole (a subnormal one), nor one below the smallest size other than 0.
inline bool DansBornes(double valeur, const Bornes& b) {
  const auto stocke = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  if (!(valeur >= stocke(b.min) && valeur <= stocke(b.max))) return false;
  if (valeur == 0.0) return true;
  const double grandeur = std::fabs(valeur);
  return grandeur >= static_cast<double>(std::numeric_limits<float>::min()) &&
         grandeur >= stocke(b.plusPetite);
}

}  // namespace tn
