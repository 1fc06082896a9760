#pragma once
// Engine arithmetic. Tables hold floats; every formula is evaluated in extended precision from the
// stored values and rounded to float only when its result is stored. Promote explicitly with X():
// plain float arithmetic would round at every step and change the results of the game.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace tn {

using Etendu = long double;

// A stored value promoted to extended precision.
constexpr Etendu X(float v) {
  return static_cast<Etendu>(v);
}
constexpr Etendu X(double v) {
  return static_cast<Etendu>(v);
}
constexpr Etendu X(std::int32_t v) {
  return static_cast<Etendu>(v);
}

// Rounds an extended-precision result to the float that the tables store.
constexpr float Stocker(Etendu v) {
  return static_cast<float>(v);
}

// Cuts toward zero through a 32-bit signed integer. A value outside the 32-bit range saturates and
// NaN gives 0: a plain cast of such a value is undefined behaviour.
constexpr std::int32_t TronquerEntier(Etendu v) {
#if defined(__SSE2__)
  // Without switching the x87's rounding mode: the double next to v, on either side, is cut by
  // SSE2's conversion, which gives 0x80000000 out of the 32-bit range and for NaN (those take the
  // comparisons below). Every whole number of the range is a double, so none lies strictly between
  // v and that double: the two cuts differ only when the double is a whole number on the far side
  // of v from zero, where v's cut is one step nearer zero. A value beyond the doubles becomes an
  // infinity, as IEEE 754 arithmetic, which the assertion requires, rounds it.
  static_assert(std::numeric_limits<double>::is_iec559);
  if (!std::is_constant_evaluated()) {
    const double proche = static_cast<double>(v);
    const std::int32_t coupe = _mm_cvttsd_si32(_mm_set_sd(proche));
    if (coupe != std::numeric_limits<std::int32_t>::min()) {
      if (X(proche) == v || static_cast<double>(coupe) != proche) return coupe;
      if (coupe > 0 && v < X(proche)) return coupe - 1;
      if (coupe < 0 && v > X(proche)) return coupe + 1;
      return coupe;
    }
  }
#endif
  constexpr Etendu haut = static_cast<Etendu>(std::numeric_limits<std::int32_t>::max());
  constexpr Etendu bas = static_cast<Etendu>(std::numeric_limits<std::int32_t>::min());
  // The usual case first, in two comparisons: both are false for NaN.
  if (v < haut && v > bas) return static_cast<std::int32_t>(v);
  if (v >= haut) return std::numeric_limits<std::int32_t>::max();
  if (v <= bas) return std::numeric_limits<std::int32_t>::min();
  return 0;
}

// Truncation as the engine stores it: a whole number held in a float.
constexpr float Tronquer(Etendu v) {
  return static_cast<float>(TronquerEntier(v));
}

// TronquerEntier(X(v)) of a stored float v, the same integer for every float. A float below 2^31
// and not below -2^31 converts to a 32-bit integer exactly, cut toward zero, in the one conversion
// instruction of single precision; an extended-precision value needs the x87's rounding mode
// switched around its conversion.
constexpr std::int32_t TronquerEntierStocke(float v) {
#if defined(__SSE__)
  // SSE's conversion gives 0x80000000 for any float out of the range and for NaN: a value in the
  // range is taken as it comes, without comparing the float with the limits first.
  if (!std::is_constant_evaluated()) {
    const std::int32_t coupe = _mm_cvtt_ss2si(_mm_set_ss(v));
    if (coupe != std::numeric_limits<std::int32_t>::min()) return coupe;
  }
#endif
  constexpr float limite = 2147483648.0f;  // 2^31: the float just below it is 2^31 - 128
  if (v < limite && v >= -limite) return static_cast<std::int32_t>(v);
  if (v >= limite) return std::numeric_limits<std::int32_t>::max();
  if (v < -limite) return std::numeric_limits<std::int32_t>::min();
  return 0;
}

// Tronquer(X(v)) of a stored float v.
constexpr float TronquerStocke(float v) {
  return static_cast<float>(TronquerEntierStocke(v));
}

// Adds v to a float total, the sum rounded to float as a table cell stores it: a total built this
// way rounds at each addition, as the engine's results expect.
constexpr void Cumuler(float& total, Etendu v) {
  total = Stocker(X(total) + v);
}

}  // namespace tn
