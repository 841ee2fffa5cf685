// The parts of the TASS evaluation that summing at one instant and summing at
// a span's nodes share: where each moon's terms lie, the sums of a moon's
// series, and the elements and vectors made from them.
#pragma once

#include <vector>

#include "ephemeris/tass17.h"
#include "ephemeris/tass17_data.h"

namespace ringeye::tass17_parts {

// The sums of one moon's four series before the constants are added.
struct Sums {
  double meanMotion = 0;  // sum of A cos(theta), dimensionless
  double longitude = 0;   // sum of A sin(theta), rad
  double k = 0, h = 0;    // sums of A cos(theta), A sin(theta)
  double q = 0, p = 0;    // likewise
};

// Where the terms lie: each moon's together, [first, end) by TASS index; the
// terms of the long-period longitudes in the data's order; and which of those
// longitudes each moon's terms are multiplied by (bit j for Lambda_j).
struct TermIndex {
  int first[8], end[8];
  std::vector<int> longPeriod;
  unsigned multipliedBy[8];
};
const TermIndex& Terms();

// Whether a term's argument holds any long-period longitude.
bool Multiplied(const tass17::Term& term);

// A term's contribution added to its series' sums: its amplitude times the
// cosine (cosPart) and times the sine (sinPart) of its argument, each where
// its series takes it.
inline void AddToSums(Sums& sum, int series, double cosPart, double sinPart) {
  switch (series) {
    case tass17::kMeanMotion:
      sum.meanMotion += cosPart;
      break;
    case tass17::kLongitude:
      sum.longitude += sinPart;
      break;
    case tass17::kEccentricity:
      sum.k += cosPart;
      sum.h += sinPart;
      break;
    default:
      sum.q += cosPart;
      sum.p += sinPart;
      break;
  }
}

// Moon i's elements at t (days from the theory's epoch) from its sums.
TassElements ElementsOf(std::size_t i, double t, const Sums& s);

// Position and velocity in the TASS frame from one moon's elements.
MoonVectors FromElements(const TassElements& e, double mu);

// Moon i's vectors in a frame from its elements.
MoonVectors InFrame(std::size_t i, const TassElements& e, TassFrame frame);

}  // namespace ringeye::tass17_parts
