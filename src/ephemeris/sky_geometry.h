// The sky at the instant held in the shared record: the Julian date, the
// positions of the Earth and Saturn on their Keplerian orbits, Saturn's
// coordinates, the ring tilt, the moons' orbital angles and the orientation of
// Iapetus's orbit. Pure: no screen, no clock, no files.
#pragma once

#include "shell/observation_state.h"

namespace ringeye {

// Reads utYear, utMonth, utDay, utHour and minute; writes every sky-geometry
// field of the record, each rounded to single precision before the next step
// reads it (julianDate is double), as the record's model fills them.
void ComputeSkyGeometry(ObservationState& s);

// The classic model's two steps, for the models to build on: the planets,
// Saturn's place and tilt and the moons' angles from the mean elements; and
// Iapetus's apparent orbit (drawn for key o), turned as Saturn then stands.
void ComputeClassicSky(ObservationState& s);
void TurnIapetusOrbit(ObservationState& s);

// The angle in [0, 2pi) whose cosine and sine have the signs of x and y, built
// from the plain arctangent with the single-precision pi; the result is a single.
float FullCircleAngle(double y, double x, float pi);

// The same angle before it is rounded, for formulas that add to it and round
// the sum once.
double FullCircleAngleUnrounded(double y, double x, float pi);

// Offset of a moon from Saturn's centre before scaling, mirroring and rounding.
struct OffsetKm {
  double u;  // km, to the right on the screen
  double w;  // km, downward on the screen
};

// The offset of moon k at orbital angle theta (rad) in its own orbit's frame:
// in the Earth view Iapetus's orbit is still to be turned by
// OrbitTurn; every other orbit and the polar view need no turn.
OffsetKm OrbitOffsetKm(const ObservationState& s, int view, int k, double theta);

// The angle Iapetus's apparent orbit is turned against the rings in the Earth
// view, rad; 0 for every other moon and for the polar view.
double OrbitTurn(const ObservationState& s, int view, int k);

// The offset of moon k where it stands now, as the record's model places it.
// view: kEarthView or kPolarView; k = 1..8. On a circular orbit:
// OrbitOffsetKm at its satelliteAngle, turned. Placed in space: along the
// rings' line; in the Earth view toward Saturn's projected north pole, in the
// polar view toward the Earth in Saturn's equatorial plane.
OffsetKm MoonOffsetKm(const ObservationState& s, int view, int k);

// Moon k's offset on the sky from Saturn's centre, km: where the model
// places the moons in space, toward increasing right ascension and toward
// the celestial pole (J2000); on circular orbits, the Earth view's right
// and down before any mirroring.
struct SkyOffsetKm {
  double east, north;
};
SkyOffsetKm MoonSkyOffsetKm(const ObservationState& s, int k);

// True when moon k (1..8) is nearer the Earth than Saturn's centre.
bool MoonInFront(const ObservationState& s, int k);

}  // namespace ringeye
