// The icon: the Earth view's globe and rings at a scale that fills a square.
#include "views/saturn_icon.h"

#include <algorithm>

#include "views/whole_screen.h"

namespace ringeye {

namespace {
// The rings' tilt the icon shows, rad (about the widest they open, 26.7 deg),
// the north face seen.
constexpr double kIconRingTilt = -0.466;
}  // namespace

void DrawSaturnIcon(ObservationState& s, Facility& io, int size) {
  size = std::clamp(size, kSmallestIcon, kLargestIcon);
  InitialiseState(s);
  io.SetGraphicsMode();
  s.pixelAspect = 1;
  s.screenMaxX = Screen::kWidth - 1;
  s.screenMaxY = Screen::kHeight - 1;
  s.ringTiltFromEarth = static_cast<float>(kIconRingTilt);
  const double half = static_cast<double>(size) / 2;
  s.viewCentreX = static_cast<float>(half);
  s.viewCentreY = static_cast<float>(half);
  // The rings' outer edge (drawn a pixel out) one pixel inside the square.
  s.pixelsPerKm = static_cast<float>((half - 3) / D(s.ringRadiusKm[4]));
  const RingsPicture pic = DrawRingsAndGlobe(s, io);
  DrawGlobeFront(s, io, pic);
}

}  // namespace ringeye
