// Three-vectors in double precision and the few operations the sky's geometry
// needs on them.
#pragma once

#include <array>
#include <cmath>

namespace ringeye {

using Vec3 = std::array<double, 3>;

inline double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec3 Scaled(const Vec3& a, double f) { return {a[0] * f, a[1] * f, a[2] * f}; }
inline Vec3 Minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline Vec3 Unit(const Vec3& a) { return Scaled(a, 1 / std::sqrt(Dot(a, a))); }

// The component of v across the unit vector axis, made a unit vector.
inline Vec3 Across(const Vec3& v, const Vec3& axis) {
  return Unit(Minus(v, Scaled(axis, Dot(v, axis))));
}

}  // namespace ringeye
