// Identification of a moon.
#include "views/identify.h"

namespace ringeye {

namespace {
constexpr int kRingPauseMs = 100;
constexpr int kMessageOnMs = 1000;
constexpr int kMessageOffMs = 200;
}  // namespace

void IdentifySatellite(ObservationState& s, Facility& io) {
  const std::size_t k = Ix(s.selectedSatellite);
  const float x = s.moonScreenX[1][k], y = s.moonScreenY[1][k];
  const float px = s.moonScreenX[2][k], py = s.moonScreenY[2][k];
  const bool inside = x - 10 > 0 && x + 10 < s.screenMaxX && y < s.screenMaxY / 2 - 10 && y > 10;
  if (!inside) {
    ShowOutsideWindow(s, io);
    return;
  }
  io.screen().SaveRect(x - 10, y - 10, x + 10, y + 10, s.markerSaveBuffer);
  const bool polar = static_cast<float>(k) <= s.zoomLevel;
  for (s.identifyFlashCount = 1; s.identifyFlashCount <= 3; s.identifyFlashCount += 1) {
    for (int r = 5; r >= 2; --r) {
      io.DrawCircle(x, y, r, s.moonColour[k]);
      if (polar) io.DrawCircle(px, py, r, s.moonColour[k]);
      io.Pause(kRingPauseMs);
      io.DrawCircle(x, y, r, 0);
      if (polar) io.DrawCircle(px, py, r, 0);
    }
  }
  io.screen().RestoreRect(x - 10, y - 10, s.markerSaveBuffer);
  RefreshMoonMarks(s, io);
}

void ShowOutsideWindow(ObservationState& s, Facility& io) {
  for (int blink = 0; blink < 3; ++blink) {
    io.SetTextPosition(2, 3);
    io.PrintText("OUTSIDE WINDOW", true);
    io.Pause(kMessageOnMs);
    io.SetTextPosition(2, 3);
    io.PrintText(std::string(14, ' '), true);
    io.Pause(kMessageOffMs);
  }
  RefreshMoonMarks(s, io);
}

void RefreshMoonMarks(const ObservationState& s, Facility& io) {
  for (std::size_t k = 1; k <= Ix(s.zoomLevel); ++k) {
    io.DrawCircle(s.moonScreenX[2][k], s.moonScreenY[2][k], s.moonDotRadius[k], s.moonColour[k]);
  }
  for (std::size_t k = 1; k <= Ix(s.satelliteCount); ++k) {
    if (s.moonScreenY[1][k] < s.screenMaxY / 2 - 10) {
      io.DrawCircle(s.moonScreenX[1][k], s.moonScreenY[1][k], s.moonDotRadius[k], s.moonColour[k]);
    }
  }
}

}  // namespace ringeye
