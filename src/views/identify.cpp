// Identification of a moon.
#include "views/identify.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "ephemeris/sky_geometry.h"
#include "ephemeris/sky_source.h"
#include "platform/palette.h"
#include "views/layout.h"

namespace ringeye {

namespace {
// Each ring of a flash stays this long before it is erased.
constexpr int kRingPauseMs = 100;
// The notice blinks on for a second, then off for a fifth of one.
constexpr int kMessageOnMs = 1000;
constexpr int kMessageOffMs = 200;
// Half the side of the square saved around a mark while it flashes, pixels.
constexpr float kSavedHalf = 10;
}  // namespace

void IdentifySatellite(ObservationState& s, Facility& io) {
  // Both views' marks of the selected moon are read from the places stored when they were last
  // drawn.
  const std::size_t k = Ix(s.selectedSatellite);
  const float x = s.moonScreenX[kEarthView][k], y = s.moonScreenY[kEarthView][k];
  const float px = s.moonScreenX[kPolarView][k], py = s.moonScreenY[kPolarView][k];
  const float margin = static_cast<float>(kViewMargin);  // worked in single, as the marks are
  // The mark must clear the margin on the left, right and top, and lie above EarthViewLowest; all
  // tests are strict, so a mark exactly on a limit counts as outside.
  const bool inside =
      x - margin > 0 && x + margin < s.screenMaxX && D(y) < EarthViewLowest(s) && y > margin;
  if (!inside) {
    ShowOutsideWindow(s, io);
    return;
  }
  // The square is saved before any ring is drawn, so RestoreRect can put back the pixels that the
  // black erasing rings wipe out.
  io.screen().SaveRect(x - kSavedHalf, y - kSavedHalf, x + kSavedHalf, y + kSavedHalf,
                       s.markerSaveBuffer);
  // The polar view shows moons 1 to zoomLevel, the same test RefreshMoonMarks uses, so rings go
  // there only for those.
  const bool polar = static_cast<float>(k) <= s.zoomLevel;
  // The count lives in the record and is left at 4 afterwards. There are three flashes, each with
  // rings of radius 5 down to 2, each ring drawn, held 100 ms and then erased in black: about 1.2
  // s in all.
  for (s.identifyFlashCount = 1; s.identifyFlashCount <= 3; s.identifyFlashCount += 1) {
    for (int r = 5; r >= 2; --r) {
      io.DrawCircle(x, y, r, s.moonColour[k]);
      if (polar) io.DrawCircle(px, py, r, s.moonColour[k]);
      io.Pause(kRingPauseMs);
      io.DrawCircle(x, y, r, colour::kBlack);
      if (polar) io.DrawCircle(px, py, r, colour::kBlack);
    }
  }
  // Only the Earth-view square is restored; the polar mark, which its black rings may have cut, is
  // repainted by RefreshMoonMarks.
  io.screen().RestoreRect(x - kSavedHalf, y - kSavedHalf, s.markerSaveBuffer);
  RefreshMoonMarks(s, io);
}

void ShowOutsideWindow(ObservationState& s, Facility& io) {
  // Three blinks at 1000 ms on and 200 ms off, about 3.6 s; the 14 blanks cover exactly "OUTSIDE
  // WINDOW".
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
  // Earth-view marks are redrawn when they lie above EarthViewLowest, with no test against the
  // side margins.
  for (std::size_t k = 1; k <= Ix(s.zoomLevel); ++k) {
    io.DrawCircle(s.moonScreenX[kPolarView][k], s.moonScreenY[kPolarView][k], s.moonDotRadius[k],
                  s.moonColour[k]);
  }
  for (std::size_t k = 1; k <= Ix(s.satelliteCount); ++k) {
    if (D(s.moonScreenY[kEarthView][k]) < EarthViewLowest(s)) {
      io.DrawCircle(s.moonScreenX[kEarthView][k], s.moonScreenY[kEarthView][k], s.moonDotRadius[k],
                    s.moonColour[k]);
    }
  }
}

int MoonNearPoint(const ObservationState& s, double x, double y, double reach) {
  const EarthArea area{s, 0};
  int nearest = 0;
  // The search starts at the reach and compares with <=, so a mark exactly at the reach counts,
  // and on equal distances the later moon or view wins.
  double best = reach;
  // All eight moons are scanned whatever satelliteCount says; a moon counts only where its mark is
  // shown.
  for (int k = 1; k <= 8; ++k) {
    const auto i = Ix(k);
    for (std::size_t view = 1; view <= 2; ++view) {
      const double mx = D(s.moonScreenX[view][i]), my = D(s.moonScreenY[view][i]);
      const bool shown =
          view == kEarthView ? area.Inside(mx, my) : static_cast<float>(k) <= s.zoomLevel;
      const double distance = std::hypot(mx - x, my - y);
      if (shown && distance <= best) {
        best = distance;
        nearest = k;
      }
    }
  }
  return nearest;
}

int MoonNamedAt(const ObservationState& s, const Screen& screen, double x, double y) {
  if (!MainScreenShows(screen)) return 0;
  // With an infinite reach, the nearest shown mark always wins; 0 comes back only when no mark is
  // shown.
  return MoonNearPoint(s, x, y, std::numeric_limits<double>::infinity());
}

std::string DescribeMoon(const ObservationState& s, int k) {
  const auto i = Ix(k);
  const bool inSpace = SkyOf(s).PlacesMoonsInSpace();
  const OffsetKm o = MoonOffsetKm(s, kEarthView, k);
  char far[64];
  // The distance is the length of the offset over Saturn's radius; a sky offset of exactly 0 east
  // reads as "west".
  std::snprintf(far, sizeof far, "%.1f radii %s", std::hypot(o.u, o.w) / D(s.saturnRadiusKm),
                MoonSkyOffsetKm(s, k).east > 0 ? "east" : "west");
  std::string text = s.satelliteName[i] + ", " + far;
  if (inSpace) text += " (" + std::to_string(std::lround(s.moonSeparationArcsec[i])) + "\u2033)";
  // Shadow is ignored unless the moons are placed in space: 2 or more means wholly in shadow, 1 or
  // more partly; otherwise the moon is in front of or behind the globe.
  const float shadow = inSpace ? s.moonInShadow[i] : 0.0f;
  text += shadow >= 2         ? ", in Saturn's shadow"
          : shadow >= 1       ? ", partly in Saturn's shadow"
          : MoonInFront(s, k) ? ", in front of the globe"
                              : ", behind the globe";
  if (inSpace && s.shadowOnGlobe[i] != 0) text += ", casting its shadow on the globe";
  return text;
}

bool MainScreenShows(const Screen& screen) {
  constexpr int kKeyListRow = 17;
  return screen.mode() == Screen::Mode::kGraphics &&
         screen.TrimmedRowText(kKeyListRow).find("KEY  FUNCTION") != std::string::npos;
}

std::string IdentifyKeyAt(const ObservationState& s, const Screen& screen, double x, double y) {
  constexpr double kReach = 14;  // pixels: a fingertip on a phone's screen
  if (!MainScreenShows(screen)) return "";
  const int k = MoonNearPoint(s, x, y, kReach);
  // Moons 1 to 8 become the keys "1" to "8", the same keys the key list offers for identifying.
  return k == 0 ? "" : std::string(1, static_cast<char>('0' + k));
}

}  // namespace ringeye
