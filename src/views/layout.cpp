// The frames of the main screen and the clearing of the command panel.
#include "views/layout.h"

#include "platform/palette.h"
#include "views/whole_screen.h"

namespace ringeye {

// The Earth view's frame, pixels: in from the sides, its top row, and its
// bottom's gap above the middle of the screen.
static constexpr struct { double side, top, bottomGap; } kEarthFrame{3, 6, 8};

// The command panel's paint seed lies this far inside its frame's corner, pixels.
static constexpr double kPanelSeedInset = 3;

void DrawEarthFrame(const ObservationState& s, Facility& io) {
  io.DrawBox(kEarthFrame.side, kEarthFrame.top, Px(D(s.screenMaxX) - (kEarthFrame.side + 1)),
             Px(D(s.screenMaxY) / 2 - kEarthFrame.bottomGap), colour::kWhite);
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
