// The animation: a step in minutes, applied frame after frame until a key.
#include <cmath>
#include <string>
#include <utility>

#include "platform/palette.h"
#include "stepping/step_redraw.h"
#include "time/calendar.h"
#include "views/layout.h"
#include "views/whole_screen.h"

namespace ringeye {

namespace {
// Below this ring tilt the rings are drawn as a line during an animation, degrees.
constexpr double kEdgeOnDegrees = 2;
}  // namespace

void RunAnimation(ObservationState& s, Facility& io) {
  s.second = 0;
  s.animationFrameCount = 0;
  if (s.showOrbits == 1) std::swap(s.showOrbits, s.showOrbitsPartner);
  io.ClearScreen();
  DrawWholeScreen(s, io);
  ClearCommandPanel(s, io);

  io.SetTextPosition(s.infoRow + 5, 58);
  io.PrintText("Enter the time step", true);
  io.SetTextPosition(s.infoRow + 6, 58);
  io.PrintText("size in minutes.", true);
  io.SetTextPosition(s.infoRow + 7, 58);
  s.animationStepMinutes = io.ReadNumber("(Default -> 10): ");
  if (s.animationStepMinutes == 0) s.animationStepMinutes = 10;

  io.SetTextPosition(s.infoRow + 5, 58);
  io.PrintText(std::string(21, ' '), true);
  io.SetTextPosition(s.infoRow + 6, 58);
  io.PrintText("Press any key to stop.", true);
  io.SetTextPosition(s.infoRow + 7, 58);
  io.PrintText(std::string(22, ' '), true);

  for (;;) {
    if (!io.ReadKey().empty()) break;
    if (!StepStaysInRange(s, D(s.animationStepMinutes))) break;  // the years' limit ends it
    s.minute += s.animationStepMinutes;
    RedrawAfterStep(s, io);
    s.animationFrameCount += 1;
    if (s.animationFrameCount > 100) {
      DrawWholeScreen(s, io);
      s.animationFrameCount = 0;
    }
    // Rings within 2 degrees of edge-on: their line drawn over the marks.
    if (std::fabs(D(s.ringTiltFromEarth) / D(s.degToRad)) < kEdgeOnDegrees) {
      const double half = D(s.ringRadiusKm[4]) * D(s.pixelsPerKm);  // the rings' half width, pixels
      const double y = Px(D(s.screenMaxY) / 4);
      io.DrawLine(Px(s.viewCentreX - half), y, Px(half + s.viewCentreX), y, colour::kDarkGrey);
    }
    io.WaitFrame();
  }
  io.ClearScreen();
}

}  // namespace ringeye
