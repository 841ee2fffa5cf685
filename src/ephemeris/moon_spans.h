// The TASS series once per span: each moon's position and velocity over a
// span of days (aligned on the theory's epoch) as Chebyshev series fitted
// from the series at the span's Chebyshev nodes. A lone instant (a jump) is
// served by the series itself; a span is fitted the second time an instant in
// it is asked for, and for the sky at once when time walks into it from the
// span fitted before. The fits stay within 5e-12 AU (0.75 m) of the series,
// about what rounding an instant to a double leaves.
//
// Two cuts of the spans: the sky's, short spans with few coefficients, their
// nodes summed through tables of each term's turns (quick to evaluate, quick
// to fit); and the almanac's, longer spans summed straight from the series at
// each node, with which the almanac's listed times to the second were made.
#pragma once

#include <array>

#include "ephemeris/tass17.h"
#include "shell/observation_state.h"

namespace ringeye {

// How each moon (by TASS index) is fitted.
struct MoonSpanShape {
  double days;       // the span's length
  int coefficients;  // terms of each Chebyshev series, up to MoonSpans::kMaxCoefficients
};
const std::array<MoonSpanShape, 8>& MoonSpanShapes(MoonSpans::Cut cut);

// The moons at jdTdb (J2000 equator, by TASS index), from the fits where
// spans.enabled, otherwise straight from the series: those whose bit
// (1 << TASS index) is set in `which` (the others left zero).
std::array<MoonVectors, 8> TassMoonsThroughSpans(double jdTdb, MoonSpans& spans,
                                                 unsigned which = 0xFF);

}  // namespace ringeye
