#pragma once
// Whether two drawn lines cross: the tests of the charts' leaders check that none crosses another.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/Canvas.h"
#include "tests/support/CanvasEnregistreur.h"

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

// Expects no two of the drawn lines `liens` to cross, naming the two that do.
inline void AttendreLiensSansCroisement(const std::vector<const Trace*>& liens) {
  for (std::size_t i = 0; i < liens.size(); ++i) {
    const Point& p = liens[i]->points.front();
    const Point& q = liens[i]->points.back();
    SCOPED_TRACE(::testing::Message() << "a line from " << p.x << "," << p.y << " to " << q.x << "," << q.y);
    for (std::size_t j = 0; j < i; ++j) {
      const Point& r = liens[j]->points.front();
      const Point& t = liens[j]->points.back();
      EXPECT_FALSE(SegmentsCroises(p, q, r, t))
          << "crosses the line from " << r.x << "," << r.y << " to " << t.x << "," << t.y;
    }
  }
}

}  // namespace tn::test
