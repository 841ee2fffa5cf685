// The TASS 1.7 theory evaluated: the elements, positions and velocities of
// Saturn's eight major moons relative to Saturn's centre at one instant.
// Double precision throughout. Pure: no screen, no clock, no files.
#pragma once

#include <array>

#include "ephemeris/vectors.h"
#include "shell/moon_table.h"

namespace ringeye {

// The six elements of one moon after the series are summed.
struct TassElements {
  double n;       // mean motion, rad/day
  double lambda;  // mean longitude, rad, [0, 2pi)
  double k, h;    // eccentricity vector e cos(varpi), e sin(varpi)
  double q, p;    // inclination vector sin(I/2) cos(Omega), sin(I/2) sin(Omega)
};

// A moon relative to Saturn's centre.
struct MoonVectors {
  Vec3 position;  // AU
  Vec3 velocity;  // AU/day (of the osculating ellipse)
};

enum class TassFrame { kEcliptic, kEquator };  // J2000 ecliptic (VSOP87) or equator (FK5)

// Index 0..7 in TASS order: Mimas, Enceladus, Tethys, Dione, Rhea, Titan,
// Iapetus, Hyperion. jdTdb: Julian date in dynamical time (TT will do).
std::array<TassElements, 8> TassElementsAt(double jdTdb);
std::array<MoonVectors, 8> TassMoonsAt(double jdTdb, TassFrame frame);

// One moon (TASS index 0..7) alone: the same vectors, to the last bit, for a
// fraction of the work.
MoonVectors TassMoonAt(int index, double jdTdb, TassFrame frame);

// Ringeye's moon k (1..8, by orbital radius: Hyperion 7, Iapetus 8) in TASS order.
inline int TassIndex(int k) { return k == kHyperion ? 7 : (k == kIapetus ? 6 : k - 1); }

// The rotation from the J2000 ecliptic to the J2000 equator that the TASS
// frames imply (kToEquator times the transpose of kToEcliptic).
const Rotation& EclipticToEquator();

}  // namespace ringeye
