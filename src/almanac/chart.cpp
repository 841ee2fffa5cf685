// The moon chart's shapes: the caption, the days, the band of the globe and
// rings, and one curve a moon.
#include "almanac/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "almanac/scene.h"
#include "platform/font.h"
#include "platform/palette.h"
#include "shell/moon_table.h"
#include "time/civil_time.h"
#include "time/offset_text.h"

namespace ringeye {

namespace {

// Room beyond the farthest excursion of the moons that set the scale.
constexpr double kScaleMargin = 1.06;
// The margin Iapetus goes on in at each edge, a part of the plot's width.
constexpr double kIapetusMargin = 0.05;
// Points kept a moon's orbit: enough that no corner shows.
constexpr double kPointsPerOrbit = 240;

const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// Where things go on the page, pixels.
struct Layout {
  double captionTop = 6;                                // three lines of caption
  double namesTop = captionTop + 3 * kGlyphHeight + 6;  // the moons' names and their leads
  double plotTop = namesTop + 4 * kGlyphHeight + 8;
  double plotBottom = 0;
  double plotLeft = 7 * kGlyphWidth + 8;  // after "Mar 31 "
  double plotRight = 0;
};

}  // namespace

int ChartColour(int k) {
  if (k == kMimas) return colour::kLightRed;
  if (k == kHyperion) return colour::kLightCyan;
  return PaintedMoonColour(k);
}

bool ChartDotted(int k) { return k == kHyperion; }

const std::array<Rgb, 16> kPrintPalette = {{
    {0xFF, 0xFF, 0xFF},  // black: the page
    {0xD9, 0xD9, 0xD9},  // blue: the hours not for observing, the day lines without a site
    {0x1B, 0x5E, 0x20},  // green: Dione
    {0x70, 0x70, 0x70},  // cyan: the day lines over the shading
    {0x9B, 0x1C, 0x1C},  // red
    {0x00, 0x00, 0x00},  // magenta: Titan
    {0x6D, 0x43, 0x10},  // brown: Enceladus
    {0x00, 0x00, 0x00},  // light grey: the text and the globe's edges
    {0xEB, 0xEB, 0xEB},  // dark grey: the rings
    {0x1F, 0x3A, 0x93},  // light blue: Rhea
    {0x1B, 0x5E, 0x20},  // light green
    {0x0B, 0x55, 0x63},  // light cyan: Hyperion
    {0x9B, 0x1C, 0x1C},  // light red: Mimas
    {0x5B, 0x2C, 0x83},  // light magenta
    {0x5B, 0x2C, 0x83},  // yellow: Tethys
    {0x00, 0x00, 0x00},  // white: Iapetus and the caption
}};

namespace {

// Each moon's line on a printed page, told apart without colour: pixels lit
// and dark along it (0, 0: solid) and its width.
struct PrintStyle {
  double on, off, width;
};
constexpr std::array<PrintStyle, 9> kPrintStyles = {{
    {0, 0, 2},
    {1.5, 3, 2},  // Mimas: dotted
    {4, 3, 2},    // Enceladus: short dashes
    {10, 4, 2},   // Tethys: long dashes
    {6, 2, 2},    // Dione: dashes close together
    {0, 0, 2},    // Rhea: solid
    {0, 0, 3},    // Titan: solid and heavier
    {2, 6, 2},    // Hyperion: sparse dots
    {16, 6, 2},   // Iapetus: longest dashes
}};

// A moon's curve as the chart draws it, hidden by the globe or not.
Polyline CurveStyle(const ChartOptions& o, int k, bool hidden) {
  Polyline line{{}, ChartColour(k), hidden, ChartDotted(k)};
  if (!o.print) return line;
  const PrintStyle& s = kPrintStyles[static_cast<std::size_t>(k)];
  line.dashed = line.dotted = false;
  line.patternOn = s.on;
  line.patternOff = s.off;
  line.width = hidden ? 1 : s.width;  // behind the globe: thinner
  return line;
}

}  // namespace

namespace {

// The month's days in the chart's zone: the span from 0h on the first day to
// 0h on the next month's, each day's 0h in UT, the days whose offset differs
// from the first day's, and the zone as the caption names it.
struct MonthDays {
  double t0 = 0, t1 = 0;  // Julian dates, UT
  int days = 0;
  std::vector<double> dayStarts;  // [0..days], Julian dates, UT
  std::vector<bool> otherOffset;  // [0..days)
  std::string zoneText;
};
MonthDays DaysOf(const ChartOptions& o) {
  MonthDays m;
  // The month from 0h on its first day to 0h on the next month's, in the zone.
  const int nextYear = o.month == 12 ? o.year + 1 : o.year;
  const int nextMonth = o.month == 12 ? 1 : o.month + 1;
  m.t0 = o.zone.UtOf(JulianDayOf({o.year, o.month, 1, 0, 0, 0}));
  m.t1 = o.zone.UtOf(JulianDayOf({nextYear, nextMonth, 1, 0, 0, 0}));
  // Each day's 0h in UT: a whole day apart in a fixed zone; in a named one, as
  // its rules say (a summer-time change makes a day of 23 or 25 hours).
  // Each day's offset, and in a named zone the days whose offset differs from
  // the first day's are marked "*".
  m.days = DaysInMonth(o.year, o.month);
  m.dayStarts.resize(static_cast<std::size_t>(m.days) + 1);
  m.otherOffset.assign(static_cast<std::size_t>(m.days), false);
  const int firstOffset = o.zone.MinutesAt(m.t0);
  int laterOffset = firstOffset;
  for (int d = 0; d <= m.days; ++d) {
    const auto i = static_cast<std::size_t>(d);
    if (o.zone.fixed() || d == 0) {
      m.dayStarts[i] = m.t0 + d;
    } else if (d == m.days) {
      m.dayStarts[i] = m.t1;
    } else {
      m.dayStarts[i] = o.zone.UtOf(JulianDayOf({o.year, o.month, 1 + d, 0, 0, 0}));
      const int offset = o.zone.MinutesAt(m.dayStarts[i]);
      m.otherOffset[i] = offset != firstOffset;
      if (m.otherOffset[i]) laterOffset = offset;
    }
  }
  m.zoneText = o.zone.name();
  if (!o.zone.fixed()) {
    m.zoneText += " (" + UtOffsetText(firstOffset) +
                  (laterOffset != firstOffset ? ", * " + UtOffsetText(laterOffset) : "") + ")";
  }
  return m;
}

// A line at each day's 0h, labelled with the day, and marks at 6h, 12h and
// 18h at both edges, the noon's longer.
void AddDayLines(Chart& c, const Layout& at, const MonthDays& month, const std::string& monthName,
                 int lineColour, const std::function<double(double)>& yOf) {
  for (int d = 0; d <= month.days; ++d) {
    const auto i = static_cast<std::size_t>(d);
    const double y = std::round(yOf(month.dayStarts[i]));
    c.boxes.push_back({at.plotLeft, y, at.plotRight - at.plotLeft, 1, lineColour});
    if (d == month.days) break;
    char text[16];
    std::snprintf(text, sizeof text, "%.3s %2d%s", monthName.c_str(), d + 1,
                  month.otherOffset[i] ? "*" : "");
    c.labels.push_back({4, y - kGlyphHeight / 2.0, text, colour::kLightGrey});
    for (const int hour : {6, 12, 18}) {
      const double mark = std::round(yOf(month.dayStarts[i] + hour / 24.0));
      const double length = hour == 12 ? 8 : 4;
      c.boxes.push_back({at.plotLeft, mark, length, 1, lineColour});
      c.boxes.push_back({at.plotRight - length, mark, length, 1, lineColour});
    }
  }
}

// The caption's three lines, the first brighter, and W and E at the corners.
void AddCaption(Chart& c, const ChartOptions& o, const Layout& at,
                const std::array<std::string, 3>& caption) {
  for (std::size_t i = 0; i < 3; ++i) {
    c.labels.push_back({o.width / 2.0, at.captionTop + static_cast<double>(i) * kGlyphHeight,
                        caption[i], i == 0 ? colour::kWhite : colour::kLightGrey, true});
  }
  c.labels.push_back({4, at.captionTop, o.mirror ? "E" : "W", colour::kWhite});
  c.labels.push_back(
      {o.width - 4.0 - kGlyphWidth, at.captionTop, o.mirror ? "W" : "E", colour::kWhite});
}

// At a site, the hours not for observing shaded (every ten minutes).
void AddShading(Chart& c, const ChartOptions& o, const Layout& at, double t0, double t1,
                const std::function<double(double)>& yOf) {
  if (o.site) {
    SiteSky sky(*o.site);
    const double step = 10.0 / 1440;
    auto shade = [&](double from, double until) {
      const double top = std::round(yOf(from)), bottom = std::round(yOf(until));
      c.boxes.push_back(
          {at.plotLeft, top, at.plotRight - at.plotLeft, bottom - top, colour::kBlue});
    };
    double runStart = 0;
    bool inRun = false;
    for (double t = t0; t < t1; t += step) {
      const double t2 = std::min(t + step, t1);
      const bool dark = !sky.Observable(t + (t2 - t) / 2, 0, o.twilight);
      if (dark && !inRun) runStart = t;
      if (!dark && inRun) shade(runStart, t);
      inRun = dark;
    }
    if (inRun) shade(runStart, t1);
  }
}

// Mimas and Enceladus, the quick ones, sampled every step; the others every
// other step.
constexpr unsigned kQuickMoons = (1u << 1) | (1u << 2);
long long StrideOf(int k) { return (kQuickMoons & (1u << k)) ? 1 : 2; }

// The moons at one sample: its time down the page, each moon's east offset
// (km, then pixels) and whether the globe hides it.
struct Sample {
  double y;                 // pixels, the sample's time down the page
  std::array<double, 9> x;  // km east, then pixels
  std::array<bool, 9> behind;
};

std::vector<Sample> SampleMoons(const ChartOptions& o, SceneMaker& maker, double t0, double t1,
                                long long steps, const std::function<double(double)>& yOf,
                                std::array<double, 9>& farthest) {
  // The moons every few minutes: Mimas and Enceladus, the quick ones, every
  // step, the others every other step (an even count of steps, so that the
  // last is everyone's).
  std::vector<Sample> samples(static_cast<std::size_t>(steps + 1));
  for (long long i = 0; i <= steps; ++i) {
    const double t = t0 + (t1 - t0) * static_cast<double>(i) / static_cast<double>(steps);
    const unsigned which = o.moons & kEveryMoon & (i % 2 ? kQuickMoons : kEveryMoon);
    Sample& sample = samples[static_cast<std::size_t>(i)];
    sample.y = yOf(t);
    if (!which) continue;
    const Scene s = maker.At(t, which);
    for (int k = 1; k <= 8; ++k) {
      if (!(which & (1u << k))) continue;
      const auto j = static_cast<std::size_t>(k);
      sample.x[j] = s.eastKm[j];
      farthest[j] = std::max(farthest[j], std::fabs(s.eastKm[j]));
      sample.behind[j] = SideSeenFromEarth(s, k) == Side::kBehind;
    }
  }
  return samples;
}

// The globe's and the rings' half widths east-west on the sky, km.
struct Extents {
  double globeHalf, ringsHalf;
};
Extents ExtentsAt(const Scene& middle) {
  const double tilt = EarthRingLatitude(middle), turn = middle.polePositionAngle;
  const double globeHalf = std::hypot(kEquatorialRadiusKm * std::cos(turn),
                                      OutlinePolarHalfAxisKm(std::sin(tilt)) * std::sin(turn));
  const double ringsHalf =
      std::hypot(kRingsOuterKm * std::cos(turn), kRingsOuterKm * std::sin(tilt) * std::sin(turn));
  return {globeHalf, ringsHalf};
}

// The rings' band and the globe's two edges, the whole plot high; xOf
// places an east offset (km), pxPerEastKm is the screen's x for a km east.
void AddGlobeAndRings(Chart& c, const Layout& at, const Extents& e,
                      const std::function<double(double)>& xOf, double pxPerEastKm) {
  const double eastward = pxPerEastKm < 0 ? -1 : 1, pxPerKm = std::fabs(pxPerEastKm);
  const double ringsLeft = xOf(-eastward * e.ringsHalf);
  c.boxes.push_back({ringsLeft, at.plotTop, 2 * e.ringsHalf * pxPerKm, at.plotBottom - at.plotTop,
                     colour::kDarkGrey});
  for (double side : {-1.0, 1.0}) {
    c.lines.push_back(
        {{{xOf(side * e.globeHalf), at.plotTop}, {xOf(side * e.globeHalf), at.plotBottom}},
         colour::kLightGrey});
  }
}

void AddCurves(Chart& c, const ChartOptions& o, const std::vector<Sample>& samples,
               long long steps) {
  // Each moon's curve, dashed while the globe hides it; fewer points kept for
  // the slower moons.
  for (int k = 1; k <= 8; ++k) {
    if (!(o.moons & (1u << k))) continue;
    const auto j = static_cast<std::size_t>(k);
    const long long stride = StrideOf(k);
    const long long keepEvery =
        stride * std::max<long long>(
                     1, static_cast<long long>(MoonOf(k).periodDays / kPointsPerOrbit /
                                               (kChartStepDays * static_cast<double>(stride))));
    Polyline run = CurveStyle(o, k, samples[0].behind[j]);
    for (long long i = 0; i <= steps; i += stride) {
      const Sample& sample = samples[static_cast<std::size_t>(i)];
      const Point p{sample.x[j], sample.y};
      if (sample.behind[j] != run.dashed) {  // the piece ends here; the next starts here
        run.points.push_back(p);
        c.lines.push_back(run);
        run = CurveStyle(o, k, sample.behind[j]);
        run.points.push_back(p);
      } else if (i % keepEvery == 0 || i == steps) {
        run.points.push_back(p);
      }
    }
    if (run.points.size() > 1) c.lines.push_back(run);
  }
}

void AddNames(Chart& c, const ChartOptions& o, const Layout& at,
              const std::vector<Sample>& samples) {
  // The names in one row above the curves, in the order the curves start,
  // spread apart where they would overlap; a line leads from each name to
  // where its curve starts.
  std::vector<int> order;
  for (int k = 1; k <= 8; ++k) {
    if (o.moons & (1u << k)) order.push_back(k);
  }
  std::sort(order.begin(), order.end(), [&](int p, int q) {
    return samples[0].x[static_cast<std::size_t>(p)] < samples[0].x[static_cast<std::size_t>(q)];
  });
  std::vector<double> width, left;  // by place in order, pixels
  double total = 0;
  for (int k : order) {
    width.push_back(static_cast<double>(std::strlen(MoonOf(k).name)) * kGlyphWidth);
    total += width.back();
  }
  const double gap = total + static_cast<double>(order.size()) * 6.0 <= o.width - 8.0 ? 6.0 : 1.0;
  for (std::size_t i = 0; i < order.size(); ++i) {  // left to right, pushing rightward
    const double want = samples[0].x[static_cast<std::size_t>(order[i])] - width[i] / 2;
    left.push_back(std::max(want, i ? left[i - 1] + width[i - 1] + gap : 4.0));
  }
  for (std::size_t i = order.size(); i-- > 0;) {  // right to left, pulling back inside
    const double limit = i + 1 < order.size() ? left[i + 1] - gap : o.width - 4.0;
    left[i] = std::min(left[i], limit - width[i]);
  }
  const double nameTop = at.namesTop;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int k = order[i];
    const auto j = static_cast<std::size_t>(k);
    const double x = samples[0].x[j], centreOfName = left[i] + width[i] / 2;
    c.labels.push_back({centreOfName, nameTop, MoonOf(k).name, ChartColour(k), true});
    c.lines.push_back(
        {{{centreOfName, nameTop + kGlyphHeight + 2}, {x, at.plotTop - 10}, {x, at.plotTop}},
         ChartColour(k)});
  }
}

}  // namespace

Chart MakeChart(const ChartOptions& o) {
  Chart c;
  c.width = o.width;
  c.height = o.height;
  c.print = o.print;
  Layout at;
  at.plotBottom = o.height - 12.0;
  at.plotRight = o.width - 2.0 * kGlyphWidth;
  const double centre = (at.plotLeft + at.plotRight) / 2;
  // East on the right, as the window shows it (south up in a telescope's
  // inverted view); mirrored, east on the left.
  const double eastward = o.mirror ? -1 : 1;  // the screen's x for one step east
  double pxPerKm = 0;                         // set by the moons' excursions, below
  auto xOf = [&](double eastKm) { return centre + eastward * eastKm * pxPerKm; };
  auto shown = [&](int k) { return (o.moons & (1u << k)) != 0; };

  const MonthDays month = DaysOf(o);
  const double t0 = month.t0, t1 = month.t1;
  const std::string& zoneText = month.zoneText;
  auto yOf = [&](double jd) {
    return at.plotTop + (jd - t0) / (t1 - t0) * (at.plotBottom - at.plotTop);
  };

  // At a site, the hours not for observing shaded, and the day lines and
  // marks in cyan over them.
  const int lineColour = o.site ? colour::kCyan : colour::kBlue;
  if (o.site) AddShading(c, o, at, t0, t1, yOf);

  // A line at each day's 0h, labelled with the day.
  const std::string monthName = kMonthNames[o.month - 1];
  AddDayLines(c, at, month, monthName, lineColour, yOf);

  // The moons every few minutes (an even count of steps, so that the last
  // is everyone's).
  SceneMaker maker(*o.sky);
  const long long steps = 2 * static_cast<long long>(std::ceil((t1 - t0) / kChartStepDays / 2));
  std::array<double, 9> farthest{};  // km, each moon's largest excursion in the month
  std::vector<Sample> samples = SampleMoons(o, maker, t0, t1, steps, yOf, farthest);

  // The scale: the farthest excursion of the moons shown, Iapetus left out
  // when another is shown (it then goes on in the margins, below, and the
  // caption says so); never narrower than the rings.
  const Extents extents = ExtentsAt(maker.At((t0 + t1) / 2, kNoMoon));
  const bool othersShown = (o.moons & kEveryMoon & ~(1u << kIapetus)) != 0;
  double halfKm = kRingsOuterKm * 1.2;
  for (int k = 1; k <= 8; ++k) {
    if (shown(k) && !(k == kIapetus && othersShown)) {
      halfKm = std::max(halfKm, farthest[static_cast<std::size_t>(k)] * kScaleMargin);
    }
  }
  // Iapetus, when it goes beyond the others, goes on in a narrow margin at
  // each edge at a scale of its own, beyond a grey line, rather than
  // leaving the chart.
  const double iapetusFarthest = farthest[static_cast<std::size_t>(kIapetus)];
  const bool iapetusBeyond = shown(kIapetus) && iapetusFarthest > halfKm;
  const double margin =
      iapetusBeyond ? std::round((at.plotRight - at.plotLeft) * kIapetusMargin) : 0;
  pxPerKm = (at.plotRight - at.plotLeft - 2 * margin) / 2 / halfKm;
  for (Sample& sample : samples) {
    for (int k = 1; k <= 8; ++k) {
      double& x = sample.x[static_cast<std::size_t>(k)];
      if (k == kIapetus && iapetusBeyond && std::fabs(x) > halfKm) {
        // Its farthest a line's width inside the edge.
        const double beyond =
            (std::fabs(x) - halfKm) / (iapetusFarthest - halfKm) * (margin - kLineWidth);
        x = centre + eastward * (x < 0 ? -1 : 1) * (halfKm * pxPerKm + beyond);
      } else {
        x = xOf(x);
      }
      x = std::clamp(x, at.plotLeft, at.plotRight);
    }
  }
  if (iapetusBeyond) {
    for (const double side : {-1.0, 1.0}) {
      const double x = centre + side * halfKm * pxPerKm;
      c.lines.push_back({{{x, at.plotTop}, {x, at.plotBottom}}, colour::kDarkGrey});
      c.lines.back().width = 1;
    }
  }

  // The caption: what, when, in which zone, which model, which way round.
  AddCaption(c, o, at,
             {"Saturn's moons in " + monthName + " " + std::to_string(o.year),
              "days from 0h " + zoneText + ", " + std::string(o.sky->Caption()),
              std::string(o.mirror ? kMirroredCaption : kInvertedCaption) +
                  (iapetusBeyond ? "; Iapetus beyond the grey lines at its own scale" : "")});

  // The rings' and the globe's east-west extent at mid-month, to scale.
  AddGlobeAndRings(
      c, at, extents, [&](double eastKm) { return xOf(eastKm); }, eastward * pxPerKm);

  AddCurves(c, o, samples, steps);
  AddNames(c, o, at, samples);
  return c;
}

}  // namespace ringeye
