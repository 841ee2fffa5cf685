// The whole-screen drawing and its two pictures.
#include "views/whole_screen.h"

#include <cmath>

#include "views/info_panel.h"

namespace ringeye {

namespace {

double D(float v) { return static_cast<double>(v); }
double Sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

CircleOptions Aspect(double aspect) {
  CircleOptions o;
  o.hasAspect = true;
  o.aspect = aspect;
  return o;
}

CircleOptions HalfEllipse(double start, double end, double aspect) {
  CircleOptions o = Aspect(aspect);
  o.arc = true;
  o.start = start;
  o.end = end;
  return o;
}

// The four ring-band seeds: middle of the inner band left and right of the
// planet, then of the outer band.
void FillRingBands(const ObservationState& s, Facility& io, double cx, double cy) {
  const double sc = D(s.pixelsPerKm);
  const double inner = (D(s.ringRadiusKm[1]) + D(s.ringRadiusKm[2])) * sc / 2;
  const double outer = (D(s.ringRadiusKm[3]) + D(s.ringRadiusKm[4])) * sc / 2;
  io.FloodFill(Px(cx - inner), cy, 7, 8);
  io.FloodFill(Px(cx + inner), cy, 7, 8);
  io.FloodFill(Px(cx - outer), cy, 7, 8);
  io.FloodFill(Px(cx + outer), cy, 7, 8);
}

void DrawPolarBox(const ObservationState& s, Facility& io) {
  io.DrawBox(Px(5 * D(s.screenMaxX) / 16), Px(D(s.screenMaxY) / 2), Px(11 * D(s.screenMaxX) / 16),
             Px(D(s.screenMaxY) - 1), 15);
}

}  // namespace

void DrawPolarView(ObservationState& s, Facility& io) {
  const double sc = D(s.pixelsPerKm), cx = D(s.viewCentreX), cy = D(s.viewCentreY);
  const double R = D(s.saturnRadiusKm), psi = D(s.phaseAngle), xs = D(s.xSign);
  const double p1x = Px(cx + 1.1 * R * sc * xs * std::cos(psi)),
               p1y = Px(cy + R * sc * std::sin(psi));
  const double p2x = Px(cx - 1.1 * R * sc * xs * std::cos(psi)),
               p2y = Px(cy - R * sc * std::sin(psi));
  const double lean = Px(D(s.screenMaxY) * xs * std::tan(psi) / 4);
  const double top = Px(D(s.screenMaxY) / 2);

  for (std::size_t i = 1; i <= 4; ++i) io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[i]) * sc), 8);
  FillRingBands(s, io, cx, cy);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[1]) * sc + 1), 7);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[2]) * sc - 1), 7);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[3]) * sc + 1), 7);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[4]) * sc - 1), 7);
  io.DrawCircle(cx, cy, Px(R * sc), 7);
  io.FloodFill(cx, cy, 7, 7);
  DrawPolarBox(s, io);

  auto shadowLines = [&](float colour) {
    io.DrawLine(p1x, p1y, p2x, p2y, colour);
    io.DrawLine(Px(p1x + lean), top, p1x, p1y, colour);
    io.DrawLine(Px(p2x + lean), top, p2x, p2y, colour);
  };
  shadowLines(15);
  io.FloodFill(cx, Px(cy - 2), 8, 15);
  io.FloodFill(cx, Px(cy - 2), 0, 15);
  shadowLines(0);

  for (std::size_t k = 1; k <= Ix(s.zoomLevel); ++k) {
    const double r = D(s.orbitRadiusKm[k]), angle = D(s.satelliteAngle[k]);
    if (s.showOrbits == 1) io.DrawCircle(cx, cy, Px(r * sc), 8);
    s.moonScreenX[2][k] = static_cast<float>(cx - std::sin(angle * xs) * r * sc);
    s.moonScreenY[2][k] =
        static_cast<float>(std::floor(std::cos(angle) * r * sc / D(s.pixelAspect)) + cy);
    io.DrawCircle(s.moonScreenX[2][k], s.moonScreenY[2][k], s.moonDotRadius[k], s.moonColour[k]);
  }
}

void DrawEarthView(ObservationState& s, Facility& io) {
  const double sc = D(s.pixelsPerKm), cx = D(s.viewCentreX), cy = D(s.viewCentreY);
  const double R = D(s.saturnRadiusKm), B = D(s.ringTiltFromEarth), ys = D(s.ySign),
               xs = D(s.xSign);
  const double pi = D(s.pi);
  const double lowest = Px(D(s.screenMaxY) / 2 - 10);

  // The far half of the picture: the upper half when the rings' near side
  // lies below the centre.
  float a = static_cast<float>(std::sin(ys * B) / D(s.pixelAspect));
  double start = 0, end = pi;
  if (a < 0) {
    start = pi;
    end = 0;
    a = -a;
  }
  const double globeAspect = Px(0.9 / D(s.pixelAspect));

  io.DrawCircle(cx, cy, Px(R * sc), 7, Aspect(globeAspect));
  io.FloodFill(cx, cy, 7, 7);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[1]) * sc - 1), 8, Aspect(a));
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[2]) * sc + 1), 8, Aspect(a));
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[3]) * sc - 1), 8, Aspect(a));
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[4]) * sc + 1), 8, Aspect(a));
  FillRingBands(s, io, cx, cy);

  const std::size_t last = Ix(s.satelliteCount);
  for (std::size_t k = 1; k < last; ++k) {
    const double r = D(s.orbitRadiusKm[k]), angle = D(s.satelliteAngle[k]);
    if (s.showOrbits == 1 && r * sc * D(a) < D(s.screenMaxY) / 4) {
      io.DrawCircle(cx, cy, Px(r * sc), 8, Aspect(a));
    }
    s.moonScreenX[1][k] = static_cast<float>(cx - std::sin(angle * xs) * r * sc);
    s.moonScreenY[1][k] = static_cast<float>(
        std::floor(std::cos(angle) * r * std::sin(ys * B) * sc / D(s.pixelAspect)) + cy);
    if (D(s.moonScreenY[1][k]) < lowest) {
      io.DrawCircle(s.moonScreenX[1][k], s.moonScreenY[1][k], s.moonDotRadius[k], s.moonColour[k]);
    }
  }

  // Iapetus, on an orbit of its own, turned against the rings.
  {
    const double r8 = D(s.orbitRadiusKm[8]), rho = D(s.iapetusOrbitRotation);
    const double tilt = D(s.iapetusOrbitTilt);
    auto point = [&](double theta, double& x, double& y) {
      const double u = -std::sin(theta) * r8 * sc;
      const double w = std::floor(std::cos(theta) * r8 * std::sin(tilt) * sc / D(s.pixelAspect));
      x = Px((std::cos(rho) * u + std::sin(rho) * w) * xs + cx);
      y = Px((-u * std::sin(rho) + std::cos(rho) * w) * ys + cy);
    };
    double x8, y8;
    point(D(s.satelliteAngle[8]), x8, y8);
    s.moonScreenX[1][8] = static_cast<float>(x8);
    s.moonScreenY[1][8] = static_cast<float>(y8);
    const bool onScreen = !(x8 > D(s.screenMaxX) || x8 < 0 || y8 > lowest || y8 < 0);
    if (onScreen) {
      if (s.showOrbits != 0) {
        double px, py;
        point(0, px, py);
        for (int t = 0; t <= 360; t += 2) {
          double qx, qy;
          point(Px(t * D(s.degToRad)), qx, qy);
          if (py < lowest && qy < lowest) io.DrawLine(px, py, qx, qy, 8);
          px = qx;
          py = qy;
        }
      }
      io.DrawCircle(x8, y8, s.moonDotRadius[8], s.moonColour[8]);
    }
  }

  // The globe in front of the far half of the rings.
  const double rim = Px(R * sc + 1);
  io.DrawCircle(cx, cy, rim, 0, HalfEllipse(start, end, globeAspect));
  io.DrawLine(Px(cx - R * sc - 1), cy, Px(cx + R * sc + 1), cy, 0);
  const double seedY = Px(cy - R * sc * Sgn(ys * B) / 2);
  io.FloodFill(cx, seedY, 1, 0);
  io.FloodFill(cx, seedY, 7, 0);
  io.DrawCircle(cx, cy, rim, 8, HalfEllipse(start, end, globeAspect));
  io.DrawLine(Px(cx - R * sc - 1), cy, Px(cx + R * sc + 1), cy, 7);
}

void DrawDirectionLabels(const ObservationState& s, Facility& io) {
  const int ySign = s.ySign < 0 ? -1 : 1;
  io.SetTextPosition(1, 38);
  io.PrintText(s.poleLabel[ySign]);
  const char* left = s.xSign == 1 ? "WEST" : "EAST";
  const char* right = s.xSign == 1 ? "EAST" : "WEST";
  for (int i = 0; i < 4; ++i) {
    io.SetTextPosition(static_cast<float>(6 + i), 1);
    io.PrintText(std::string(1, left[i]));
    io.SetTextPosition(static_cast<float>(6 + i), 80);
    io.PrintText(std::string(1, right[i]));
  }
  io.SetTextPosition(15, 38);
  io.PrintText(s.poleLabel[-ySign]);
}

void SetViewScale(ObservationState& s) {
  s.pixelsPerKm =
      static_cast<float>(3 * D(s.screenMaxX) / (D(s.orbitRadiusKm[Ix(s.zoomLevel)]) * 17));
  s.viewCentreX = std::floor(s.screenMaxX / 2);
  s.viewCentreY = static_cast<float>(3 * D(s.screenMaxY) / 4);
}

void DrawWholeScreen(ObservationState& s, Facility& io) {
  io.ClearScreen();
  SetViewScale(s);
  DrawPolarView(s, io);
  s.viewCentreY = static_cast<float>(D(s.screenMaxY) / 4);
  DrawEarthView(s, io);
  io.DrawBox(3, 6, Px(D(s.screenMaxX) - 4), Px(D(s.screenMaxY) / 2 - 8), 15);
  DrawPolarBox(s, io);
  DrawInfoPanel(s, io);
  DrawDirectionLabels(s, io);
}

}  // namespace ringeye
