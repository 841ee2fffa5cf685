// Two-body model of the Earth and Saturn with mean elements of 1980 January 0.0,
// circular moon orbits retarded by the light time.
#include "ephemeris/sky_geometry.h"

#include <cmath>

#include "ephemeris/sky_source.h"
#include "ephemeris/vectors.h"
#include "shell/moon_table.h"

namespace ringeye {

namespace {

// The speed of light as the classic model takes it, AU per day (the modern
// value is 173.1446; this one is kept so that the moons stand where they
// always stood).
constexpr double kClassicLightAuPerDay = 173.83;

// Two fixed poles of the classic model: Saturn's ring pole (declination and
// right ascension in degrees) and the pole of Iapetus's orbit, its Laplace
// plane (declination in degrees, right ascension in hours: 21.34 h = 320.1 deg).
constexpr struct { double declinationDeg, rightAscensionDeg; } kRingPole{83.51, 40.27};
constexpr struct { double declinationDeg, rightAscensionHours; } kIapetusPole{75.6, 21.34};

// Scalar product of the unit vector toward a pole and the one toward Saturn.
double PoleDot(double poleCoDec, double poleRa, double coDec, double ra) {
  return std::sin(poleCoDec) * std::cos(poleRa) * std::sin(coDec) * std::cos(ra) +
         std::sin(poleCoDec) * std::sin(poleRa) * std::sin(coDec) * std::sin(ra) +
         std::cos(poleCoDec) * std::cos(coDec);
}

Vec3 Direction(double coDec, double ra) {
  return {std::sin(coDec) * std::cos(ra), std::sin(coDec) * std::sin(ra), std::cos(coDec)};
}

void JulianDate(ObservationState& s) {
  s.gregorianFlag = s.utYear > 1585 ? 1.0f : 0.0f;
  const double y = D(s.utYear), m = D(s.utMonth), d = D(s.utDay), g = D(s.gregorianFlag);
  const double a = std::floor((m + 9) / 12);
  double j = -std::floor((a + y) * 7 / 4);
  const double yPrime = std::floor(std::floor(std::fabs(m - 9) / 7) * Sgn(m - 9) + y);
  const double h = -std::floor((std::floor(yPrime / 100) + 1) * 3 / 4);
  j = std::floor(275 * m / 9) + j + d + g * h;
  j = j + 1721027.0 + 2 * g + (367 * y - 0.5);
  s.julianDate = D(s.utHour) / 24 + j + D(UtMinuteOf(s)) / 1440;
}

// Three Newton steps of Kepler's equation, then the true anomaly in [0, 2pi).
void SolveKepler(ObservationState& s) {
  const double eE = D(s.earthEccentricity), eS = D(s.saturnEccentricity);
  s.earthTrueAnomaly = s.earthMeanAnomaly;
  s.saturnTrueAnomaly = s.saturnMeanAnomaly;
  for (int i = 0; i < 3; ++i) {
    double e = D(s.earthTrueAnomaly);
    s.earthTrueAnomaly =
        Single(e - (e - eE * std::sin(e) - D(s.earthMeanAnomaly)) / (1 - eE * std::cos(e)));
    e = D(s.saturnTrueAnomaly);
    s.saturnTrueAnomaly =
        Single(e - (e - eS * std::sin(e) - D(s.saturnMeanAnomaly)) / (1 - eS * std::cos(e)));
  }
  const double twoPi = 2 * D(s.pi);
  auto trueAnomaly = [&](float& field, double ecc) {
    field = Single(2 * std::atan(std::sqrt((1 + ecc) / (1 - ecc)) * std::tan(D(field) / 2)));
    if (field < 0) field = Single(D(field) + twoPi);
  };
  trueAnomaly(s.earthTrueAnomaly, eE);
  trueAnomaly(s.saturnTrueAnomaly, eS);
}

void MoonAngles(ObservationState& s) {
  const double twoPi = 2 * D(s.pi);
  const float fullTurn = Single(twoPi);
  for (std::size_t k = 1; k <= Ix(s.satelliteCount); ++k) {
    const float theta =
        Single(D(s.epochLongitude[k]) + D(s.retardedDays) * twoPi / s.periodDays[k] +
               D(s.satelliteAngleCorrection));
    const double turns = D(theta) / twoPi;
    float reduced = Single((turns - std::floor(turns)) * twoPi);
    // A hair below a whole turn can round up to the turn itself; that is angle 0.
    if (reduced >= fullTurn) reduced = 0.0f;
    s.satelliteAngle[k] = reduced;
  }
}

}  // namespace

double FullCircleAngleUnrounded(double y, double x, float pi) {
  const double p = D(pi);
  if (x == 0) {
    if (y > 0) return p / 2;
    if (y < 0) return 3 * p / 2;
    return 0.0;
  }
  if (y == 0 && x < 0) return p;
  double a = std::atan(y / x);
  if (y * x < 0) a += p;
  if (y < 0) a += p;
  return a;
}

float FullCircleAngle(double y, double x, float pi) {
  return Single(FullCircleAngleUnrounded(y, x, pi));
}

void ComputeSkyGeometry(ObservationState& s) { SkyOf(s).Fill(s); }

void ComputeClassicSky(ObservationState& s) {
  const double twoPi = 2 * D(s.pi);
  JulianDate(s);
  s.daysSinceEpoch = Single(s.julianDate - s.epochJd);

  s.earthMeanAnomaly = Single(D(s.earthDailyMotion) * D(s.daysSinceEpoch) +
                              (D(s.orbitElement[5]) - D(s.orbitElement[6])));
  s.saturnMeanAnomaly = Single(D(s.saturnDailyMotion) * D(s.daysSinceEpoch) +
                               (D(s.orbitElement[1]) - D(s.orbitElement[2])));
  SolveKepler(s);

  s.earthHelioLongitude = Single(D(s.earthTrueAnomaly) + D(s.orbitElement[6]));
  if (D(s.earthHelioLongitude) > twoPi)
    s.earthHelioLongitude = Single(D(s.earthHelioLongitude) - twoPi);
  s.saturnHelioLongitude = Single(D(s.saturnTrueAnomaly) + D(s.orbitElement[2]));
  if (D(s.saturnHelioLongitude) > twoPi)
    s.saturnHelioLongitude = Single(D(s.saturnHelioLongitude) - twoPi);

  const double eE = D(s.earthEccentricity), eS = D(s.saturnEccentricity);
  s.earthSunDistance =
      Single((1 - eE * eE) * D(s.earthSemiMajorAxis) / (std::cos(D(s.earthTrueAnomaly)) * eE + 1));
  s.saturnSunDistance = Single((1 - eS * eS) * D(s.saturnSemiMajorAxis) /
                               (std::cos(D(s.saturnTrueAnomaly)) * eS + 1));

  const double rE = D(s.earthSunDistance), rS = D(s.saturnSunDistance);
  const double lE = D(s.earthHelioLongitude), lS = D(s.saturnHelioLongitude);
  s.earthSaturnDistance = Single(std::sqrt(rE * rE + (rS * rS - 2 * rE * rS * std::cos(lE - lS))));
  s.phaseAngle = Single(std::asin(std::sin(lE - lS) * rE / D(s.earthSaturnDistance)));
  s.retardedDays = Single(D(s.daysSinceEpoch) - D(s.earthSaturnDistance) / kClassicLightAuPerDay);
  s.satelliteAngleCorrection =
      Single(D(s.saturnMeanAnomaly) - D(s.saturnTrueAnomaly) + D(s.phaseAngle));

  MoonAngles(s);

  const double node = D(s.orbitElement[3]), incl = D(s.orbitElement[4]);
  s.saturnHelioLatitude = Single(std::asin(std::sin(lS - node) * std::sin(incl)));
  // The angle is part of the formula: the sum is rounded once, when stored.
  s.saturnReducedLongitude = Single(
      FullCircleAngleUnrounded(std::sin(lS - node) * std::cos(incl), std::cos(lS - node), s.pi) +
      node);
  s.saturnReducedRadius = Single(std::cos(D(s.saturnHelioLatitude)) * rS);

  const double l = D(s.saturnReducedLongitude), rR = D(s.saturnReducedRadius);
  s.saturnGeoLongitude =
      Single(FullCircleAngleUnrounded(std::sin(l - lE) * rE, rR - std::cos(l - lE) * rE, s.pi) + l);
  const double beta = D(s.saturnHelioLatitude), lambda = D(s.saturnGeoLongitude);
  s.saturnGeoLatitude =
      Single(std::atan(std::tan(beta) * rR * std::sin(lambda - l) / (std::sin(l - lE) * rE)));

  const double b = D(s.saturnGeoLatitude), eps = D(s.obliquity);
  s.saturnRightAscension = FullCircleAngle(
      std::sin(lambda) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(lambda), s.pi);
  s.saturnDeclination = Single(
      std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(lambda)));

  s.ringPoleCoDeclination = Single((90 - kRingPole.declinationDeg) * D(s.degToRad));
  s.ringPoleRightAscension = Single(kRingPole.rightAscensionDeg * D(s.degToRad));
  s.saturnCoDeclination = Single(D(s.pi) / 2 - D(s.saturnDeclination));
  s.ringTiltFromEarth =
      Single(std::asin(PoleDot(D(s.ringPoleCoDeclination), D(s.ringPoleRightAscension),
                               D(s.saturnCoDeclination), D(s.saturnRightAscension))));
}

void TurnIapetusOrbit(ObservationState& s) {
  s.iapetusPoleCoDeclination = Single((90 - kIapetusPole.declinationDeg) * D(s.degToRad));
  // Hours to radians with the record's pi: h * 2pi / 24.
  s.iapetusPoleRightAscension = Single(kIapetusPole.rightAscensionHours * 2 * D(s.pi) / 24);
  const double d = D(s.saturnCoDeclination), ra = D(s.saturnRightAscension);
  s.iapetusOrbitTilt = Single(
      std::asin(PoleDot(D(s.iapetusPoleCoDeclination), D(s.iapetusPoleRightAscension), d, ra)));
  const Vec3 S = Direction(d, ra);  // toward Saturn
  const Vec3 P = Direction(D(s.ringPoleCoDeclination), D(s.ringPoleRightAscension));  // ring pole
  const Vec3 Q = Direction(D(s.iapetusPoleCoDeclination),
                           D(s.iapetusPoleRightAscension));  // pole of Iapetus's orbit
  // The triple product S . (P x Q), term by term in the classic order.
  const double t = S[0] * P[1] * Q[2] - S[0] * P[2] * Q[1] + S[1] * P[2] * Q[0] -
                   S[1] * P[0] * Q[2] + S[2] * P[0] * Q[1] - S[2] * P[1] * Q[0];
  s.iapetusOrbitRotation = Single(-std::asin(t));
}

bool MoonInFront(const ObservationState& s, int k) { return SkyOf(s).InFront(s, k); }

SkyOffsetKm MoonSkyOffsetKm(const ObservationState& s, int k) { return SkyOf(s).OnSky(s, k); }

OffsetKm OrbitOffsetKm(const ObservationState& s, int view, int k, double theta) {
  const double r = D(s.orbitRadiusKm[Ix(k)]);  // radius of the circular orbit, km
  const double u = -r * std::sin(theta);       // to the right, km
  if (view == kPolarView) return {u, r * std::cos(theta)};
  // Seen from the Earth the orbit is an ellipse squeezed by the tilt of its plane.
  const double tilt = k == kIapetus ? D(s.iapetusOrbitTilt) : D(s.ringTiltFromEarth);
  return {u, r * std::cos(theta) * std::sin(tilt)};
}

double OrbitTurn(const ObservationState& s, int view, int k) {
  return view == kEarthView && k == kIapetus ? D(s.iapetusOrbitRotation) : 0.0;
}

OffsetKm MoonOffsetKm(const ObservationState& s, int view, int k) {
  return SkyOf(s).Offset(s, view, k);
}

}  // namespace ringeye
