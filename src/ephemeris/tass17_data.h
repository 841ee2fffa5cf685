// The numbers of the TASS 1.7 theory of Saturn's eight major moons (Vienne &
// Duriez), compiled in from third_party/tass17 by tools/make_tass_table.py.
// Units: days, radians, AU; see third_party/tass17/README.md.
#pragma once

#include <cstdint>
#include <span>

#include "ephemeris/vectors.h"

namespace ringeye::tass17 {

// Constants of one moon's series. TASS numbers the moons 0 Mimas, 1 Enceladus,
// 2 Tethys, 3 Dione, 4 Rhea, 5 Titan, 6 Iapetus, 7 Hyperion.
struct MoonConstants {
  const char* name;
  double mu;       // G (M_Saturn + m_moon), AU^3/day^2
  double N;        // mean mean motion, rad/day
  double cN;       // constant part of the relative mean-motion series
  double cLambda;  // constant part of the mean longitude, rad
  double cK, cH;   // constant parts of k = e cos(varpi), h = e sin(varpi)
  double cQ, cP;   // constant parts of q = sin(I/2) cos(Omega), p = sin(I/2) sin(Omega)
};

// Which series a term adds to: the mean motion (cos), the mean longitude
// (sin), the eccentricity vector k, h (cos, sin) or the inclination vector
// q, p (cos, sin).
enum Series : int { kMeanMotion = 0, kLongitude = 1, kEccentricity = 2, kInclination = 3 };

// One periodic term: A times the cosine or sine of
// phi + nu t + sum of multiplier[j] * Lambda_j.
struct Term {
  int moon;                                    // 0..7
  int series;                                  // Series
  std::span<const std::int8_t, 7> multiplier;  // multipliers of the long-period longitudes
                                               // Lambda_0..Lambda_6, small whole numbers
  double A;    // amplitude: rad in the longitude, otherwise dimensionless
  double phi;  // phase, rad
  double nu;   // frequency, rad/day
};

extern const double kEpochJd;  // t = JD(TDB) - kEpochJd, days (1980-01-01 12:00 TDB)
extern const MoonConstants kMoonConstants[8];
extern const Rotation kToEcliptic;  // TASS frame to the J2000 ecliptic (VSOP87 frame)
extern const Rotation kToEquator;   // TASS frame to the J2000 equator (FK5)
extern const int kTermCount;
// The terms, a column each (grouped by moon, each moon's terms in the data's
// order): each column's numbers side by side pack well in the page.
extern const std::int8_t kTermMoon[], kTermSeries[], kTermMultiplier[][7];
extern const double kTermA[], kTermPhi[], kTermNu[];

// Term i (0..kTermCount-1).
inline Term TermAt(int i) {
  return {kTermMoon[i], kTermSeries[i], std::span<const std::int8_t, 7>(kTermMultiplier[i]),
          kTermA[i],    kTermPhi[i],    kTermNu[i]};
}

}  // namespace ringeye::tass17
