// One instant's geometry for the almanac tools.
#include "almanac/scene.h"

#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/precise_sky.h"
#include "ephemeris/sky_geometry.h"
#include "ephemeris/vectors.h"
#include "shell/moon_table.h"
#include "time/civil_time.h"

namespace ringeye {

namespace {

// A vector's components along the frame's axes, scaled.
Vec3 InFrame(const PrecisePlanets& p, const Vec3& v, double scale) {
  // The line-of-sight component is negated, so that z grows toward the Earth as the frame has it;
  // scale turns AU into km, or reverses and normalises a vector.
  return {Dot(v, p.alongRings) * scale, Dot(v, p.towardPole) * scale,
          -Dot(v, p.lineOfSight) * scale};
}

}  // namespace

namespace {

// Against places m on the globe's outline seen from toward, grown by 0 km; beyond the unit circle
// it is clear. Inside, a positive dot with toward means nearer the viewer.
Side SideOfGlobeAt(const Scene& scene, const Vec3& m, const Vec3& toward) {
  const OnOutline at = Against(m, scene.pole, toward, 0);
  if (at.x * at.x + at.y * at.y > 1) return Side::kClear;
  return Dot(m, toward) > 0 ? Side::kInFront : Side::kBehind;
}

}  // namespace

Side SideOfGlobe(const Scene& scene, int k, const Vec3& toward) {
  return SideOfGlobeAt(scene, scene.moon[static_cast<std::size_t>(k)], toward);
}

// Only x and y, the offsets across the line of sight, take the apparent scale; the depth z is kept
// unscaled.
Vec3 ApparentOffset(const Scene& scene, int k) {
  const auto i = static_cast<std::size_t>(k);
  const Vec3& m = scene.moon[i];
  return {m[0] * scene.apparent[i], m[1] * scene.apparent[i], m[2]};
}

Side SideSeenFromEarth(const Scene& scene, int k) {
  return SideOfGlobeAt(scene, ApparentOffset(scene, k), kTowardEarth);
}

Vec3 ViewedOffset(const Scene& scene, int k, Viewpoint from) {
  return from == Viewpoint::kSun ? scene.moon[static_cast<std::size_t>(k)]
                                 : ApparentOffset(scene, k);
}

double OutlineMeasure(const Scene& scene, int k, Viewpoint from, double grow) {
  return OutlineMeasureAt(ViewedOffset(scene, k, from), scene.pole, ViewAxis(scene, from), grow);
}

// pole[2] is the pole's component toward the Earth, so its arcsine is the Earth's latitude above
// the ring plane; for the Sun the same comes from the dot with the unit Sun direction.
double EarthRingLatitude(const Scene& scene) { return std::asin(scene.pole[2]); }
double SunRingLatitude(const Scene& scene) { return std::asin(Dot(scene.pole, scene.sun)); }

SceneMaker::SceneMaker(const SkySource& sky) {
  InitialiseState(state_);
  state_.sky = &sky;
  state_.moonSpans.cut = MoonSpans::Cut::kAlmanac;
}

Scene SceneMaker::At(double jdUt, unsigned which) {
  Scene scene;
  scene.jdUt = jdUt;
  const PrecisePlanets p = PrecisePlanetsAt(jdUt, state_.earthNodes, state_.saturnNodes);
  const double sunDistance = std::sqrt(Dot(p.saturn, p.saturn));  // AU
  // p.saturn scaled by -1/distance reverses it and makes it unit length, giving the direction from
  // Saturn toward the Sun.
  scene.sun = InFrame(p, p.saturn, -1 / sunDistance);
  scene.sunDistanceKm = sunDistance * kAuKm;

  if (Sky().PlacesMoonsInSpace()) {
    scene.pole = InFrame(p, p.pole, 1);
    scene.polePositionAngle = PolePositionAngle(p);
    // With kNoMoon the scene stops here, after the pole and its position angle.
    if (which == kNoMoon) return scene;
    const std::array<Vec3, 9> seen = PreciseMoonsSeen(p, state_.moonSpans, which);
    // Only moons whose bit is set in which are filled; the others stay zero.
    for (std::size_t k = 1; k <= 8; ++k) {
      if (!(which & (1u << k))) continue;
      scene.moon[k] = InFrame(p, seen[k], kAuKm);
      scene.apparent[k] = ApparentScale(p, seen[k]);
      scene.eastKm[k] = Dot(seen[k], p.east) * kAuKm * scene.apparent[k];
    }
    return scene;
  }

  // The classic sky at the same instant: its tilt sets the pole, its circular
  // orbits the moons (in front when the angle from inferior conjunction is
  // within a quarter turn; the depth from the orbit's tilt).
  const CivilTime t = CivilTimeOf(jdUt);
  ObservationState& s = state_;
  // The classic sky takes its instant as float fields, with seconds folded into the minute:
  // 12:30:45 gives minute 30.75.
  s.utYear = static_cast<float>(t.year);
  s.utMonth = static_cast<float>(t.month);
  s.utDay = static_cast<float>(t.day);
  s.utHour = static_cast<float>(t.hour);
  s.minute = static_cast<float>(t.minute + t.second / 60.0);
  ComputeSkyGeometry(s);
  const double tilt = static_cast<double>(s.ringTiltFromEarth);
  // The pole has z = -sin(tilt), so EarthRingLatitude returns -tilt in this model.
  scene.pole = {0, std::cos(tilt), -std::sin(tilt)};
  if (which == kNoMoon) return scene;
  // Every moon is filled here, whatever which asks for. Iapetus's depth uses its own orbit tilt,
  // and each apparent scale is 1.
  for (int k = 1; k <= 8; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const OffsetKm o = MoonOffsetKm(s, kEarthView, k);
    const double orbitTilt = k == kIapetus ? static_cast<double>(s.iapetusOrbitTilt) : tilt;
    const double r = static_cast<double>(s.orbitRadiusKm[i]);
    const double toward =
        r * std::cos(static_cast<double>(s.satelliteAngle[i])) * std::cos(orbitTilt);
    scene.moon[i] = {o.u, o.w, toward};
    scene.eastKm[i] = o.u;
    scene.apparent[i] = 1;
  }
  return scene;
}

}  // namespace ringeye
