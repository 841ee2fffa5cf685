// Sums the VSOP87B series term by term.
#include "ephemeris/vsop87.h"

#include <cmath>

#include "ephemeris/constants.h"

namespace ringeye {

Vsop87Table TrimmedVsop87() {
  vsop87::trimmed::PrepareSeries();
  return {vsop87::trimmed::kSeries, vsop87::trimmed::kSeriesCount};
}

// Sums every series of the asked planet into value[coordinate][power]; series of the other planet
// are skipped, and series sharing a coordinate and power add into the same slot, so a table may
// split one power's terms over several entries.
EclipticLbr Vsop87At(const Vsop87Table& table, int planet, double jdTt) {
  const double tau = (jdTt - kJ2000) / (10 * kDaysPerCentury);  // Julian millennia from J2000
  double value[3][6] = {};                                      // [coordinate][power]
  for (int s = 0; s < table.count; ++s) {
    const vsop87::Series& series = table.series[s];
    if (series.planet != planet) continue;
    double sum = 0;
    for (int i = 0; i < series.count; ++i) {
      const vsop87::Term& t = series.terms[i];
      sum += t.A * std::cos(t.B + t.C * tau);
    }
    value[series.coordinate][series.power] += sum;
  }
  double lbr[3];
  for (int c = 0; c < 3; ++c) {
    double v = 0;  // Horner's rule over the powers of tau
    // Horner's rule from power 5 down gives value[c][0] + value[c][1] tau + ... + value[c][5]
    // tau^5; with only powers 0 and 1 filled, L = value[0][0] + value[0][1] tau.
    for (int n = 5; n >= 0; --n) v = v * tau + value[c][n];
    lbr[c] = v;
  }
  return {lbr[0], lbr[1], lbr[2]};
}

std::array<double, 3> CartesianOf(const EclipticLbr& p) {
  return {p.R * std::cos(p.B) * std::cos(p.L), p.R * std::cos(p.B) * std::sin(p.L),
          p.R * std::sin(p.B)};
}

EclipticLbr ToFk5(EclipticLbr p, double jdTt) {
  const double T = (jdTt - kJ2000) / kDaysPerCentury;  // Julian centuries from J2000
  // At J2000 (T = 0) moved equals L, and the longitude shifts by -0.09033" plus 0.03916" (cos L +
  // sin L) tan B; the distance R is left as it is.
  const double moved = p.L - (1.397 * T + 0.00031 * T * T) * kRadPerDeg;
  const double c = std::cos(moved), s = std::sin(moved);
  p.L += (-0.09033 + 0.03916 * (c + s) * std::tan(p.B)) * kRadPerArcsec;
  p.B += 0.03916 * (c - s) * kRadPerArcsec;
  return p;
}

}  // namespace ringeye
