// Narrowing an instant down: the moment, between two looks, when something
// seen at the first look stops being so.
#pragma once

#include <functional>

namespace ringeye {

// The instant, to within `tolerance` days, in (a, b] where same(t) stops
// being true; same(a) is true and same(b) false. By halving.
inline double Bisect(double a, double b, const std::function<bool(double)>& same,
                     double tolerance) {
  while (b - a > tolerance) {
    const double m = (a + b) / 2;
    (same(m) ? a : b) = m;
  }
  return (a + b) / 2;
}

// The same for a test whose value at a is not known: where seen(t) stops
// being what it is at a.
inline double BisectChange(double a, double b, const std::function<bool(double)>& seen,
                           double tolerance) {
  const bool first = seen(a);
  return Bisect(
      a, b, [&](double t) { return seen(t) == first; }, tolerance);
}

}  // namespace ringeye
