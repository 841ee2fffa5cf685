// The TASS series once per span: each moon's position and velocity over a
// span of days (aligned on the theory's epoch, so that an instant's values do
// not depend on what was asked before) as Chebyshev series fitted from the
// series at the span's Chebyshev nodes. A span is fitted the second time an
// instant in it is asked for; a lone instant (a jump) is served by the series
// itself. The fits stay within 1e-12 AU (0.15 m) of the series.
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
const std::array<MoonSpanShape, 8>& MoonSpanShapes();

// The moons at jdTdb (J2000 equator, by TASS index), from the fits where
// spans.enabled, otherwise straight from the series: those whose bit
// (1 << TASS index) is set in `which` (the others left zero).
std::array<MoonVectors, 8> TassMoonsThroughSpans(double jdTdb, MoonSpans& spans,
                                                 unsigned which = 0xFF);

}  // namespace ringeye
