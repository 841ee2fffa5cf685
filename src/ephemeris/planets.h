// Heliocentric positions of the Earth and Saturn for the precise model, from
// our own sum of the VSOP87B series in the FK5 frame, turned into the J2000
// equator; the theory is called once a node and the positions between nodes
// are interpolated.
#pragma once

#include "ephemeris/vectors.h"
#include "shell/observation_state.h"

namespace ringeye {

// Node spacing, days. Cubic interpolation over four nodes this close loses
// less than 1e-9 AU (a thousandth of an arcsecond seen from the Earth).
inline constexpr double kEarthNodeDays = 0.5;
inline constexpr double kSaturnNodeDays = 4;

enum class Planet { kEarth, kSaturn };

// The planet's position from the Sun at jdTt (Julian date, TT), AU, J2000
// equator (the frame of TassFrame::kEquator). Fills the record's nodes.
Vec3 HeliocentricPosition(Planet planet, double jdTt, PlanetNodes& nodes);

// The same straight from the theory (no nodes), for checks.
Vec3 HeliocentricPositionDirect(Planet planet, double jdTt);

}  // namespace ringeye
