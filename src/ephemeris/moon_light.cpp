// The moons' brightness, Saturn's shadow on them and theirs on Saturn.
#include "ephemeris/moon_light.h"

#include <cmath>

#include "ephemeris/globe.h"
#include "ephemeris/vectors.h"
#include "shell/moon_table.h"

namespace ringeye {

namespace {

// Absolute magnitudes V(1,0) (JPL Solar System Dynamics, planetary satellite
// physical parameters; Iapetus's the mean of its two hemispheres) and phase
// coefficients, magnitudes per degree of phase angle (Noland et al. 1974,
// Icarus 23, 334: Titan's near nil in V, Rhea's 0.025-0.037, Iapetus's bright
// side 0.03; 0.03 taken for the other icy moons).
struct Photometry {
  double absolute;  // V(1,0), magnitudes
  double phase;     // magnitudes per degree
};
constexpr std::array<Photometry, kMoonCount + 1> kPhotometry = {{
    {0, 0},
    {3.3, 0.03},     // Mimas
    {2.1, 0.03},     // Enceladus
    {0.6, 0.03},     // Tethys
    {0.8, 0.03},     // Dione
    {0.1, 0.03},     // Rhea
    {-1.28, 0.006},  // Titan
    {4.63, 0.03},    // Hyperion
    {1.5, 0.03},     // Iapetus
}};
// Half of Iapetus's range between its trailing side (about 10.2 at western
// elongation) and its leading side (about 11.9 at eastern), magnitudes.
constexpr double kIapetusHalfRange = 0.85;

// Where the line from the Sun through a moon at m (km from Saturn's centre)
// meets the globe (the spheroid of kEquatorialRadiusKm and kPolarRadiusKm
// about pole), going away from the Sun (unit direction away); false when it
// misses or the moon is beyond the globe.
bool ShadowPoint(const Vec3& m, const Vec3& away, const Vec3& pole, Vec3& at, double& along) {
  // Stretched along the pole, the spheroid becomes a sphere of the
  // equatorial radius.
  const double stretch = kEquatorialRadiusKm / kPolarRadiusKm - 1;
  auto sphere = [&](const Vec3& v) { return Plus(v, Scaled(pole, stretch * Dot(v, pole))); };
  const Vec3 m1 = sphere(m), d1 = sphere(away);
  const double a = Dot(d1, d1), b = 2 * Dot(m1, d1);
  const double c = Dot(m1, m1) - kEquatorialRadiusKm * kEquatorialRadiusKm;
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return false;
  along = (-b - std::sqrt(disc)) / (2 * a);  // the nearer meeting, km from the moon
  if (along <= 0) return false;
  at = Plus(m, Scaled(away, along));
  return true;
}

// The outward normal of the spheroid at a point on it (not unit).
Vec3 NormalAt(const Vec3& x, const Vec3& pole) {
  const double k = kEquatorialRadiusKm / kPolarRadiusKm;
  return Plus(x, Scaled(pole, (k * k - 1) * Dot(x, pole)));
}

// Whether the rings stand between a point x (km from Saturn's centre) and the
// Earth (unit direction toward it): the line of sight crosses the ring plane
// nearer the Earth within one of the two bands.
bool RingsCover(const ObservationState& s, const Vec3& x, const Vec3& toEarth, const Vec3& pole) {
  const double across = Dot(toEarth, pole);
  if (across == 0) return false;
  const double t = -Dot(x, pole) / across;
  if (t <= 0) return false;
  const Vec3 q = Plus(x, Scaled(toEarth, t));
  const double r = std::sqrt(Dot(q, q));
  auto within = [&](std::size_t inner, std::size_t outer) {
    return r >= static_cast<double>(s.ringRadiusKm[inner]) &&
           r <= static_cast<double>(s.ringRadiusKm[outer]);
  };
  return within(1, 2) || within(3, 4);
}

}  // namespace

double MoonMagnitude(int k, double r, double delta, double phaseDeg, double eastFraction) {
  const Photometry& ph = kPhotometry[Ix(k)];
  double v = ph.absolute + 5 * std::log10(r * delta) + ph.phase * std::fabs(phaseDeg);
  if (k == kIapetus) v += kIapetusHalfRange * eastFraction;
  return v;
}

void ComputeMoonLight(ObservationState& s, const PrecisePlanets& p,
                      const std::array<Vec3, 9>& seen) {
  const double sunDistance = std::sqrt(Dot(p.saturn, p.saturn));        // AU
  const double earthDistance = std::sqrt(Dot(p.toSaturn, p.toSaturn));  // AU
  const Vec3 away = Scaled(p.saturn, 1 / sunDistance);  // unit, from the Sun past Saturn
  const Vec3 sun = Scaled(away, -1);                    // unit, from Saturn toward the Sun
  const Vec3 toEarth = Scaled(p.lineOfSight, -1);
  const Vec3 sunToEarth = Minus(p.earth, Scaled(p.saturn, 1));  // AU, the Earth from Saturn
  const double phase =
      std::acos(Dot(sun, Unit(sunToEarth)) > 1 ? 1 : Dot(sun, Unit(sunToEarth))) / kRadPerDeg;
  const double radiusAngle = static_cast<double>(s.saturnRadiusKm) / (earthDistance * kAuKm);
  s.saturnRadiusArcsec = radiusAngle / kRadPerArcsec;
  const double spreadPerKm = kSunRadiusKm / (sunDistance * kAuKm);  // the Sun's angular radius

  for (int k = 1; k <= kMoonCount; ++k) {
    const std::size_t i = Ix(k);
    const Vec3 m = Scaled(seen[i], kAuKm);  // km from Saturn's centre
    const double east = s.moonEastKm[i], north = s.moonNorthKm[i];

    // As an observer measures it: the separation and the position angle.
    s.moonSeparationArcsec[i] = std::hypot(east, north) / (earthDistance * kAuKm) / kRadPerArcsec;
    double angle = std::atan2(east, north) / kRadPerDeg;
    if (angle < 0) angle += 360;
    s.moonPositionAngleDeg[i] = angle >= 360 ? 0 : angle;

    const double distance = std::sqrt(Dot(m, m));
    s.magnitude[i] = Single(MoonMagnitude(k, sunDistance, earthDistance, phase,
                                          distance > 0 ? Dot(m, p.east) / distance : 0));

    // Saturn's shadow on the moon, seen from the Sun as the almanac sees it:
    // the moon's disc against the outline narrowed by the Sun's angular
    // radius over the moon's distance (the umbra) or widened by it (the
    // penumbra).
    const double r = MoonOf(k).radiusKm;
    const double spread = std::fabs(Dot(m, sun)) * spreadPerKm;
    const bool beyond = Dot(m, sun) < 0;  // on the night side of Saturn
    auto inside = [&](double grow) { return OutlineMeasureAt(m, p.pole, sun, grow) < 0; };
    InShadow shade = InShadow::kSunlit;
    if (beyond && inside(-r - spread)) {
      shade = InShadow::kWholly;
    } else if (beyond && inside(r + spread)) {
      shade = InShadow::kPartly;
    }
    s.moonInShadow[i] = static_cast<float>(shade);

    // The moon's shadow on the globe: where the line from the Sun through
    // the moon meets it, on the side the Earth sees, clear of the rings.
    s.shadowOnGlobe[i] = 0;
    s.shadowAlongRingsKm[i] = s.shadowTowardPoleKm[i] = s.shadowRadiusKm[i] = 0;
    Vec3 at{};
    double along = 0;
    if (!ShadowPoint(m, away, p.pole, at, along)) continue;
    if (Dot(NormalAt(at, p.pole), toEarth) <= 0) continue;  // on the far side
    if (RingsCover(s, at, toEarth, p.pole)) continue;
    const Vec3 atAu = Scaled(at, 1 / kAuKm);
    const double apparent = ApparentScale(p, atAu);
    s.shadowOnGlobe[i] = 1;
    s.shadowAlongRingsKm[i] = Dot(at, p.alongRings) * apparent;
    s.shadowTowardPoleKm[i] = Dot(at, p.towardPole) * apparent;
    s.shadowRadiusKm[i] = std::max(r - along * spreadPerKm, 0.0);
  }
}

}  // namespace ringeye
