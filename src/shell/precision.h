// The record's number rules in three small helpers: formulas are worked in
// double, stored in single precision, and a sign is -1, 0 or +1.
#pragma once

namespace ringeye {

// A stored single read into a formula.
inline double D(float v) { return static_cast<double>(v); }

// A formula's value rounded once, when it is stored.
inline float Single(double v) { return static_cast<float>(v); }

// -1, 0 or +1 with the sign of v.
inline double Sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

}  // namespace ringeye
