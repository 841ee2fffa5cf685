// Settings that change how the picture is drawn.
#include "views/toggles.h"

#include <utility>

#include "platform/palette.h"
#include "shell/moon_table.h"
#include "views/whole_screen.h"

namespace ringeye {

void ToggleOrbits(ObservationState& s, Facility& io) {
  std::swap(s.showOrbits, s.showOrbitsPartner);
  DrawWholeScreen(s, io);
}

void TogglePaint(ObservationState& s) {
  // The swap comes first, so the loop below reads the new setting; zero means painted moons,
  // taking the table's colour and a one-pixel dot.
  std::swap(s.plainMoons, s.plainMoonsPartner);
  for (std::size_t k = 1; k <= kMoonCount; ++k) {
    if (s.plainMoons == 0) {
      s.moonColour[k] = static_cast<float>(kMoonTable[k].paintedColour);
      s.moonDotRadius[k] = 1;
    } else {
      s.moonColour[k] = colour::kWhite;
      s.moonDotRadius[k] = kMoonTable[k].plainDotRadius;
    }
  }
}

void CycleInvert(ObservationState& s, Facility& io) {
  // Steps 1, 2, 3, 4, then back to 1; index 0 of both tables is never read. State 3, for example,
  // sets both signs to -1.
  s.invertState += 1;
  if (s.invertState > 4) s.invertState = 1;
  static const float kX[5] = {0, 1, 1, -1, -1};
  static const float kY[5] = {0, 1, -1, -1, 1};
  s.xSign = kX[Ix(s.invertState)];
  s.ySign = kY[Ix(s.invertState)];
  DrawWholeScreen(s, io);
}

void ChangeZoom(ObservationState& s, Facility& io, std::string_view key) {
  if (key == "Z") {
    s.zoomLevel -= 1;
    s.zoomChanged = 1;
  }
  if (key == "z") {
    s.zoomLevel += 1;
    s.zoomChanged = 1;
  }
  // A clamp clears zoomChanged, so a key pressed at a limit does not redraw: at level 1, Z gives
  // 0, back to 1, and nothing is drawn.
  if (s.zoomLevel < 1) {
    s.zoomLevel = 1;
    s.zoomChanged = 0;
  }
  if (s.zoomLevel > s.satelliteCount) {
    s.zoomLevel = s.satelliteCount;
    s.zoomChanged = 0;
  }
  if (s.zoomChanged == 1) {
    s.zoomChanged = 0;
    DrawWholeScreen(s, io);
  }
}

}  // namespace ringeye
