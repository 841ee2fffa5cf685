// Where a moon's mark lands: scale, mirror signs and the two roundings.
#include "views/moon_projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ringeye {
namespace {

// A record with round numbers: 1 pixel per 1000 km, centre (100, 50), rings
// tilted 30 degrees (sin B = 1/2), Tethys (294 700 km).
ObservationState Scene(float xSign, float ySign, float angle) {
  ObservationState s;
  InitialiseState(s);
  s.pixelsPerKm = 0.001f;
  s.viewCentreX = 100;
  s.viewCentreY = 50;
  s.pixelAspect = 1;
  s.ringTiltFromEarth = static_cast<float>(std::asin(0.5));
  s.xSign = xSign;
  s.ySign = ySign;
  s.satelliteAngle[3] = angle;
  return s;
}

TEST(MoonScreenPoint, MirrorsAndRoundings) {
  // Expected values worked by hand: across, 294.7 px to the left of the centre
  // (the angle is a quarter turn); down, 294.7 * 0.5 = 147.35 px at angle 0.
  // The single-precision quarter turn is a hair past pi/2, so its cosine is a
  // hair below 0 and the floored row is 49, not 50.
  const float quarter = static_cast<float>(M_PI / 2);
  struct Case {
    float xs, ys, angle;
    int view;
    MarkRounding rounding;
    float x, y;
  };
  const Case cases[] = {
      {1, 1, quarter, 1, MarkRounding::kWholeScreen, 100 - 294.7f, 49},
      {-1, 1, quarter, 1, MarkRounding::kWholeScreen, 100 + 294.7f, 49},
      {1, 1, quarter, 1, MarkRounding::kStep, -194, 49},
      {-1, 1, quarter, 1, MarkRounding::kStep, 395, 49},
      {1, 1, 0, 1, MarkRounding::kWholeScreen, 100, 197},
      {1, -1, 0, 1, MarkRounding::kWholeScreen, 100, -98},
      {1, -1, 0, 2, MarkRounding::kWholeScreen, 100, 344},  // the polar view is not flipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.xs << " " << c.ys << " " << c.angle << " view " << c.view);
    const ObservationState s = Scene(c.xs, c.ys, c.angle);
    const ScreenPoint p = MoonScreenPoint(s, c.view, 3, c.rounding);
    EXPECT_NEAR(p.x, c.x, 1e-3);
    EXPECT_NEAR(p.y, c.y, 1e-3);
  }
}

}  // namespace
}  // namespace ringeye
