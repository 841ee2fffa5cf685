// The monthly chart of the moons' east-west wanderings: time runs down the
// page, Saturn's globe and rings are a band in the middle, each moon a curve.
// Made as a list of shapes that the PNG and the SVG writers both draw.
// Pure: no screen, no clock, no files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "almanac/local_zone.h"
#include "almanac/site.h"
#include "ephemeris/sky_source.h"
#include "platform/palette.h"
#include "shell/observation_state.h"

namespace ringeye {

inline constexpr unsigned kDefaultChartMoons =
    (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 8);

struct ChartOptions {
  int year = 2000;      // the month, in the chart's zone: 1600..2500
  int month = 1;        // 1..12
  LocalZone zone;       // the days' zone: UT, a fixed offset, or a named zone
  int width = 960;      // pixels, 480..4000
  int height = 1200;    // pixels, 480..4000
  bool mirror = false;  // east on the left (the naked eye's and binoculars' way round)
  // The moons drawn, bit 1 << k for moon k (1..8): by default the five a small
  // telescope shows well (Tethys, Dione, Rhea, Titan, Iapetus).
  unsigned moons = kDefaultChartMoons;
  // The observer's site: the hours when Saturn is down or the sky too bright
  // (the Sun less than the twilight's depth down) are shaded.
  std::optional<Site> site;
  Twilight twilight = Twilight::kNautical;
  const SkySource* sky = &PreciseSky();  // the model of the sky
  // For printing: a white page, dark curves each with a line style of its
  // own, the site's shading light grey (kPrintPalette).
  bool print = false;
};

struct Point {
  double x, y;  // pixels from the top-left corner
};

// A line through points in a palette colour, drawn solid or dashed (a moon
// hidden by the globe), or dotted (the moon's own pattern where it shows).
struct Polyline {
  std::vector<Point> points;
  int colour = 0;  // palette colour 0..15
  bool dashed = false;
  bool dotted = false;
  // A pattern of its own, pixels lit and dark along the line (both 0: none,
  // dashed and dotted say), and the line's width, pixels.
  double patternOn = 0, patternOff = 0;
  double width = 2;
};

// A filled rectangle.
struct Box {
  double x, y, width, height;  // pixels
  int colour;                  // palette colour 0..15
};

// One line of text in the program's 8 x 16 cells; x is the left edge, or the
// middle when centred; y is the top.
struct Label {
  double x, y;
  std::string text;  // ASCII
  int colour;        // palette colour 0..15
  bool centred = false;
};

inline constexpr double kLineWidth = 2;             // pixels, every polyline
inline constexpr double kDashOn = 6, kDashOff = 4;  // pixels along a dashed line
inline constexpr double kDotOn = 2, kDotOff = 3;    // pixels along a dotted line
// The curves' sampling: Mimas and Enceladus every kChartStepDays, the others
// every other step.
inline constexpr double kChartStepDays = 5.0 / 1440;

// Shapes in drawing order: boxes, then lines, then labels; colour 0 behind
// all.
struct Chart {
  int width = 0, height = 0;  // pixels
  std::vector<Box> boxes;
  std::vector<Polyline> lines;
  std::vector<Label> labels;
  bool print = false;  // drawn in kPrintPalette, not the screen's colours
};

// The printed chart's colours by the same indices: the black page white, the
// shading (blue) and the rings (dark grey) light greys, the text and the
// globe black, each moon's colour a dark one (4.5:1 or more against the
// page, the shading and the rings).
extern const std::array<Rgb, 16> kPrintPalette;

// The caption's line for each way round.
inline constexpr const char* kInvertedCaption = "inverted view: south up, east right";
inline constexpr const char* kMirroredCaption = "upright view: north up, east left";

// The colour of moon k's curve and name, and whether its curve is dotted:
// the window's painted colours, but Mimas light red beside Enceladus's brown
// and Hyperion light cyan and dotted beside Titan's magenta.
int ChartColour(int k);
bool ChartDotted(int k);

Chart MakeChart(const ChartOptions& options);

}  // namespace ringeye
