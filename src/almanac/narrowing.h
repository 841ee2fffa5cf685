// Narrowing an instant down: the moment, between two looks, when something
// seen at the first look stops being so, or when something is greatest.
#pragma once

#include <cmath>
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

// The instant in [a, b] where f is greatest, to within `tolerance` days
// (golden section; f has one maximum there).
inline double GoldenMaximum(double a, double b, const std::function<double(double)>& f,
                            double tolerance) {
  const double g = (std::sqrt(5.0) - 1) / 2;
  double c = b - g * (b - a), d = a + g * (b - a);
  double fc = f(c), fd = f(d);
  while (b - a > tolerance) {
    if (fc > fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - g * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + g * (b - a);
      fd = f(d);
    }
  }
  return (a + b) / 2;
}

}  // namespace ringeye
