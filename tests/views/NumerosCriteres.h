#pragma once
// The catalogue's numbers of the criteria that the ranking tests place in their slots.

namespace tn::test {

inline constexpr int kCA = 27;  // the turnover
inline constexpr int kResultat = 9;

}  // namespace tn::test
