// What the eyepiece shows of the moons in the precise model: each moon's
// brightness for the instant, its separation and position angle from
// Saturn's centre, whether it stands in Saturn's shadow, and where its own
// shadow falls on the globe. Pure: no screen, no clock, no files.
#pragma once

#include <array>

#include "ephemeris/precise_sky.h"

namespace ringeye {

// How much of a moon Saturn's shadow covers, as the almanac's eclipses count
// it (the moon's disc against Saturn's umbra seen from the Sun).
enum class InShadow {
  kSunlit = 0,  // clear of the umbra and the penumbra
  kPartly = 1,  // in the penumbra, or partly in the umbra (eclipse contacts I-II, III-IV)
  kWholly = 2,  // wholly in the umbra (between contacts II and III)
};

// A moon's visual magnitude: its V(1,0) brought to the Sun's distance r and
// the Earth's distance delta (AU) and the phase angle (degrees), and for
// Iapetus its bright trailing or dark leading hemisphere turned toward the
// Earth (eastFraction: its offset toward increasing right ascension over its
// distance from Saturn, -1 at western elongation to 1 at eastern).
double MoonMagnitude(int k, double r, double delta, double phaseDeg, double eastFraction);

// Fills the record's fields of the moons' light and shadows (see the record)
// from the planets and the moons as PreciseMoonsSeen gives them (AU from
// Saturn's centre). Reads the ring radii and the moon table's radii.
void ComputeMoonLight(ObservationState& s, const PrecisePlanets& p,
                      const std::array<Vec3, 9>& seen);

}  // namespace ringeye
