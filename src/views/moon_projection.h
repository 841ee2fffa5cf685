// Where a moon's mark goes on the screen: its offset from Saturn scaled to
// pixels, mirrored for the orientation, and rounded the way its caller draws.
#pragma once

#include "ephemeris/sky_geometry.h"
#include "shell/observation_state.h"

namespace ringeye {

struct ScreenPoint {
  float x;  // pixels, column
  float y;  // pixels, row
};

// How a mark's place is rounded. The whole-screen drawing floors the vertical
// offset only; the step redraw floors the horizontal offset too (Iapetus: its
// whole turned position), so both keep exactly the places they always had.
enum class MarkRounding { kWholeScreen, kStep };

// Moon k (1..8) in a view (kEarthView or kPolarView) at orbital angle
// theta, rad. Reads the scale (pixelsPerKm), the centre (viewCentreX and the
// viewCentreY of the view being drawn), the mirror signs and pixelAspect.
ScreenPoint OrbitScreenPoint(const ObservationState& s, int view, int k, double theta,
                             MarkRounding rounding);

// Any point at an offset from Saturn's centre (km: along the rings' line,
// toward the projected pole, as MoonOffsetKm gives a moon's).
ScreenPoint OffsetScreenPoint(const ObservationState& s, int view, const OffsetKm& o,
                              MarkRounding rounding);

// Moon k where it stands now.
ScreenPoint MoonScreenPoint(const ObservationState& s, int view, int k, MarkRounding rounding);

}  // namespace ringeye
