// Evaluates the VSOP87B series of the Earth and Saturn.
#pragma once

#include <array>

#include "ephemeris/vsop87_data.h"

namespace ringeye {

// A planet's heliocentric position in the J2000 ecliptic (VSOP87's dynamical
// frame, no correction to FK5).
struct EclipticLbr {
  double L;  // longitude, rad (not brought into a turn)
  double B;  // latitude, rad
  double R;  // distance from the Sun, AU
};

// Which series to sum: the program's or every published term.
struct Vsop87Table {
  const vsop87::Series* series;
  int count;
};
Vsop87Table TrimmedVsop87();
Vsop87Table FullVsop87();  // defined only where the full table is linked

// planet: 0 the Earth, 1 Saturn; jdTt: Julian date, TT.
EclipticLbr Vsop87At(const Vsop87Table& table, int planet, double jdTt);

// The position as a vector, AU, in the same ecliptic frame.
std::array<double, 3> CartesianOf(const EclipticLbr& p);

// The same position turned from VSOP87's dynamical ecliptic to the FK5 frame
// (Bretagnon & Francou's correction, about 0.09" in longitude), the frame the
// precise model has always used for the planets.
EclipticLbr ToFk5(EclipticLbr p, double jdTt);

}  // namespace ringeye
