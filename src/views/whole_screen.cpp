// The whole-screen drawing and its two pictures.
#include "views/whole_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ephemeris/constants.h"
#include "ephemeris/sky_geometry.h"
#include "ephemeris/sky_source.h"
#include "platform/palette.h"
#include "shell/moon_table.h"
#include "views/info_panel.h"
#include "views/layout.h"
#include "views/moon_projection.h"

namespace ringeye {

namespace {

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
  const double sc = D(s.pixelsPerKm);  // pixels per km
  const double inner = (D(s.ringRadiusKm[1]) + D(s.ringRadiusKm[2])) * sc / 2;
  const double outer = (D(s.ringRadiusKm[3]) + D(s.ringRadiusKm[4])) * sc / 2;
  for (const double seedX : {Px(cx - inner), Px(cx + inner), Px(cx - outer), Px(cx + outer)}) {
    io.FloodFill(seedX, cy, colour::kLightGrey, colour::kDarkGrey);
  }
}

// Iapetus, on an orbit of its own, turned against the rings; its orbit is
// drawn only while its mark is on the screen.
void DrawIapetus(ObservationState& s, Facility& io) {
  constexpr int k = kIapetus;
  const double lowest = Px(EarthViewLowest(s));
  const ScreenPoint p = MoonScreenPoint(s, kEarthView, k, MarkRounding::kWholeScreen);
  s.moonScreenX[kEarthView][k] = p.x;
  s.moonScreenY[kEarthView][k] = p.y;
  const double x8 = D(p.x), y8 = D(p.y);
  const bool onScreen = !(x8 > D(s.screenMaxX) || x8 < 0 || y8 > lowest || y8 < 0);
  if (!onScreen) return;
  const bool inSpace = SkyOf(s).PlacesMoonsInSpace();
  if (s.showOrbits != 0) {
    // Straight pieces every 2 degrees, kept above the view's lowest row.
    ScreenPoint from = OrbitScreenPoint(s, kEarthView, k, 0, MarkRounding::kWholeScreen);
    for (int t = 0; t <= 360; t += 2) {
      const ScreenPoint to =
          OrbitScreenPoint(s, kEarthView, k, Px(t * D(s.degToRad)), MarkRounding::kWholeScreen);
      if (D(from.y) < lowest && D(to.y) < lowest) {
        io.DrawLine(from.x, from.y, to.x, to.y, colour::kDarkGrey);
      }
      from = to;
    }
  }
  if (!inSpace) io.DrawCircle(x8, y8, s.moonDotRadius[k], s.moonColour[k]);
}

// The marks of moons placed in space, over the finished picture: a moon behind the
// globe's outline is hidden, and so is one wholly in Saturn's shadow; one in
// the shadow's edge is drawn dimmed.
void DrawMarksInSpace(const ObservationState& s, Facility& io) {
  const EarthArea area{s, D(s.saturnRadiusKm) * D(s.pixelsPerKm)};
  for (std::size_t k = 1; k <= Ix(s.satelliteCount); ++k) {
    const double x = D(s.moonScreenX[kEarthView][k]), y = D(s.moonScreenY[kEarthView][k]);
    if (y < EarthViewLowest(s) && !area.Hides(x, y, MoonInFront(s, static_cast<int>(k))) &&
        MarkShows(s, k)) {
      io.DrawCircle(x, y, s.moonDotRadius[k], MarkColour(s, k));
    }
  }
}

// The moons' shadows on the globe, to scale, in the darkest colour: where
// each falls on the side the Earth sees and the rings do not cover.
void DrawShadowsOnGlobe(ObservationState& s, Facility& io) {
  const double sc = D(s.pixelsPerKm);  // pixels per km
  const EarthArea area{s, D(s.saturnRadiusKm) * sc};
  s.shadowMarksDrawn = 0;
  for (std::size_t k = 1; k <= Ix(s.satelliteCount); ++k) {
    if (s.shadowOnGlobe[k] == 0) continue;
    const ScreenPoint p =
        OffsetScreenPoint(s, kEarthView, OffsetKm{s.shadowAlongRingsKm[k], s.shadowTowardPoleKm[k]},
                          MarkRounding::kWholeScreen);
    const double x = D(p.x), y = D(p.y);
    if (!area.Inside(x, y) || area.GlobeDistance(x, y) > area.globe) continue;
    const double radius = std::floor(s.shadowRadiusKm[k] * sc + 0.5);  // pixels
    io.DrawCircle(x, y, Px(radius), colour::kBlack);
    if (radius == 1) io.DrawCircle(x, y, 0, colour::kBlack);
    if (radius >= 2) io.FloodFill(x, y, colour::kBlack, colour::kBlack);
    s.shadowMarksDrawn += 1;
  }
}

}  // namespace

void DrawEyepieceField(const ObservationState& s, Facility& io) {
  const double kmPerArcsec = D(s.earthSaturnDistance) * kAuKm * kRadPerArcsec;
  const double pxPerArcsec = D(s.pixelsPerKm) * kmPerArcsec;  // across; down is / pixelAspect
  const double cx = D(s.viewCentreX), cy = D(s.viewCentreY);
  const double radius = D(s.fieldArcmin) * 30 * pxPerArcsec;  // pixels
  const EarthArea area{s, 0};
  // The circle in short pieces, each drawn when both its ends are inside.
  const int pieces = std::clamp(static_cast<int>(radius * 2), 64, 4096);
  double fromX = cx + radius, fromY = cy;
  for (int i = 1; i <= pieces; ++i) {
    const double a = 2 * D(s.pi) * i / pieces;
    const double toX = cx + radius * std::cos(a);
    const double toY = cy + radius * std::sin(a) / D(s.pixelAspect);
    if (area.Inside(fromX, fromY) && area.Inside(toX, toY)) {
      io.DrawLine(Px(fromX), Px(fromY), Px(toX), Px(toY), colour::kDarkGrey);
    }
    fromX = toX;
    fromY = toY;
  }
  // The scale bar: the longest round number of arcseconds that fits 120 pixels.
  static const double kBars[] = {1, 2, 5, 10, 20, 30, 60, 120, 300, 600, 1200, 1800, 3600};
  double bar = kBars[0];
  for (const double b : kBars) {
    if (b * pxPerArcsec <= 120) bar = b;
  }
  const double left = 24, y = EarthViewLowest(s) - 6, right = left + bar * pxPerArcsec;
  io.DrawLine(Px(left), Px(y), Px(right), Px(y), colour::kLightGrey);
  io.DrawLine(Px(left), Px(y - 3), Px(left), Px(y + 3), colour::kLightGrey);
  io.DrawLine(Px(right), Px(y - 3), Px(right), Px(y + 3), colour::kLightGrey);
  char label[16];
  if (bar >= 60) {
    std::snprintf(label, sizeof label, "%g'", bar / 60);
  } else {
    std::snprintf(label, sizeof label, "%g\"", bar);
  }
  io.SetTextPosition(14, 3);
  io.PrintText(label);
}

void DrawPolarView(ObservationState& s, Facility& io) {
  const double sc = D(s.pixelsPerKm);  // pixels per km
  const double cx = D(s.viewCentreX), cy = D(s.viewCentreY);
  const double R = D(s.saturnRadiusKm);  // Saturn's equatorial radius, km
  const double psi = D(s.phaseAngle);    // Sun-Saturn-Earth angle: the shadow's turn, rad
  const double xs = D(s.xSign);          // horizontal mirror, +1 or -1
  // The shadow's two sides leave the globe at p1 and p2 (the shadow drawn a
  // tenth wider than the globe) and run to the box's top, leaning with psi.
  const double p1x = Px(cx + 1.1 * R * sc * xs * std::cos(psi)),
               p1y = Px(cy + R * sc * std::sin(psi));
  const double p2x = Px(cx - 1.1 * R * sc * xs * std::cos(psi)),
               p2y = Px(cy - R * sc * std::sin(psi));
  const double lean = Px(D(s.screenMaxY) * xs * std::tan(psi) / 4);
  const double top = Px(D(s.screenMaxY) / 2);

  for (std::size_t i = 1; i <= 4; ++i) {
    io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[i]) * sc), colour::kDarkGrey);
  }
  FillRingBands(s, io, cx, cy);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[1]) * sc + 1), colour::kLightGrey);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[2]) * sc - 1), colour::kLightGrey);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[3]) * sc + 1), colour::kLightGrey);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[4]) * sc - 1), colour::kLightGrey);
  io.DrawCircle(cx, cy, Px(R * sc), colour::kLightGrey);
  io.FloodFill(cx, cy, colour::kLightGrey, colour::kLightGrey);
  DrawPolarBox(s, io);

  auto shadowLines = [&](float c) {
    io.DrawLine(p1x, p1y, p2x, p2y, c);
    io.DrawLine(Px(p1x + lean), top, p1x, p1y, c);
    io.DrawLine(Px(p2x + lean), top, p2x, p2y, c);
  };
  shadowLines(colour::kWhite);
  io.FloodFill(cx, Px(cy - 2), colour::kDarkGrey, colour::kWhite);
  io.FloodFill(cx, Px(cy - 2), colour::kBlack, colour::kWhite);
  shadowLines(colour::kBlack);

  for (std::size_t k = 1; k <= Ix(s.zoomLevel); ++k) {
    if (s.showOrbits == 1) io.DrawCircle(cx, cy, Px(D(s.orbitRadiusKm[k]) * sc), colour::kDarkGrey);
    const ScreenPoint p =
        MoonScreenPoint(s, kPolarView, static_cast<int>(k), MarkRounding::kWholeScreen);
    s.moonScreenX[kPolarView][k] = p.x;
    s.moonScreenY[kPolarView][k] = p.y;
    io.DrawCircle(p.x, p.y, s.moonDotRadius[k], s.moonColour[k]);
  }
}

RingsPicture DrawRingsAndGlobe(const ObservationState& s, Facility& io) {
  const double sc = D(s.pixelsPerKm);  // pixels per km
  const double cx = D(s.viewCentreX), cy = D(s.viewCentreY);
  const double R = D(s.saturnRadiusKm);     // Saturn's equatorial radius, km
  const double B = D(s.ringTiltFromEarth);  // tilt of the rings toward the Earth, rad
  const double ys = D(s.ySign);             // vertical mirror, +1 or -1
  const double pi = D(s.pi);

  // The rings' aspect, and the far half of the picture: the upper half when
  // the rings' near side lies below the centre.
  RingsPicture pic;
  pic.aspect = static_cast<float>(std::sin(ys * B) / D(s.pixelAspect));
  pic.start = 0;
  pic.end = pi;
  if (pic.aspect < 0) {
    pic.start = pi;
    pic.end = 0;
    pic.aspect = -pic.aspect;
  }
  pic.globeAspect = Px(kGlobeAspect / D(s.pixelAspect));
  const double a = D(pic.aspect);

  io.DrawCircle(cx, cy, Px(R * sc), colour::kLightGrey, Aspect(pic.globeAspect));
  io.FloodFill(cx, cy, colour::kLightGrey, colour::kLightGrey);
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[1]) * sc - 1), colour::kDarkGrey, Aspect(a));
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[2]) * sc + 1), colour::kDarkGrey, Aspect(a));
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[3]) * sc - 1), colour::kDarkGrey, Aspect(a));
  io.DrawCircle(cx, cy, Px(D(s.ringRadiusKm[4]) * sc + 1), colour::kDarkGrey, Aspect(a));
  FillRingBands(s, io, cx, cy);
  return pic;
}

void DrawGlobeFront(const ObservationState& s, Facility& io, const RingsPicture& pic) {
  const double sc = D(s.pixelsPerKm);  // pixels per km
  const double cx = D(s.viewCentreX), cy = D(s.viewCentreY);
  const double R = D(s.saturnRadiusKm);  // Saturn's equatorial radius, km
  // The side of the centre where the far half lies: up when ys * B > 0.
  const double farSide = Sgn(D(s.ySign) * D(s.ringTiltFromEarth));
  const double rim = Px(R * sc + 1);
  io.DrawCircle(cx, cy, rim, colour::kBlack, HalfEllipse(pic.start, pic.end, pic.globeAspect));
  io.DrawLine(Px(cx - R * sc - 1), cy, Px(cx + R * sc + 1), cy, colour::kBlack);
  const double seedY = Px(cy - R * sc * farSide / 2);
  io.FloodFill(cx, seedY, colour::kBlue, colour::kBlack);
  io.FloodFill(cx, seedY, colour::kLightGrey, colour::kBlack);
  io.DrawCircle(cx, cy, rim, colour::kDarkGrey, HalfEllipse(pic.start, pic.end, pic.globeAspect));
  io.DrawLine(Px(cx - R * sc - 1), cy, Px(cx + R * sc + 1), cy, colour::kLightGrey);
}

void DrawEarthView(ObservationState& s, Facility& io) {
  const double sc = D(s.pixelsPerKm);  // pixels per km
  const double cx = D(s.viewCentreX), cy = D(s.viewCentreY);
  // Marks on circular orbits go under the globe's far half; marks placed in
  // space are drawn last, hidden by their depth.
  const bool inSpace = SkyOf(s).PlacesMoonsInSpace();

  const RingsPicture pic = DrawRingsAndGlobe(s, io);
  const std::size_t last = Ix(s.satelliteCount);
  for (std::size_t k = 1; k < last; ++k) {
    const double r = D(s.orbitRadiusKm[k]);
    if (s.showOrbits == 1 && r * sc * D(pic.aspect) < D(s.screenMaxY) / 4) {
      io.DrawCircle(cx, cy, Px(r * sc), colour::kDarkGrey, Aspect(pic.aspect));
    }
    const ScreenPoint p =
        MoonScreenPoint(s, kEarthView, static_cast<int>(k), MarkRounding::kWholeScreen);
    s.moonScreenX[kEarthView][k] = p.x;
    s.moonScreenY[kEarthView][k] = p.y;
    if (!inSpace && D(p.y) < EarthViewLowest(s)) {
      io.DrawCircle(p.x, p.y, s.moonDotRadius[k], s.moonColour[k]);
    }
  }
  DrawIapetus(s, io);
  DrawGlobeFront(s, io, pic);
  if (inSpace) {
    DrawShadowsOnGlobe(s, io);
    DrawMarksInSpace(s, io);
  }
  if (s.fieldArcmin > 0) DrawEyepieceField(s, io);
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
  DrawEarthFrame(s, io);
  DrawPolarBox(s, io);
  DrawInfoPanel(s, io);
  DrawDirectionLabels(s, io);
}

}  // namespace ringeye
