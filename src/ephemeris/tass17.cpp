// TASS 1.7: the series summed, Kepler's equation solved in k, h form, the
// orbit tilted into the TASS frame and turned into J2000.
#include "ephemeris/tass17.h"

#include <cmath>
#include <vector>

#include "ephemeris/constants.h"
#include "ephemeris/tass17_data.h"

namespace ringeye {

namespace {

// The sums of one moon's four series before the constants are added.
struct Sums {
  double meanMotion = 0;  // sum of A cos(theta), dimensionless
  double longitude = 0;   // sum of A sin(theta), rad
  double k = 0, h = 0;    // sums of A cos(theta), A sin(theta)
  double q = 0, p = 0;    // likewise
};

bool Unmultiplied(const tass17::Term& term) {
  for (int m : term.multiplier) {
    if (m != 0) return false;
  }
  return true;
}

// Where the terms lie: each moon's together, [first, end) by TASS index; the
// terms of the long-period longitudes in the data's order; and which of those
// longitudes each moon's terms are multiplied by (bit j for Lambda_j).
struct TermIndex {
  int first[8], end[8];
  std::vector<int> longPeriod;
  unsigned multipliedBy[8];
};
const TermIndex& Terms() {
  static const TermIndex kIndex = [] {
    using namespace tass17;
    TermIndex r{};
    for (int m = 0; m < 8; ++m) r.first[m] = r.end[m] = 0, r.multipliedBy[m] = 0;
    for (int i = kTermCount - 1; i >= 0; --i) r.first[kTerms[i].moon] = i;
    for (int i = 0; i < kTermCount; ++i) {
      const Term& term = kTerms[i];
      r.end[term.moon] = i + 1;
      for (int j = 0; j < 7; ++j) {
        if (term.multiplier[j] != 0) r.multipliedBy[term.moon] |= 1u << j;
      }
      if (term.moon < 7 && term.series == kLongitude && Unmultiplied(term)) {
        r.longPeriod.push_back(i);
      }
    }
    return r;
  }();
  return kIndex;
}

// The sums of every moon's series, or of moon `only` alone (0..7; the other
// sums stay 0). Each moon's sums are the same to the last bit either way.
std::array<Sums, 8> SumSeries(double t, int only = -1) {
  using namespace tass17;
  // The long-period parts of the mean longitudes of moons 0..6: those the
  // summed moons' terms use (each summed on its own, so the same either way).
  const unsigned needed = only < 0 ? 0x7Fu : Terms().multipliedBy[only];
  double bigLambda[7] = {};
  for (const int i : Terms().longPeriod) {
    const Term& term = kTerms[i];
    if (!(needed & (1u << term.moon))) continue;
    bigLambda[term.moon] += term.A * std::sin(term.phi + term.nu * t);
  }
  std::array<Sums, 8> sums{};
  const int first = only < 0 ? 0 : Terms().first[only];
  const int end = only < 0 ? kTermCount : Terms().end[only];
  for (int i = first; i < end; ++i) {
    const Term& term = kTerms[i];
    double theta = term.phi + term.nu * t;  // the term's argument, rad
    for (int j = 0; j < 7; ++j) theta += term.multiplier[j] * bigLambda[j];
    const double c = std::cos(theta), s = std::sin(theta);
    Sums& sum = sums[static_cast<std::size_t>(term.moon)];
    switch (term.series) {
      case kMeanMotion:
        sum.meanMotion += term.A * c;
        break;
      case kLongitude:
        sum.longitude += term.A * s;
        break;
      case kEccentricity:
        sum.k += term.A * c;
        sum.h += term.A * s;
        break;
      default:
        sum.q += term.A * c;
        sum.p += term.A * s;
        break;
    }
  }
  return sums;
}

std::array<TassElements, 8> ElementsFromSums(double t, const std::array<Sums, 8>& sums) {
  std::array<TassElements, 8> out{};
  for (std::size_t i = 0; i < 8; ++i) {
    const tass17::MoonConstants& c = tass17::kMoonConstants[i];
    const Sums& s = sums[i];
    double lambda = std::fmod(c.cLambda + c.N * t + s.longitude, kTwoPi);
    if (lambda < 0) lambda += kTwoPi;
    out[i] = {
        c.N * (1 + c.cN + s.meanMotion), lambda, c.cK + s.k, c.cH + s.h, c.cQ + s.q, c.cP + s.p};
  }
  return out;
}

// Position and velocity in the TASS frame from one moon's elements.
MoonVectors FromElements(const TassElements& e, double mu) {
  const double a = std::cbrt(mu / (e.n * e.n));  // semi-major axis, AU
  // The eccentric longitude F: F - k sin F + h cos F = lambda.
  double F = e.lambda;
  for (int i = 0; i < 30; ++i) {
    const double step = (e.lambda - F + e.k * std::sin(F) - e.h * std::cos(F)) /
                        (1 - e.k * std::cos(F) - e.h * std::sin(F));
    F += step;
    if (std::fabs(step) < 1e-14) break;
  }
  const double cF = std::cos(F), sF = std::sin(F);
  const double beta = 1 / (1 + std::sqrt(1 - e.k * e.k - e.h * e.h));
  const double hk = beta * e.h * e.k;
  // In the orbit's plane, AU, and their rates, AU/day.
  const double X = a * ((1 - beta * e.h * e.h) * cF + hk * sF - e.k);
  const double Y = a * ((1 - beta * e.k * e.k) * sF + hk * cF - e.h);
  const double Fdot = e.n / (1 - e.k * cF - e.h * sF);  // rad/day
  const double Xdot = a * (-(1 - beta * e.h * e.h) * sF + hk * cF) * Fdot;
  const double Ydot = a * ((1 - beta * e.k * e.k) * cF - hk * sF) * Fdot;
  // Tilted by the inclination vector into the TASS frame.
  const double chi = std::sqrt(1 - e.p * e.p - e.q * e.q);  // cos(I/2)
  auto tilt = [&](double u, double v) -> Vec3 {
    return {(1 - 2 * e.p * e.p) * u + 2 * e.p * e.q * v,
            2 * e.p * e.q * u + (1 - 2 * e.q * e.q) * v, 2 * chi * (e.q * v - e.p * u)};
  };
  return {tilt(X, Y), tilt(Xdot, Ydot)};
}

}  // namespace

std::array<TassElements, 8> TassElementsAt(double jdTdb) {
  const double t = jdTdb - tass17::kEpochJd;
  return ElementsFromSums(t, SumSeries(t));
}

std::array<MoonVectors, 8> TassMoonsAt(double jdTdb, TassFrame frame) {
  const auto elements = TassElementsAt(jdTdb);
  const auto& m = frame == TassFrame::kEcliptic ? tass17::kToEcliptic : tass17::kToEquator;
  std::array<MoonVectors, 8> out{};
  for (std::size_t i = 0; i < 8; ++i) {
    const MoonVectors v = FromElements(elements[i], tass17::kMoonConstants[i].mu);
    out[i] = {Turn(m, v.position), Turn(m, v.velocity)};
  }
  return out;
}

MoonVectors TassMoonAt(int index, double jdTdb, TassFrame frame) {
  const double t = jdTdb - tass17::kEpochJd;
  const auto i = static_cast<std::size_t>(index);
  const TassElements e = ElementsFromSums(t, SumSeries(t, index))[i];
  const auto& m = frame == TassFrame::kEcliptic ? tass17::kToEcliptic : tass17::kToEquator;
  const MoonVectors v = FromElements(e, tass17::kMoonConstants[i].mu);
  return {Turn(m, v.position), Turn(m, v.velocity)};
}

const Rotation& EclipticToEquator() {
  static const Rotation kMatrix = [] {
    Rotation r{};
    for (std::size_t i = 0; i < 3; ++i) {
      for (std::size_t j = 0; j < 3; ++j) {
        double sum = 0;
        for (std::size_t l = 0; l < 3; ++l) {
          sum += tass17::kToEquator[i][l] * tass17::kToEcliptic[j][l];
        }
        r[i][j] = sum;
      }
    }
    return r;
  }();
  return kMatrix;
}

}  // namespace ringeye
