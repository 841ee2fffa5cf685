// Where the main screen's parts lie, named once: the Earth view's frame and
// margin, the polar view's box, the command panel, and the globe's aspect.
// All in pixels of the graphics screen, from the record's screenMaxX/Y.
#pragma once

#include <cmath>

#include "platform/facility.h"
#include "platform/palette.h"
#include "shell/observation_state.h"

namespace ringeye {

// Saturn's polar radius over its equatorial radius as the views draw the
// globe (the planet's flattening, rounded): the globe's vertical aspect.
inline constexpr double kGlobeAspect = 0.9;

// Marks closer than this to the Earth view's edges are not drawn or flashed, pixels.
inline constexpr double kViewMargin = 10;

// The lowest row (exclusive) where an Earth-view mark is drawn, pixels.
inline double EarthViewLowest(const ObservationState& s) {
  return static_cast<double>(s.screenMaxY) / 2 - kViewMargin;
}

// The Earth view's inside, within its margin, and the globe's outline.
struct EarthArea {
  const ObservationState& s;
  double globe;  // globe radius, pixels

  bool Inside(double x, double y) const {
    return x > kViewMargin && x < D(s.screenMaxX) - kViewMargin && y > kViewMargin &&
           y < EarthViewLowest(s);
  }
  // Distance from the globe's centre with the globe's flattening undone, pixels.
  double GlobeDistance(double x, double y) const {
    const double dx = x - D(s.viewCentreX), dy = (y - D(s.viewCentreY)) / kGlobeAspect;
    return std::sqrt(dx * dx + dy * dy);
  }
  // A mark at (x, y) of a moon behind Saturn's centre (not inFront) that the
  // globe covers.
  bool Hides(double x, double y, bool inFront) const {
    return !inFront && GlobeDistance(x, y) <= globe;
  }
};

// Whether moon k's mark is drawn at all (not wholly in Saturn's shadow), and
// its colour: its own, or dimmed in the shadow's edge.
inline bool MarkShows(const ObservationState& s, std::size_t k) { return s.moonInShadow[k] < 2; }
inline float MarkColour(const ObservationState& s, std::size_t k) {
  return s.moonInShadow[k] > 0 ? static_cast<float>(colour::kDarkGrey) : s.moonColour[k];
}

// The screen's width is split in sixteenths below the Earth view: the info
// panel, then the polar view from 5/16 to 11/16, then the command panel.
inline constexpr double kPolarBoxLeftSixteenths = 5;
inline constexpr double kPolarBoxRightSixteenths = 11;

// Frames of the Earth view and of the polar view, in white.
void DrawEarthFrame(const ObservationState& s, Facility& io);
void DrawPolarBox(const ObservationState& s, Facility& io);

// Clears the lower right panel (the key list) to black inside a white frame.
void ClearCommandPanel(const ObservationState& s, Facility& io);

}  // namespace ringeye
