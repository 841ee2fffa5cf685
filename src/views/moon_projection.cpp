// A moon's screen point, built on the ephemeris's offsets in km.
#include "views/moon_projection.h"

#include <cmath>

#include "ephemeris/sky_geometry.h"

namespace ringeye {

ScreenPoint OrbitScreenPoint(const ObservationState& s, int view, int k, double theta,
                             MarkRounding rounding) {
  const OffsetKm o = OrbitOffsetKm(s, view, k, theta);
  const double sc = D(s.pixelsPerKm);  // pixels per km
  const double xs = D(s.xSign);        // horizontal mirror, +1 or -1
  const double ys = D(s.ySign);        // vertical mirror of the Earth view, +1 or -1
  const double cx = D(s.viewCentreX), cy = D(s.viewCentreY);
  const bool step = rounding == MarkRounding::kStep;

  if (view == 1 && k == 8) {
    // Iapetus: the squeezed orbit is floored, then turned, then mirrored.
    const double rho = OrbitTurn(s, view, k);
    const double u = o.u * sc;                                 // pixels, right
    const double w = std::floor(o.w * sc / D(s.pixelAspect));  // pixels, down
    double x = (std::cos(rho) * u + std::sin(rho) * w) * xs + cx;
    double y = (-u * std::sin(rho) + std::cos(rho) * w) * ys + cy;
    if (step) {
      x = std::floor(x);
      y = std::floor(y);
    }
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  // The other moons: mirrored, then the vertical offset floored.
  const double left = -xs * o.u * sc;              // pixels to the left of the centre
  const double down = view == 1 ? ys * o.w : o.w;  // km, down on the screen
  const double y = std::floor(down * sc / D(s.pixelAspect)) + cy;
  const double x = step ? cx - std::floor(left) : cx - left;
  return {static_cast<float>(x), static_cast<float>(y)};
}

ScreenPoint MoonScreenPoint(const ObservationState& s, int view, int k, MarkRounding rounding) {
  if (s.moonModel == MoonModel::kClassic) {
    return OrbitScreenPoint(s, view, k, D(s.satelliteAngle[Ix(k)]), rounding);
  }
  // The precise offsets, every moon alike: mirrored, the vertical offset floored.
  const OffsetKm o = MoonOffsetKm(s, view, k);
  const double sc = D(s.pixelsPerKm);                      // pixels per km
  const double left = -D(s.xSign) * o.u * sc;              // pixels to the left of the centre
  const double down = view == 1 ? D(s.ySign) * o.w : o.w;  // km, down on the screen
  const double y = std::floor(down * sc / D(s.pixelAspect)) + D(s.viewCentreY);
  const double x = rounding == MarkRounding::kStep ? D(s.viewCentreX) - std::floor(left)
                                                   : D(s.viewCentreX) - left;
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace ringeye
