#pragma once
// Where a straight segment meets a rectangle: what the placing of a chart's labels and the
// checks of a drawn page both ask of a curve's strokes.

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/Canvas.h"

namespace tn {

// The part of the segment from a to b within the closed rectangle r, as the interval t0 .. t1 of
// the segment's parameter (0 at a, 1 at b), clipped on each side in turn; none when the segment
// misses the rectangle.
inline std::optional<std::pair<double, double>> PartieDansRectangle(Point a, Point b, const Rect& r) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  double t0 = 0.0;
  double t1 = 1.0;
  const auto couper = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!couper(-dx, a.x - r.gauche) || !couper(dx, r.droite - a.x) || !couper(-dy, a.y - r.haut) ||
      !couper(dy, r.bas - a.y))
    return std::nullopt;
  return std::make_pair(t0, t1);
}

}  // namespace tn
