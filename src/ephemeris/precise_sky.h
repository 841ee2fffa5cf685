// The precise model: Saturn from the Earth with VSOP87 and the light time,
// Saturn's IAU pole, and the eight moons from TASS 1.7 seen as the light left
// them. Pure: no screen, no clock, no files.
#pragma once

#include "ephemeris/constants.h"
#include "ephemeris/tass17.h"
#include "shell/observation_state.h"

namespace ringeye {

// Reads julianDate (UT); writes the precise fields of the record and
// overwrites Saturn's geometry (see the record). Expects the classic
// computation done first.
void ComputePreciseSky(ObservationState& s);

// The sky-plane offsets of a moon at m (AU, J2000 equator, from Saturn's
// centre) seen along toSaturn (AU, J2000 equator, from the Earth), in units
// of radiusKm: east toward increasing right ascension, north toward the
// celestial pole, depth along the line of sight (< 0: nearer the Earth).
struct SkyOffset {
  double east, north, depth;
};
SkyOffset ProjectOnSky(const Vec3& toSaturn, const Vec3& m, double radiusKm);

// Saturn's north pole (IAU 2015: right ascension 40.589 - 0.036 T degrees,
// declination 83.537 - 0.004 T degrees, T in Julian centuries from J2000) as
// a unit vector in the J2000 equator, at a Julian date (TT).
Vec3 SaturnPole(double jdTt);

}  // namespace ringeye
