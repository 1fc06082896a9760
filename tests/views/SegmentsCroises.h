#pragma once
// Whether two drawn lines cross: the tests of the charts' leaders check that none crosses another.

#include "platform/Canvas.h"

namespace tn::test {

// True when the segments p–q and r–t cross strictly inside both (touching at an end is not crossing).
inline bool SegmentsCroises(const Point& p, const Point& q, const Point& r, const Point& t) {
  const auto cote = [](const Point& a, const Point& b, const Point& c) {
    const long long v =
        static_cast<long long>(b.x - a.x) * (c.y - a.y) - static_cast<long long>(b.y - a.y) * (c.x - a.x);
    return (v > 0) - (v < 0);
  };
  return cote(p, q, r) * cote(p, q, t) < 0 && cote(r, t, p) * cote(r, t, q) < 0;
}

}  // namespace tn::test
