// One instant's geometry for the almanac tools.
#include "almanac/scene.h"

#include <cmath>

#include "almanac/civil_time.h"
#include "ephemeris/constants.h"
#include "ephemeris/precise_sky.h"
#include "ephemeris/sky_geometry.h"

namespace ringeye {

namespace {

double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A vector's components along the frame's axes, scaled.
Vec3 InFrame(const PrecisePlanets& p, const Vec3& v, double scale) {
  return {Dot(v, p.alongRings) * scale, Dot(v, p.towardPole) * scale,
          -Dot(v, p.lineOfSight) * scale};
}

}  // namespace

Side SideOfGlobe(const Scene& scene, int k, const Vec3& toward) {
  const Vec3& m = scene.moon[static_cast<std::size_t>(k)];
  const Vec3& p = scene.pole;
  // The outline's axes across the line of sight: toward the projected pole,
  // and across it; the outline's half-axes from the pole's tilt.
  const double sinLat = Dot(p, toward);
  const double cosLat = std::sqrt(std::max(0.0, 1 - sinLat * sinLat));
  const Vec3 up = {(p[0] - sinLat * toward[0]) / cosLat, (p[1] - sinLat * toward[1]) / cosLat,
                   (p[2] - sinLat * toward[2]) / cosLat};
  const Vec3 across = {up[1] * toward[2] - up[2] * toward[1], up[2] * toward[0] - up[0] * toward[2],
                       up[0] * toward[1] - up[1] * toward[0]};
  const double a = kEquatorialRadiusKm;
  const double b =
      std::sqrt(a * a * sinLat * sinLat + kPolarRadiusKm * kPolarRadiusKm * cosLat * cosLat);
  const double x = Dot(m, across) / a, y = Dot(m, up) / b;
  if (x * x + y * y > 1) return Side::kClear;
  return Dot(m, toward) > 0 ? Side::kInFront : Side::kBehind;
}

double EarthRingLatitude(const Scene& scene) { return std::asin(scene.pole[2]); }
double SunRingLatitude(const Scene& scene) { return std::asin(Dot(scene.pole, scene.sun)); }

SceneMaker::SceneMaker(MoonModel model) {
  InitialiseState(state_);
  state_.moonModel = model;
}

Scene SceneMaker::At(double jdUt, bool withMoons) {
  Scene scene;
  scene.jdUt = jdUt;
  const PrecisePlanets p = PrecisePlanetsAt(jdUt, state_.earthNodes, state_.saturnNodes);
  const double sunDistance = std::sqrt(Dot(p.saturn, p.saturn));  // AU
  scene.sun = InFrame(p, p.saturn, -1 / sunDistance);

  if (state_.moonModel == MoonModel::kPrecise) {
    scene.pole = InFrame(p, p.pole, 1);
    scene.polePositionAngle = std::atan2(Dot(p.pole, p.east), Dot(p.pole, p.north));
    if (!withMoons) return scene;
    const std::array<Vec3, 9> seen = PreciseMoonsSeen(p);
    for (std::size_t k = 1; k <= 8; ++k) {
      scene.moon[k] = InFrame(p, seen[k], kAuKm);
      scene.eastKm[k] = Dot(seen[k], p.east) * kAuKm;
    }
    return scene;
  }

  // The classic sky at the same instant: its tilt sets the pole, its circular
  // orbits the moons (in front when the angle from inferior conjunction is
  // within a quarter turn; the depth from the orbit's tilt).
  const CivilTime t = CivilTimeOf(jdUt);
  ObservationState& s = state_;
  s.utYear = static_cast<float>(t.year);
  s.utMonth = static_cast<float>(t.month);
  s.utDay = static_cast<float>(t.day);
  s.utHour = static_cast<float>(t.hour);
  s.minute = static_cast<float>(t.minute + t.second / 60.0);
  ComputeSkyGeometry(s);
  const double tilt = static_cast<double>(s.ringTiltFromEarth);
  scene.pole = {0, std::cos(tilt), -std::sin(tilt)};
  if (!withMoons) return scene;
  for (int k = 1; k <= 8; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const OffsetKm o = MoonOffsetKm(s, 1, k);
    const double orbitTilt = k == 8 ? static_cast<double>(s.iapetusOrbitTilt) : tilt;
    const double r = static_cast<double>(s.orbitRadiusKm[i]);
    const double toward =
        r * std::cos(static_cast<double>(s.satelliteAngle[i])) * std::cos(orbitTilt);
    scene.moon[i] = {o.u, o.w, toward};
    scene.eastKm[i] = o.u;
  }
  return scene;
}

}  // namespace ringeye
