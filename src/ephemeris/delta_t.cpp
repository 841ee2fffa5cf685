// Delta T from a table of observed values and a long-term formula.
#include "ephemeris/delta_t.h"

#include <cmath>
#include <iterator>

namespace ringeye {

namespace {

// Observed TT - UT1 at the start of 1900, 1905, ..., 2025, seconds (IERS and
// USNO historical values, rounded to 0.01 s).
constexpr double kFirstYear = 1900;
constexpr double kYearStep = 5;
constexpr double kObserved[] = {-2.79, 3.86,  10.46, 17.20, 21.16, 23.62, 24.02, 23.93, 24.33,
                                26.77, 29.15, 31.07, 33.15, 35.73, 40.18, 45.48, 50.54, 54.34,
                                56.86, 60.78, 63.83, 64.69, 66.07, 67.64, 69.36, 69.10};

// The year from which the long-term parabola stands alone.
constexpr double kJoinYear = 2200;

// Morrison and Stephenson's long-term parabola, seconds.
double Parabola(double year) {
  const double u = (year - 1820) / 100;  // centuries from 1820
  return -20 + 32 * u * u;
}

}  // namespace

double DeltaTSeconds(double julianDateUt) {
  // Julian year (2000.0 = JD 2451545.0).
  const double year = 2000 + (julianDateUt - 2451545.0) / 365.25;
  const double lastYear = kFirstYear + kYearStep * static_cast<double>(std::size(kObserved) - 1);
  if (year < kFirstYear) return Parabola(year) + (kObserved[0] - Parabola(kFirstYear));
  if (year >= kJoinYear) return Parabola(year);
  if (year >= lastYear) {
    // Cubic Hermite from (lastYear, last observed, level) to the parabola's
    // value and slope at kJoinYear.
    const double h = kJoinYear - lastYear;                 // years
    const double t = (year - lastYear) / h;                // 0..1
    const double slope = 64 * (kJoinYear - 1820) / 10000;  // the parabola's, s per year
    const double h00 = (1 + 2 * t) * (1 - t) * (1 - t), h01 = t * t * (3 - 2 * t);
    const double h11 = t * t * (t - 1);
    return h00 * kObserved[std::size(kObserved) - 1] + h01 * Parabola(kJoinYear) + h11 * h * slope;
  }
  const double at = (year - kFirstYear) / kYearStep;  // index into the table, with fraction
  const auto i = static_cast<std::size_t>(std::floor(at));
  const double f = at - static_cast<double>(i);
  return kObserved[i] + (kObserved[i + 1] - kObserved[i]) * f;
}

}  // namespace ringeye
