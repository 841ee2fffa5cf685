// The frames of the main screen and the clearing of the command panel.
#include "views/layout.h"

#include "platform/palette.h"
#include "views/whole_screen.h"

namespace ringeye {

namespace {
// The Earth view's frame: 3 pixels in from the sides, from row 6 to 8 rows
// above the middle of the screen.
constexpr double kEarthFrameSide = 3;
constexpr double kEarthFrameTop = 6;
constexpr double kEarthFrameBottomGap = 8;
// The command panel's paint seed, pixels inside its frame's corner.
constexpr double kPanelSeedInset = 3;
}  // namespace

void DrawEarthFrame(const ObservationState& s, Facility& io) {
  io.DrawBox(kEarthFrameSide, kEarthFrameTop, Px(D(s.screenMaxX) - (kEarthFrameSide + 1)),
             Px(D(s.screenMaxY) / 2 - kEarthFrameBottomGap), colour::kWhite);
}

void DrawPolarBox(const ObservationState& s, Facility& io) {
  io.DrawBox(Px(kPolarBoxLeftSixteenths * D(s.screenMaxX) / 16), Px(D(s.screenMaxY) / 2),
             Px(kPolarBoxRightSixteenths * D(s.screenMaxX) / 16), Px(D(s.screenMaxY) - 1),
             colour::kWhite);
}

void ClearCommandPanel(const ObservationState& s, Facility& io) {
  const double x1 = Px(kPolarBoxRightSixteenths * D(s.screenMaxX) / 16),
               y1 = Px(D(s.screenMaxY) / 2);
  const double x2 = s.screenMaxX - 1, y2 = s.screenMaxY - 1;
  io.DrawBox(x1, y1, x2, y2, colour::kDarkGrey);
  io.FloodFill(Px(x1 + kPanelSeedInset), Px(y1 + kPanelSeedInset), colour::kDarkGrey,
               colour::kDarkGrey);
  io.DrawBox(x1, y1, x2, y2, colour::kWhite);
  io.FloodFill(Px(x1 + kPanelSeedInset), Px(y1 + kPanelSeedInset), colour::kBlack, colour::kWhite);
}

}  // namespace ringeye
