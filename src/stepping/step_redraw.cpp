// The step redraw: erase each moved mark, draw it at its new place.
#include "stepping/step_redraw.h"

#include <cmath>

#include "ephemeris/sky_geometry.h"
#include "platform/palette.h"
#include "time/calendar.h"
#include "views/info_panel.h"
#include "views/layout.h"
#include "views/moon_projection.h"
#include "views/whole_screen.h"

namespace ringeye {

namespace {

// Erases and draws one Earth-view mark after its new position is stored: the
// old mark is painted in the colour under it (the globe or the sky), the new
// one is drawn unless the globe hides it.
void MoveEarthMark(ObservationState& s, Facility& io, const EarthArea& area, std::size_t k) {
  const double oldX = D(s.previousMoonScreenX[kEarthView][k]),
               oldY = D(s.previousMoonScreenY[kEarthView][k]);
  const double newX = D(s.moonScreenX[kEarthView][k]), newY = D(s.moonScreenY[kEarthView][k]);
  if (area.Inside(oldX, oldY)) {
    s.eraseColour = static_cast<float>(
        area.GlobeDistance(oldX, oldY) < area.globe ? colour::kLightGrey : colour::kBlack);
    if (newX != oldX || newY != oldY) io.DrawCircle(oldX, oldY, s.moonDotRadius[k], s.eraseColour);
  }
  if (area.Inside(newX, newY) && !area.Hides(newX, newY, MoonInFront(s, static_cast<int>(k))) &&
      MarkShows(s, k)) {
    io.DrawCircle(newX, newY, s.moonDotRadius[k], MarkColour(s, k));
  }
}

// Stores moon k's new place in a view.
void Place(ObservationState& s, int view, std::size_t k) {
  const ScreenPoint p = MoonScreenPoint(s, view, static_cast<int>(k), MarkRounding::kStep);
  s.moonScreenX[Ix(view)][k] = p.x;
  s.moonScreenY[Ix(view)][k] = p.y;
}

}  // namespace

void RedrawAfterStep(ObservationState& s, Facility& io) {
  for (std::size_t view = 1; view <= 2; ++view) {
    for (std::size_t k = 1; k <= 8; ++k) {
      s.previousMoonScreenX[view][k] = s.moonScreenX[view][k];
      s.previousMoonScreenY[view][k] = s.moonScreenY[view][k];
    }
  }
  NormaliseCalendar(s);
  ComputeSkyGeometry(s);
  // A moon's shadow on the globe, drawn or to be drawn, is not a mark that
  // erases cleanly over the globe and the rings: the whole screen is drawn.
  bool shadows = s.shadowMarksDrawn > 0;
  for (std::size_t k = 1; k <= 8; ++k) shadows = shadows || s.shadowOnGlobe[k] != 0;
  if (shadows) {
    DrawWholeScreen(s, io);
    return;
  }
  SetViewScale(s);

  // The polar view: the old mark erased to black when it moved.
  for (std::size_t k = 1; k <= Ix(s.zoomLevel); ++k) {
    Place(s, kPolarView, k);
    if (s.moonScreenX[kPolarView][k] != s.previousMoonScreenX[kPolarView][k] ||
        s.moonScreenY[kPolarView][k] != s.previousMoonScreenY[kPolarView][k]) {
      io.DrawCircle(s.previousMoonScreenX[kPolarView][k], s.previousMoonScreenY[kPolarView][k],
                    s.moonDotRadius[k], colour::kBlack);
    }
    io.DrawCircle(s.moonScreenX[kPolarView][k], s.moonScreenY[kPolarView][k], s.moonDotRadius[k],
                  s.moonColour[k]);
  }

  s.viewCentreY = static_cast<float>(D(s.screenMaxY) / 4);
  const EarthArea area{s, D(s.saturnRadiusKm) * D(s.pixelsPerKm)};
  for (std::size_t k = 1; k <= Ix(s.satelliteCount); ++k) {
    Place(s, kEarthView, k);
    MoveEarthMark(s, io, area, k);
  }
  if (s.fieldArcmin > 0) DrawEyepieceField(s, io);  // over any mark erased across it

  PrintTimeLines(s, io);
}

void StepTime(ObservationState& s, Facility& io, float delta) {
  if (!StepStaysInRange(s, delta)) return;  // the years' limit: the step does nothing
  s.minute += delta;
  s.second = 0;
  s.timeOverridden = 1;
  NormaliseCalendar(s);
  ComputeSkyGeometry(s);
  RedrawAfterStep(s, io);
}

}  // namespace ringeye
