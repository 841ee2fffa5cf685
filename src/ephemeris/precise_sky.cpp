// Saturn, its pole and its moons for the precise model.
#include "ephemeris/precise_sky.h"

#include <cmath>

#include "ephemeris/delta_t.h"
#include "ephemeris/moon_light.h"
#include "ephemeris/moon_spans.h"
#include "ephemeris/planets.h"
#include "ephemeris/vectors.h"

namespace ringeye {

namespace {

// An angle brought into [0, 2pi) and stored as a single; one that rounds up
// to a whole turn is stored as 0.
float StoredTurn(double angle) {
  if (angle < 0) angle += kTwoPi;
  const float stored = Single(angle);
  return stored >= Single(kTwoPi) ? 0.0f : stored;
}

// The sky's axes at a direction: east (toward increasing right ascension) and
// north (toward the celestial pole), J2000 equator.
struct SkyAxes {
  Vec3 east, north;
};
SkyAxes AxesAt(double ra, double dec) {
  return {{-std::sin(ra), std::cos(ra), 0},
          {-std::sin(dec) * std::cos(ra), -std::sin(dec) * std::sin(ra), std::cos(dec)}};
}

// Longitude in [0, 2pi), latitude and distance of an equatorial vector in the
// J2000 ecliptic.
struct Spherical {
  double longitude, latitude, radius;
};
Spherical EclipticOf(const Vec3& equatorial) {
  const Vec3 e = TurnBack(EclipticToEquator(), equatorial);
  double longitude = std::atan2(e[1], e[0]);
  if (longitude < 0) longitude += kTwoPi;
  const double r = std::sqrt(Dot(e, e));
  return {longitude, std::asin(e[2] / r), r};
}

}  // namespace

Vec3 SaturnPole(double jdTt) {
  const double T = (jdTt - kJ2000) / kDaysPerCentury;  // Julian centuries from J2000
  const double ra = (40.589 - 0.036 * T) * kRadPerDeg, dec = (83.537 - 0.004 * T) * kRadPerDeg;
  return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

double ApparentScale(const PrecisePlanets& p, const Vec3& m) {
  const double distance = std::sqrt(Dot(p.toSaturn, p.toSaturn));  // AU, to Saturn's centre
  const double across = std::hypot(Dot(m, p.east), Dot(m, p.north));
  const double beyond = distance + Dot(m, p.lineOfSight);  // along the line of sight
  if (across == 0) return distance / beyond;
  return distance * std::atan2(across, beyond) / across;
}

SkyOffset ProjectOnSky(const Vec3& toSaturn, const Vec3& m, double radiusKm) {
  const Vec3 u = Unit(toSaturn);  // from the Earth toward Saturn
  const RaDec at = RaDecOf(u);
  const SkyAxes axes = AxesAt(at.ra, at.dec);
  const double scale = kAuKm / radiusKm;  // radii per AU
  return {Dot(m, axes.east) * scale, Dot(m, axes.north) * scale, Dot(m, u) * scale};
}

PrecisePlanets PrecisePlanetsAt(double jdUt, PlanetNodes& earthNodes, PlanetNodes& saturnNodes) {
  PrecisePlanets p;
  p.jdTt = jdUt + DeltaTSeconds(jdUt) / kSecondsPerDay;

  // Saturn as the light that reaches the Earth now left it.
  p.earth = HeliocentricPosition(Planet::kEarth, p.jdTt, earthNodes);
  double tau = 0;  // light time, days
  for (int i = 0; i < 3; ++i) {
    p.saturn = HeliocentricPosition(Planet::kSaturn, p.jdTt - tau, saturnNodes);
    p.toSaturn = Minus(p.saturn, p.earth);
    tau = std::sqrt(Dot(p.toSaturn, p.toSaturn)) / kLightAuPerDay;
  }
  p.lightTimeDays = tau;
  p.lineOfSight = Unit(p.toSaturn);

  // The sky's axes and the rings' (east at the pole's position angle 0), and
  // the direction of the Earth in Saturn's equatorial plane.
  const Vec3& u = p.lineOfSight;
  const RaDec at = RaDecOf(u);
  const SkyAxes axes = AxesAt(at.ra, at.dec);
  p.east = axes.east;
  p.north = axes.north;
  p.pole = SaturnPole(p.jdTt - tau);
  p.towardPole = Across(p.pole, u);
  p.alongRings = Cross(p.towardPole, u);
  p.towardEarth = Across(Scaled(u, -1), p.pole);
  return p;
}

double PolePositionAngle(const PrecisePlanets& p) {
  return std::atan2(Dot(p.pole, p.east), Dot(p.pole, p.north));
}

std::array<Vec3, 9> PreciseMoonsSeen(const PrecisePlanets& p, MoonSpans& spans, unsigned which) {
  // TASS at the light time of Saturn's centre, each moon moved back along its
  // path for its own extra distance.
  unsigned tass = 0;  // the same moons by TASS index
  for (int k = 1; k <= 8; ++k) {
    if (which & (1u << k)) tass |= 1u << TassIndex(k);
  }
  const auto moons = TassMoonsThroughSpans(p.jdTt - p.lightTimeDays, spans, tass);
  std::array<Vec3, 9> seen{};
  for (int k = 1; k <= 8; ++k) {
    if (!(which & (1u << k))) continue;
    const MoonVectors& mv = moons[static_cast<std::size_t>(TassIndex(k))];
    const double extra = Dot(mv.position, p.lineOfSight) / kLightAuPerDay;  // days
    seen[static_cast<std::size_t>(k)] = Minus(mv.position, Scaled(mv.velocity, extra));
  }
  return seen;
}

void ComputePreciseSky(ObservationState& s) {
  const PrecisePlanets p = PrecisePlanetsAt(s.julianDate, s.earthNodes, s.saturnNodes);
  s.terrestrialJd = p.jdTt;
  s.lightTimeDays = p.lightTimeDays;
  const double tau = p.lightTimeDays;
  const Vec3 &earth = p.earth, &saturn = p.saturn, &u = p.lineOfSight, &pole = p.pole;
  const double distance = std::sqrt(Dot(p.toSaturn, p.toSaturn));  // AU
  const auto [ra, dec] = RaDecOf(u);
  s.saturnPolePositionAngle = PolePositionAngle(p);

  const std::array<Vec3, 9> seen = PreciseMoonsSeen(p, s.moonSpans);
  for (int k = 1; k <= 8; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const Vec3& m = seen[i];  // AU, from Saturn's centre
    // Offsets across the line of sight are apparent: as far from Saturn's
    // centre on the sky as the moon's direction is, at Saturn's distance.
    const double apparent = ApparentScale(p, m) * kAuKm;
    const double along = Dot(m, p.alongRings) * kAuKm;  // km, as it stands
    s.moonEastKm[i] = Dot(m, p.east) * apparent;
    s.moonNorthKm[i] = Dot(m, p.north) * apparent;
    s.moonAlongRingsKm[i] = Dot(m, p.alongRings) * apparent;
    s.moonTowardPoleKm[i] = Dot(m, p.towardPole) * apparent;
    s.moonDepthKm[i] = Dot(m, u) * kAuKm;
    s.moonTowardEarthKm[i] = Dot(m, p.towardEarth) * kAuKm;
    // The angle in the equatorial plane from inferior conjunction, as the
    // classic orbits count it.
    s.satelliteAngle[i] = StoredTurn(std::atan2(-along, s.moonTowardEarthKm[i]));
  }

  // Saturn's geometry in the record's fields.
  const Spherical earthEcl = EclipticOf(earth), saturnEcl = EclipticOf(saturn);
  s.earthHelioLongitude = Single(earthEcl.longitude);
  s.saturnHelioLongitude = Single(saturnEcl.longitude);
  s.saturnHelioLatitude = Single(saturnEcl.latitude);
  s.earthSunDistance = Single(earthEcl.radius);
  s.saturnSunDistance = Single(saturnEcl.radius);
  s.earthSaturnDistance = Single(distance);
  s.phaseAngle = Single(
      std::asin(std::sin(earthEcl.longitude - saturnEcl.longitude) * earthEcl.radius / distance));
  s.retardedDays = Single(D(s.daysSinceEpoch) - tau);
  s.saturnRightAscension = StoredTurn(ra);
  s.saturnDeclination = Single(dec);
  s.saturnCoDeclination = Single(kTwoPi / 4 - dec);
  const RaDec poleAt = RaDecOf(pole);
  const double poleDec = poleAt.dec;
  const double poleRa = poleAt.ra < 0 ? poleAt.ra + kTwoPi : poleAt.ra;
  s.ringPoleCoDeclination = Single(kTwoPi / 4 - poleDec);
  s.ringPoleRightAscension = Single(poleRa);
  s.ringTiltFromEarth = Single(std::asin(Dot(pole, u)));
  ComputeMoonLight(s, p, seen);
}

}  // namespace ringeye
