// TASS 1.7: the series summed, Kepler's equation solved in k, h form, the
// orbit tilted into the TASS frame and turned into J2000.
#include "ephemeris/tass17.h"

#include <cmath>
#include <vector>

#include "ephemeris/constants.h"
#include "ephemeris/tass17_data.h"
#include "ephemeris/tass17_parts.h"

namespace ringeye {

using tass17_parts::Sums;
using tass17_parts::Terms;

namespace tass17_parts {

bool Multiplied(const tass17::Term& term) {
  for (int m : term.multiplier) {
    if (m != 0) return true;
  }
  return false;
}

const TermIndex& Terms() {
  static const TermIndex kIndex = [] {
    using namespace tass17;
    TermIndex r{};
    for (int m = 0; m < 8; ++m) r.first[m] = r.end[m] = 0, r.multipliedBy[m] = 0;
    for (int i = kTermCount - 1; i >= 0; --i) r.first[kTermMoon[i]] = i;
    for (int i = 0; i < kTermCount; ++i) {
      const Term term = TermAt(i);
      r.end[term.moon] = i + 1;
      for (std::size_t j = 0; j < 7; ++j) {
        if (term.multiplier[j] != 0) r.multipliedBy[term.moon] |= 1u << j;
      }
      if (term.moon < 7 && term.series == kLongitude && !Multiplied(term)) {
        r.longPeriod.push_back(i);
      }
    }
    return r;
  }();
  return kIndex;
}

TassElements ElementsOf(std::size_t i, double t, const Sums& s) {
  const tass17::MoonConstants& c = tass17::kMoonConstants[i];
  double lambda = std::fmod(c.cLambda + c.N * t + s.longitude, kTwoPi);
  if (lambda < 0) lambda += kTwoPi;
  return {c.N * (1 + c.cN + s.meanMotion), lambda, c.cK + s.k, c.cH + s.h, c.cQ + s.q, c.cP + s.p};
}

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

MoonVectors InFrame(std::size_t i, const TassElements& e, TassFrame frame) {
  const auto& m = frame == TassFrame::kEcliptic ? tass17::kToEcliptic : tass17::kToEquator;
  const MoonVectors v = FromElements(e, tass17::kMoonConstants[i].mu);
  return {Turn(m, v.position), Turn(m, v.velocity)};
}

}  // namespace tass17_parts

namespace {

// The sums of every moon's series, or of moon `only` alone (0..7; the other
// sums stay 0). Each moon's sums are the same to the last bit either way.
std::array<Sums, 8> SumSeries(double t, int only = -1) {
  using namespace tass17;
  // The long-period parts of the mean longitudes of moons 0..6: those the
  // summed moons' terms use (each summed on its own, so the same either way).
  const unsigned needed = only < 0 ? 0x7Fu : Terms().multipliedBy[only];
  double bigLambda[7] = {};
  for (const int i : Terms().longPeriod) {
    const Term term = TermAt(i);
    if (!(needed & (1u << term.moon))) continue;
    bigLambda[term.moon] += term.A * std::sin(term.phi + term.nu * t);
  }
  std::array<Sums, 8> sums{};
  const int first = only < 0 ? 0 : Terms().first[only];
  const int end = only < 0 ? kTermCount : Terms().end[only];
  for (int i = first; i < end; ++i) {
    const Term term = TermAt(i);
    double theta = term.phi + term.nu * t;  // the term's argument, rad
    for (std::size_t j = 0; j < 7; ++j) theta += term.multiplier[j] * bigLambda[j];
    tass17_parts::AddToSums(sums[static_cast<std::size_t>(term.moon)], term.series,
                            term.A * std::cos(theta), term.A * std::sin(theta));
  }
  return sums;
}

std::array<TassElements, 8> ElementsFromSums(double t, const std::array<Sums, 8>& sums) {
  std::array<TassElements, 8> out{};
  for (std::size_t i = 0; i < 8; ++i) out[i] = tass17_parts::ElementsOf(i, t, sums[i]);
  return out;
}

}  // namespace

std::array<TassElements, 8> TassElementsAt(double jdTdb) {
  const double t = jdTdb - tass17::kEpochJd;
  return ElementsFromSums(t, SumSeries(t));
}

std::array<MoonVectors, 8> TassMoonsAt(double jdTdb, TassFrame frame) {
  const auto elements = TassElementsAt(jdTdb);
  std::array<MoonVectors, 8> out{};
  for (std::size_t i = 0; i < 8; ++i) out[i] = tass17_parts::InFrame(i, elements[i], frame);
  return out;
}

MoonVectors TassMoonAt(int index, double jdTdb, TassFrame frame) {
  const double t = jdTdb - tass17::kEpochJd;
  const auto i = static_cast<std::size_t>(index);
  return tass17_parts::InFrame(i, tass17_parts::ElementsOf(i, t, SumSeries(t, index)[i]), frame);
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
