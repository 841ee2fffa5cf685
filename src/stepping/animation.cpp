// The animation: a step in minutes, applied frame after frame until a key.
#include <cmath>
#include <string>
#include <utility>

#include "stepping/step_redraw.h"
#include "views/whole_screen.h"

namespace ringeye {

void ClearCommandPanel(const ObservationState& s, Facility& io) {
  const double x1 = Px(11 * static_cast<double>(s.screenMaxX) / 16),
               y1 = Px(static_cast<double>(s.screenMaxY) / 2);
  const double x2 = s.screenMaxX - 1, y2 = s.screenMaxY - 1;
  io.DrawBox(x1, y1, x2, y2, 8);
  io.FloodFill(Px(x1 + 3), Px(y1 + 3), 8, 8);
  io.DrawBox(x1, y1, x2, y2, 15);
  io.FloodFill(Px(x1 + 3), Px(y1 + 3), 0, 15);
}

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
    s.minute += s.animationStepMinutes;
    RedrawAfterStep(s, io);
    s.animationFrameCount += 1;
    if (s.animationFrameCount > 100) {
      DrawWholeScreen(s, io);
      s.animationFrameCount = 0;
    }
    if (std::fabs(static_cast<double>(s.ringTiltFromEarth) / static_cast<double>(s.degToRad)) < 2) {
      const double half =
          static_cast<double>(s.ringRadiusKm[4]) * static_cast<double>(s.pixelsPerKm);
      const double y = Px(static_cast<double>(s.screenMaxY) / 4);
      io.DrawLine(Px(s.viewCentreX - half), y, Px(half + s.viewCentreX), y, 8);
    }
    io.WaitFrame();
  }
  io.ClearScreen();
}

}  // namespace ringeye
