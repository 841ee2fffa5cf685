// The step redraw: erase each moved mark, draw it at its new place.
#include "stepping/step_redraw.h"

#include <cmath>

#include "ephemeris/sky_geometry.h"
#include "time/calendar.h"
#include "views/info_panel.h"
#include "views/whole_screen.h"

namespace ringeye {

namespace {

double D(float v) { return static_cast<double>(v); }

struct EarthArea {
  const ObservationState& s;
  double globe;  // globe radius, pixels

  bool Inside(double x, double y) const {
    return x > 10 && x < D(s.screenMaxX) - 10 && y > 10 && y < D(s.screenMaxY) / 2 - 10;
  }
  double GlobeDistance(double x, double y) const {
    const double dx = x - D(s.viewCentreX), dy = (y - D(s.viewCentreY)) / 0.9;
    return std::sqrt(dx * dx + dy * dy);
  }
};

// Erases and draws one Earth-view mark after its new position is stored.
void MoveEarthMark(ObservationState& s, Facility& io, const EarthArea& area, std::size_t k) {
  const double oldX = D(s.previousMoonScreenX[1][k]), oldY = D(s.previousMoonScreenY[1][k]);
  const double newX = D(s.moonScreenX[1][k]), newY = D(s.moonScreenY[1][k]);
  if (area.Inside(oldX, oldY)) {
    s.eraseColour = area.GlobeDistance(oldX, oldY) < area.globe ? 7.0f : 0.0f;
    if (newX != oldX || newY != oldY) io.DrawCircle(oldX, oldY, s.moonDotRadius[k], s.eraseColour);
  }
  if (area.Inside(newX, newY) &&
      (area.GlobeDistance(newX, newY) > area.globe || std::cos(D(s.satelliteAngle[k])) > 0)) {
    io.DrawCircle(newX, newY, s.moonDotRadius[k], s.moonColour[k]);
  }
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

  SetViewScale(s);
  const double sc = D(s.pixelsPerKm), xs = D(s.xSign), ys = D(s.ySign);

  for (std::size_t k = 1; k <= Ix(s.zoomLevel); ++k) {
    const double r = D(s.orbitRadiusKm[k]), angle = D(s.satelliteAngle[k]);
    s.moonScreenX[2][k] =
        static_cast<float>(D(s.viewCentreX) - std::floor(std::sin(angle * xs) * r * sc));
    s.moonScreenY[2][k] = static_cast<float>(
        std::floor(std::cos(angle) * r * sc / D(s.pixelAspect)) + D(s.viewCentreY));
    if (s.moonScreenX[2][k] != s.previousMoonScreenX[2][k] ||
        s.moonScreenY[2][k] != s.previousMoonScreenY[2][k]) {
      io.DrawCircle(s.previousMoonScreenX[2][k], s.previousMoonScreenY[2][k], s.moonDotRadius[k],
                    0);
    }
    io.DrawCircle(s.moonScreenX[2][k], s.moonScreenY[2][k], s.moonDotRadius[k], s.moonColour[k]);
  }

  s.viewCentreY = static_cast<float>(D(s.screenMaxY) / 4);
  const EarthArea area{s, D(s.saturnRadiusKm) * sc};
  const double tilt = std::sin(ys * D(s.ringTiltFromEarth));
  for (std::size_t k = 1; k < Ix(s.satelliteCount); ++k) {
    const double r = D(s.orbitRadiusKm[k]), angle = D(s.satelliteAngle[k]);
    s.moonScreenX[1][k] =
        static_cast<float>(D(s.viewCentreX) - std::floor(std::sin(angle * xs) * r * sc));
    s.moonScreenY[1][k] = static_cast<float>(
        std::floor(std::cos(angle) * r * tilt * sc / D(s.pixelAspect)) + D(s.viewCentreY));
    MoveEarthMark(s, io, area, k);
  }

  const double r8 = D(s.orbitRadiusKm[8]), angle8 = D(s.satelliteAngle[8]);
  const double rho = D(s.iapetusOrbitRotation);
  const double u = std::sin(angle8) * r8 * sc * (-1);
  const double w =
      std::floor(std::cos(angle8) * r8 * std::sin(D(s.iapetusOrbitTilt)) * sc / D(s.pixelAspect));
  s.moonScreenX[1][8] = static_cast<float>(
      std::floor((std::cos(rho) * u + std::sin(rho) * w) * xs + D(s.viewCentreX)));
  s.moonScreenY[1][8] = static_cast<float>(
      std::floor((-u * std::sin(rho) + std::cos(rho) * w) * ys + D(s.viewCentreY)));
  MoveEarthMark(s, io, area, 8);

  PrintTimeLines(s, io);
}

void StepTime(ObservationState& s, Facility& io, float delta) {
  s.minute += delta;
  s.second = 0;
  s.timeOverridden = 1;
  NormaliseCalendar(s);
  ComputeSkyGeometry(s);
  RedrawAfterStep(s, io);
}

}  // namespace ringeye
