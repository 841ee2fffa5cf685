// Saturn, its moons, the Earth and the Sun at one instant, in the frame the
// almanac's geometry is worked in: x along the rings' line (east at the pole's
// position angle 0), y toward Saturn's projected north pole, z toward the
// Earth. Either model places the moons; the Sun's direction is always the
// precise model's. Pure: no screen, no clock, no files.
#pragma once

#include <array>

#include "ephemeris/globe.h"
#include "ephemeris/precise_sky.h"
#include "ephemeris/sky_source.h"
#include "ephemeris/tass17.h"
#include "shell/observation_state.h"

namespace ringeye {

// The rings' outer edge (the A ring), km.
inline constexpr double kRingsOuterKm = 136775;

struct Scene {
  double jdUt = 0;                 // the instant, Julian date, UT
  std::array<Vec3, 9> moon{};      // [1..8] km from Saturn's centre, in the frame
  std::array<double, 9> eastKm{};  // [1..8] apparent offset toward increasing RA, km
  // [1..8] from a moon's offset across the line of sight to its apparent
  // offset (ApparentScale; 1 in the classic model), about 0.998 to 1.002.
  std::array<double, 9> apparent{};
  Vec3 pole{};                   // unit, Saturn's north pole, in the frame
  Vec3 sun{};                    // unit, from Saturn toward the Sun, in the frame
  double polePositionAngle = 0;  // rad, east of north (0 in the classic model)
  double sunDistanceKm = 0;      // Saturn from the Sun, km
};

// The direction toward the Earth in the frame.
inline constexpr Vec3 kTowardEarth = {0, 0, 1};

// Which of a globe's sides a moon stands on as seen from one direction.
enum class Side { kClear, kInFront, kBehind };

// Where a moon is seen from: the Earth (the moon against the globe) or the
// Sun (its shadow against the globe).
enum class Viewpoint { kEarth, kSun };

// Where moon k stands against the globe's flattened outline seen from far off
// in the unit direction toward (the Sun: scene.sun): clear of the outline, or
// with its centre inside it, nearer the viewer or beyond.
Side SideOfGlobe(const Scene& scene, int k, const Vec3& toward);

// The same seen from the Earth, by the moon's apparent offset.
Side SideSeenFromEarth(const Scene& scene, int k);

// One of the two: from the Sun (scene.sun) or from the Earth.
inline Side SideFrom(const Scene& scene, int k, Viewpoint from) {
  return from == Viewpoint::kSun ? SideOfGlobe(scene, k, scene.sun) : SideSeenFromEarth(scene, k);
}

// Moon k's place as seen from the Sun (its place in the frame) or from the
// Earth (its apparent offset), and the unit direction of that viewer.
Vec3 ViewedOffset(const Scene& scene, int k, Viewpoint from);
inline Vec3 ViewAxis(const Scene& scene, Viewpoint from) {
  return from == Viewpoint::kSun ? scene.sun : kTowardEarth;
}

// Where moon k's centre stands against the outline grown by `grow` km on
// both of its axes (shrunk when negative), seen from the Earth (by the
// apparent offset) or from the Sun: the outline's normalised radius through
// the centre minus 1 (< 0 inside).
double OutlineMeasure(const Scene& scene, int k, Viewpoint from, double grow);

// Moon k's apparent offset from Saturn's centre on the sky, km: x along the
// rings' line, y toward the projected pole (z as it stands).
Vec3 ApparentOffset(const Scene& scene, int k);

// The Earth's and the Sun's latitude above the ring plane, rad.
double EarthRingLatitude(const Scene& scene);
double SunRingLatitude(const Scene& scene);

// No moon in a scene: the planets alone.
inline constexpr unsigned kNoMoon = 0;

// Computes scenes one after another, keeping the planets' node caches.
class SceneMaker {
 public:
  explicit SceneMaker(const SkySource& sky);
  // The scene at jdUt with the moons whose bit (1 << k) is set in which
  // (with moons on circular orbits, every moon when any is asked for); with
  // kNoMoon only the pole, the Sun and the angle.
  Scene At(double jdUt, unsigned which = kEveryMoon);
  const SkySource& Sky() const { return *state_.sky; }

 private:
  ObservationState state_;  // the classic sky and the precise model's caches
};

}  // namespace ringeye
