// Three-vectors in double precision, rotations between frames, and the few
// operations the sky's geometry needs on them.
#pragma once

#include <array>
#include <cmath>

namespace ringeye {

using Vec3 = std::array<double, 3>;

inline double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec3 Scaled(const Vec3& a, double f) { return {a[0] * f, a[1] * f, a[2] * f}; }
inline Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 Plus(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline Vec3 Unit(const Vec3& a) { return Scaled(a, 1 / std::sqrt(Dot(a, a))); }

// The component of v across the unit vector axis, made a unit vector.
inline Vec3 Across(const Vec3& v, const Vec3& axis) {
  return Unit(Minus(v, Scaled(axis, Dot(v, axis))));
}

// A 3 x 3 rotation, by rows: Turn takes a vector into the turned frame,
// TurnBack (by the transpose) out of it again.
using Rotation = std::array<Vec3, 3>;

inline Vec3 Turn(const Rotation& m, const Vec3& v) {
  return {Dot(m[0], v), Dot(m[1], v), Dot(m[2], v)};
}
inline Vec3 TurnBack(const Rotation& m, const Vec3& v) {
  return {m[0][0] * v[0] + m[1][0] * v[1] + m[2][0] * v[2],
          m[0][1] * v[0] + m[1][1] * v[1] + m[2][1] * v[2],
          m[0][2] * v[0] + m[1][2] * v[1] + m[2][2] * v[2]};
}

// Right ascension (rad, (-pi, pi], as the arctangent gives it) and
// declination (rad) of a unit vector of the equator's frame; the same
// reading gives longitude and latitude in the ecliptic's.
struct RaDec {
  double ra, dec;
};
inline RaDec RaDecOf(const Vec3& unit) {
  return {std::atan2(unit[1], unit[0]), std::asin(unit[2])};
}

}  // namespace ringeye
