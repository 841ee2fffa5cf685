// The precise model: Saturn from the Earth with VSOP87 and the light time,
// Saturn's IAU pole, and the eight moons from TASS 1.7 seen as the light left
// them. Pure: no screen, no clock, no files.
#pragma once

#include "ephemeris/constants.h"
#include "ephemeris/tass17.h"
#include "shell/observation_state.h"

namespace ringeye {

// Saturn, the Earth and the Sun at one instant, with the axes the views use;
// every vector in the J2000 equator.
struct PrecisePlanets {
  double jdTt = 0;           // the instant, Julian date, TT
  double lightTimeDays = 0;  // light time from Saturn's centre, days
  Vec3 earth{};              // the Earth from the Sun at jdTt, AU
  Vec3 saturn{};             // Saturn from the Sun when its light left it, AU
  Vec3 toSaturn{};           // Saturn from the Earth, AU
  Vec3 lineOfSight{};        // unit, from the Earth toward Saturn
  Vec3 pole{};               // unit, Saturn's north pole when the light left it
  Vec3 east{}, north{};      // unit sky axes at Saturn: toward increasing RA, toward the pole
  Vec3 alongRings{};         // unit, along the rings' line (east at position angle 0)
  Vec3 towardPole{};         // unit, toward Saturn's projected north pole
  Vec3 towardEarth{};        // unit, in Saturn's equatorial plane toward the Earth
};

// The planets at jdUt (Julian date, UT) through the node caches.
PrecisePlanets PrecisePlanetsAt(double jdUt, PlanetNodes& earthNodes, PlanetNodes& saturnNodes);

// The position angle of Saturn's projected north pole, rad, east of north
// (-pi..pi).
double PolePositionAngle(const PrecisePlanets& p);

// The eight moons as the light that reaches the Earth left them: AU from
// Saturn's centre, J2000 equator, [1..8] by Ringeye's moon number.
// spans: the moons' fitted series (see moon_spans.h); which: the moons wanted,
// bit 1 << k for moon k (1..8; the others left zero).
inline constexpr unsigned kEveryMoon = 0x1FE;
std::array<Vec3, 9> PreciseMoonsSeen(const PrecisePlanets& p, MoonSpans& spans,
                                     unsigned which = kEveryMoon);

// Reads julianDate (UT); writes the precise fields of the record and
// overwrites Saturn's geometry (see the record). Expects the classic
// computation done first.
void ComputePreciseSky(ObservationState& s);

// A moon's apparent offset from Saturn's centre is the angle between their
// directions from the Earth, expressed as a length at Saturn's distance. This
// is the scale from the offset across the line of sight of a moon at m (AU
// from Saturn's centre, as PreciseMoonsSeen gives it) to that length.
double ApparentScale(const PrecisePlanets& p, const Vec3& m);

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
