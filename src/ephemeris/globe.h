// Saturn's globe as a flattened outline: its radii, the outline seen from a
// direction, and where a point stands against it. Pure geometry, shared by
// the almanac's events and the precise model's shadows and eclipses.
#pragma once

#include <cmath>

#include "ephemeris/vectors.h"

namespace ringeye {

// Saturn's radii for the globe's outline, km (IAU: 1-bar level).
inline constexpr double kEquatorialRadiusKm = 60268;
inline constexpr double kPolarRadiusKm = 54364;
// The Sun's radius, km (IAU nominal).
inline constexpr double kSunRadiusKm = 695700;

// The globe's outline is an ellipse with the equatorial radius across the
// pole's direction; its half-axis toward the projected pole, km, for a viewer
// at the given sine of latitude above the ring plane.
inline double OutlinePolarHalfAxisKm(double sinLatitude) {
  const double a = kEquatorialRadiusKm, c = kPolarRadiusKm;
  return std::sqrt(a * a * sinLatitude * sinLatitude + c * c * (1 - sinLatitude * sinLatitude));
}

// A point at m (km from Saturn's centre) against the outline seen from far
// off in the unit direction toward, the outline grown by `grow` km on both
// axes: its place in units of the outline's half-axes (across the projected
// pole, toward it). pole: unit, Saturn's north pole, in m's frame.
struct OnOutline {
  double x, y;
};
inline OnOutline Against(const Vec3& m, const Vec3& pole, const Vec3& toward, double grow) {
  const Vec3 up = Across(pole, toward);  // toward the projected pole
  const Vec3 across = Cross(up, toward);
  return {Dot(m, across) / (kEquatorialRadiusKm + grow),
          Dot(m, up) / (OutlinePolarHalfAxisKm(Dot(pole, toward)) + grow)};
}

// The same as one number: the outline's normalised radius through m minus 1
// (< 0 inside).
inline double OutlineMeasureAt(const Vec3& m, const Vec3& pole, const Vec3& toward, double grow) {
  const OnOutline at = Against(m, pole, toward, grow);
  return std::sqrt(at.x * at.x + at.y * at.y) - 1;
}

}  // namespace ringeye
