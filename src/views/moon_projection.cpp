// A moon's screen point, built on the ephemeris's offsets in km.
#include "views/moon_projection.h"

#include <cmath>

#include "ephemeris/sky_geometry.h"
#include "ephemeris/sky_source.h"
#include "shell/moon_table.h"

namespace ringeye {

namespace {

// An offset that needs no turn: mirrored, then the vertical offset floored
// (and the horizontal one too for a step).
ScreenPoint FromOffset(const ObservationState& s, int view, const OffsetKm& o,
                       MarkRounding rounding) {
  const double sc = D(s.pixelsPerKm);          // pixels per km
  const double left = -D(s.xSign) * o.u * sc;  // pixels to the left of the centre
  const double down = view == kEarthView ? D(s.ySign) * o.w : o.w;  // km, down on the screen
  const double y = std::floor(down * sc / D(s.pixelAspect)) + D(s.viewCentreY);
  const double x = rounding == MarkRounding::kStep ? D(s.viewCentreX) - std::floor(left)
                                                   : D(s.viewCentreX) - left;
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

ScreenPoint OrbitScreenPoint(const ObservationState& s, int view, int k, double theta,
                             MarkRounding rounding) {
  const OffsetKm o = OrbitOffsetKm(s, view, k, theta);
  if (view != kEarthView || k != kIapetus) return FromOffset(s, view, o, rounding);

  // Iapetus: the squeezed orbit is floored, then turned, then mirrored.
  const double sc = D(s.pixelsPerKm);  // pixels per km
  const double rho = OrbitTurn(s, view, k);
  const double u = o.u * sc;                                 // pixels, right
  const double w = std::floor(o.w * sc / D(s.pixelAspect));  // pixels, down
  double x = (std::cos(rho) * u + std::sin(rho) * w) * D(s.xSign) + D(s.viewCentreX);
  double y = (-u * std::sin(rho) + std::cos(rho) * w) * D(s.ySign) + D(s.viewCentreY);
  if (rounding == MarkRounding::kStep) {
    x = std::floor(x);
    y = std::floor(y);
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

ScreenPoint OffsetScreenPoint(const ObservationState& s, int view, const OffsetKm& o,
                              MarkRounding rounding) {
  return FromOffset(s, view, o, rounding);
}

ScreenPoint MoonScreenPoint(const ObservationState& s, int view, int k, MarkRounding rounding) {
  // A moon on a circular orbit goes where the orbit is drawn.
  if (!SkyOf(s).PlacesMoonsInSpace()) {
    return OrbitScreenPoint(s, view, k, D(s.satelliteAngle[Ix(k)]), rounding);
  }
  return FromOffset(s, view, MoonOffsetKm(s, view, k), rounding);
}

}  // namespace ringeye
