// The moon chart: its PNG and its SVG (drawn back to pixels by rsvg-convert)
// against pictures a person has looked at (UPDATE_GOLDENS=1 writes them
// anew), the two against each other, and what the shapes must say: the
// caption, smooth curves, dashes exactly where the globe hides a moon.
#include "almanac/chart.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "almanac/chart_picture.h"
#include "almanac/events.h"
#include "platform/palette.h"
#include "shell/moon_table.h"
#include "support/configs.h"
#include "support/goldens.h"
#include "support/headless_run.h"
#include "support/run_command.h"
#include "support/temp_folder.h"
#include "time/civil_time.h"

namespace ringeye {
namespace {

using testing::GoldenPath;
using testing::UpdatingGoldens;

// A PNG of any kind as 8-bit RGB.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<png_byte> rgb;
};
RgbImage ReadRgb(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  RgbImage out;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  png_color black{0, 0, 0};
  if (!png_image_finish_read(&image, &black, out.rgb.data(), 0, nullptr)) return {};
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

// The share of pixels whose colours differ by more than a little.
double Differing(const RgbImage& a, const RgbImage& b) {
  if (a.width != b.width || a.height != b.height || a.rgb.empty()) return 1;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
    int worst = 0;
    for (std::size_t c = 0; c < 3; ++c)
      worst = std::max(worst, std::abs(a.rgb[i + c] - b.rgb[i + c]));
    differing += worst > 48;
  }
  return static_cast<double>(differing) / static_cast<double>(a.rgb.size() / 3);
}

RgbImage AsRgb(const IndexedImage& image) {
  RgbImage out{image.width, image.height, {}};
  for (std::uint8_t p : image.pixels) {
    const Rgb c = kPalette[p];
    out.rgb.insert(out.rgb.end(), {c.r, c.g, c.b});
  }
  return out;
}

// The SVG drawn by rsvg-convert into a PNG file at out.
void Render(const std::string& svg, const std::string& out) {
  const testing::TempFolder folder("chart");
  folder.Write("chart.svg", svg);
  const std::string in = folder.Path("chart.svg").string();
  const auto r = testing::RunCommand("rsvg-convert -b black -o '" + out + "' '" + in + "'");
  EXPECT_EQ(r.status, 0) << r.out;
}

// The SVG drawn into pixels.
RgbImage Rendered(const std::string& svg) {
  const testing::TempFolder folder("chart-picture");
  const std::string out = folder.Path("chart.png").string();
  Render(svg, out);
  return ReadRgb(out);
}

ChartOptions September2025() {
  ChartOptions o;
  o.year = 2025;
  o.month = 9;
  return o;
}

TEST(Chart, PngAndSvgMatchTheirGoldens) {
  const Chart chart = MakeChart(September2025());
  const IndexedImage pixels = ChartPixels(chart);
  const std::string svg = ChartSvg(chart);
  if (UpdatingGoldens()) {
    WritePng(pixels, GoldenPath("chart-2025-09.png"));
    Render(svg, GoldenPath("chart-2025-09-svg.png"));
    return;
  }
  const RgbImage drawn = Rendered(svg);
  // The PNG index for index.
  const IndexedImage golden = ReadPng(GoldenPath("chart-2025-09.png"));
  ASSERT_EQ(golden.width, pixels.width);
  ASSERT_EQ(golden.height, pixels.height);
  EXPECT_TRUE(golden.pixels == pixels.pixels);
  // The SVG as drawn, allowing the renderer's smoothing of edges.
  EXPECT_LT(Differing(drawn, ReadRgb(GoldenPath("chart-2025-09-svg.png"))), 0.002);
  // The two show the same chart: apart from the edges of lines and letters
  // (drawn smooth in one, hard in the other) the same pixels.
  EXPECT_LT(Differing(drawn, AsRgb(pixels)), 0.03);
}

TEST(Chart, CaptionNamesMonthZoneModelAndOrientation) {
  struct Case {
    int zone;
    bool mirror;
    const SkySource* model;
    std::vector<std::string> says;
  } cases[] = {
      {0,
       false,
       &PreciseSky(),
       {"Saturn's moons in September 2025", "days from 0h UT, precise model (TASS 1.7)",
        kInvertedCaption}},
      {-5, true, &ClassicSky(), {"days from 0h UT-5, classic model", kMirroredCaption}},
      {14, false, &PreciseSky(), {"days from 0h UT+14"}},
  };
  for (const Case& c : cases) {
    ChartOptions o = September2025();
    o.zone = *LocalZone::Read(std::to_string(c.zone));
    o.mirror = c.mirror;
    o.sky = c.model;
    const Chart chart = MakeChart(o);
    for (const std::string& text : c.says) {
      bool found = false;
      for (const Label& l : chart.labels) found = found || l.text.find(text) != std::string::npos;
      EXPECT_TRUE(found) << text;
    }
    int names = 0;
    for (const Label& l : chart.labels) {
      names += l.text == "Mimas" || l.text == "Titan" || l.text == "Iapetus" ||
               l.text == "Enceladus" || l.text == "Tethys" || l.text == "Dione" ||
               l.text == "Rhea" || l.text == "Hyperion";
    }
    EXPECT_EQ(names, 5);  // Tethys, Dione, Rhea, Titan, Iapetus
  }
}

// The pieces of one moon's curve, in the moon's colour and below the names.
std::vector<const Polyline*> Curve(const Chart& chart, int colour, double plotTop) {
  std::vector<const Polyline*> pieces;
  for (const Polyline& l : chart.lines) {
    if (l.colour == colour && l.points.front().y >= plotTop - 0.5 && l.points.size() >= 2 &&
        l.points.back().y > l.points.front().y) {
      pieces.push_back(&l);
    }
  }
  return pieces;
}

TEST(Chart, MimasHasNoCornersAndMirroringFlipsEastAndWest) {
  ChartOptions o = September2025();
  o.moons = 0x1FE;  // every moon
  const Chart chart = MakeChart(o);
  const double plotTop = chart.boxes.back().y;  // the band starts where the curves do
  const auto mimas = Curve(chart, ChartColour(1), plotTop);
  ASSERT_FALSE(mimas.empty());
  double worst = 0;  // the sharpest turn between two segments, degrees
  for (const Polyline* piece : mimas) {
    const auto& p = piece->points;
    for (std::size_t i = 2; i < p.size(); ++i) {
      const double a = std::atan2(p[i - 1].y - p[i - 2].y, p[i - 1].x - p[i - 2].x);
      const double b = std::atan2(p[i].y - p[i - 1].y, p[i].x - p[i - 1].x);
      double turn = std::fabs(b - a) * 180 / 3.141592653589793;
      if (turn > 180) turn = 360 - turn;
      worst = std::max(worst, turn);
    }
  }
  EXPECT_LT(worst, 20);

  o.mirror = true;
  const Chart mirrored = MakeChart(o);
  const double centre = (chart.boxes.back().x * 2 + chart.boxes.back().width) / 2;
  const auto titan = Curve(chart, ChartColour(kTitan), plotTop);
  const auto titanMirrored = Curve(mirrored, ChartColour(kTitan), plotTop);
  ASSERT_FALSE(titan.empty());
  ASSERT_FALSE(titanMirrored.empty());
  EXPECT_NEAR(titan.front()->points.front().x - centre,
              centre - titanMirrored.front()->points.front().x, 1e-6);
}

// The chart's default way round is the window's: the window's default view
// says WEST on its left and EAST on its right, and at any instant each moon
// well off Saturn's centre stands on the same side in both.
TEST(Chart, MoonsStandWhereTheWindowShowsThem) {
  const Chart chart = MakeChart(September2025());
  const double t0 = JulianDayOf({2025, 9, 1, 0, 0, 0}), t1 = JulianDayOf({2025, 10, 1, 0, 0, 0});
  const Box& band = chart.boxes.back();
  const double plotTop = band.y, plotBottom = band.y + band.height;
  const double centre = band.x + band.width / 2;
  std::string corners;
  for (const Label& l : chart.labels) {
    if (l.text == "W" || l.text == "E")
      corners += l.x < centre ? "left " + l.text : " right " + l.text;
  }
  EXPECT_EQ(corners, "left W right E");
  int compared = 0;
  for (const char* clock : {"2025-09-03 21:30:00", "2025-09-12 06:00:00", "2025-09-20 00:00:00",
                            "2025-09-27 13:10:00"}) {
    SCOPED_TRACE(clock);
    testing::HeadlessRun run(clock);
    run.Moons(PreciseSky()).Config(testing::Config0()).Keys("\\r");
    run.Look([&](const Screen& screen, const ObservationState& st) {
      std::string left, right;
      for (int row = 6; row <= 9; ++row) {
        left += testing::Cells(screen, row, 1, 1);
        right += testing::Cells(screen, row, 80, 1);
      }
      EXPECT_EQ(left + " " + right, "WEST EAST");
      const double y = plotTop + (st.julianDate - t0) / (t1 - t0) * (plotBottom - plotTop);
      for (int k = 1; k <= 8; ++k) {
        if (!(kDefaultChartMoons & (1u << k))) continue;
        const auto i = static_cast<std::size_t>(k);
        const double window = st.moonScreenX[1][i] - st.viewCentreX;  // pixels, + right
        if (std::fabs(window) < 8) continue;
        double best = 1e9, x = centre;
        for (const Polyline* piece : Curve(chart, ChartColour(k), plotTop)) {
          for (const Point& p : piece->points) {
            if (std::fabs(p.y - y) < best) best = std::fabs(p.y - y), x = p.x;
          }
        }
        if (std::fabs(x - centre) < 4) continue;
        EXPECT_EQ(window > 0, x > centre) << MoonOf(k).name;
        ++compared;
      }
    });
    EXPECT_EQ(run.Go(), 0);
  }
  EXPECT_GE(compared, 12);
}

// Readable at a glance: the scale follows the moons shown (Iapetus, shown
// with others, goes on in a margin at each edge at its own scale, and the
// caption says so), every moon has a
// colour of its own (Hyperion dotted as well), and each day has marks at 6h,
// 12h and 18h.
TEST(Chart, TheScaleFollowsTheMoonsShown) {
  auto reach = [](const Chart& chart, int k) {  // the curve's widest swing / the half width
    const Box& band = chart.boxes.back();
    const double centre = band.x + band.width / 2, half = centre - (7 * 8 + 8);
    double widest = 0;
    for (const Polyline* piece : Curve(chart, ChartColour(k), band.y)) {
      for (const Point& p : piece->points) widest = std::max(widest, std::fabs(p.x - centre));
    }
    return widest / half;
  };
  auto says = [](const Chart& chart, const std::string& text) {
    for (const Label& l : chart.labels) {
      if (l.text.find(text) != std::string::npos) return true;
    }
    return false;
  };
  ChartOptions o = September2025();
  const Chart five = MakeChart(o);
  EXPECT_GT(reach(five, kTitan), 0.84);    // the margins take a tenth of the width
  EXPECT_GT(reach(five, kIapetus), 0.99);  // to a line inside the edge, at its own scale
  EXPECT_TRUE(says(five, "Iapetus beyond the grey lines at its own scale"));
  o.moons = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4);  // Mimas to Dione
  const Chart inner = MakeChart(o);
  EXPECT_GT(reach(inner, 4), 0.9);
  EXPECT_GT(reach(inner, 4), 3 * reach(five, 4) - 0.05);  // Dione gets three times the room
  EXPECT_FALSE(says(inner, "Iapetus"));
  std::set<int> colours;
  for (int k = 1; k <= 8; ++k) colours.insert(ChartColour(k));
  EXPECT_EQ(colours.size(), 8u);
  EXPECT_TRUE(ChartDotted(7));
  int noons = 0, quarters = 0;
  for (const Box& b : five.boxes) {
    noons += b.height == 1 && b.width == 8;
    quarters += b.height == 1 && b.width == 4;
  }
  EXPECT_EQ(noons, 2 * 30);
  EXPECT_EQ(quarters, 4 * 30);
}

// The contrast of two colours as the web's accessibility rules reckon it:
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances.
double Contrast(const Rgb& a, const Rgb& b) {
  auto luminance = [](const Rgb& c) {
    auto linear = [](std::uint8_t v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// For printing: a page at least 80 % white; every curve, name and label
// 4.5:1 or more against the page, the shading and the rings; each moon's
// line a style of its own; the SVG the same chart.
TEST(Chart, APrintedChart) {
  ChartOptions o;
  o.year = 2026;
  o.month = 12;
  o.print = true;
  o.moons = kEveryMoon;
  {
    const IndexedImage plain = ChartPixels(MakeChart(o));
    ASSERT_EQ(plain.palette.size(), 16u);
    std::size_t white = 0;
    for (std::uint8_t p : plain.pixels) {
      const Rgb c = plain.palette[p];
      white += c.r == 255 && c.g == 255 && c.b == 255;
    }
    EXPECT_GT(static_cast<double>(white) / static_cast<double>(plain.pixels.size()), 0.8);
  }
  o.site = Site{52.5, 13.4, 0};  // the shading too
  const Chart chart = MakeChart(o);
  const IndexedImage pixels = ChartPixels(chart);
  const Rgb page = kPrintPalette[colour::kBlack], shading = kPrintPalette[colour::kBlue],
            rings = kPrintPalette[colour::kDarkGrey];
  std::set<std::pair<double, double>> styles;
  for (const Polyline& l : chart.lines) {
    if (l.colour == colour::kDarkGrey) continue;  // the margins' grey lines
    const Rgb c = kPrintPalette[static_cast<std::size_t>(l.colour)];
    EXPECT_GE(Contrast(c, page), 4.5) << l.colour;
    EXPECT_GE(Contrast(c, shading), 4.5) << l.colour;
    EXPECT_GE(Contrast(c, rings), 4.5) << l.colour;
    if (l.width >= 2) styles.insert({l.patternOn, l.width});
  }
  for (const Label& t : chart.labels) {
    EXPECT_GE(Contrast(kPrintPalette[static_cast<std::size_t>(t.colour)], page), 4.5) << t.text;
  }
  EXPECT_GE(styles.size(), 7u);  // Rhea and Titan both solid, Titan heavier
  RgbImage png{pixels.width, pixels.height, {}};
  for (std::uint8_t p : pixels.pixels) {
    const Rgb c = pixels.palette[p];
    png.rgb.insert(png.rgb.end(), {c.r, c.g, c.b});
  }
  EXPECT_LT(Differing(Rendered(ChartSvg(chart)), png), 0.05);  // the dashes' ends drawn apart
}

// Iapetus stays on the chart every day of a month it leaves the others'
// scale in (December 2026, beyond them from the 5th): in the margins.
TEST(Chart, IapetusOnEveryDay) {
  ChartOptions o;
  o.year = 2026;
  o.month = 12;
  const Chart chart = MakeChart(o);
  const Box& band = chart.boxes.back();
  std::set<int> days;
  const double dayHeight = band.height / 31;
  for (const Polyline* piece : Curve(chart, ChartColour(kIapetus), band.y)) {
    for (const Point& p : piece->points) {
      if (p.x > 7 * 8 + 8 + 0.5 && p.x < chart.width - 16 - 0.5) {  // inside, not at an edge
        days.insert(static_cast<int>((p.y - band.y) / dayHeight));
      }
    }
  }
  for (int d = 0; d < 31; ++d) EXPECT_TRUE(days.count(d)) << "Dec " << d + 1;
}

// At a site the hours when Saturn is down or the sky too bright are shaded,
// and only those: checked at the middle of each shaded run and of each gap.
TEST(Chart, ShadesTheHoursNotForObserving) {
  ChartOptions o;
  o.year = 2026;
  o.month = 12;
  o.site = Site{52.5, 13.4, 0};
  const Chart chart = MakeChart(o);
  const Box& band = chart.boxes.back();
  const double t0 = JulianDayOf({2026, 12, 1, 0, 0, 0}), t1 = JulianDayOf({2027, 1, 1, 0, 0, 0});
  auto timeAt = [&](double y) { return t0 + (y - band.y) / band.height * (t1 - t0); };
  std::vector<std::pair<double, double>> runs;  // pixels, top and bottom
  for (const Box& b : chart.boxes) {
    if (b.colour == colour::kBlue && b.height > 1) runs.push_back({b.y, b.y + b.height});
  }
  ASSERT_GE(runs.size(), 30u);
  SiteSky sky(*o.site);
  auto observable = [&](double t) {
    return sky.Saturn(t).altitude >= 0 && sky.Sun(t).altitude <= -12;
  };
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_FALSE(observable(timeAt((runs[i].first + runs[i].second) / 2))) << i;
    if (i + 1 < runs.size() && runs[i + 1].first - runs[i].second > 4) {
      EXPECT_TRUE(observable(timeAt((runs[i].second + runs[i + 1].first) / 2))) << i;
    }
  }
}

// Every dashed piece lies in an occultation of its moon that the events
// list, and every occultation of a month shows as a dashed piece.
TEST(Chart, DashedWhereTheGlobeHidesAMoon) {
  ChartOptions o = September2025();
  o.moons = 0x1FE;  // every moon
  const Chart chart = MakeChart(o);
  const double t0 = JulianDayOf({2025, 9, 1, 0, 0, 0}), t1 = JulianDayOf({2025, 10, 1, 0, 0, 0});
  const double plotTop = chart.boxes.back().y, plotBottom = plotTop + chart.boxes.back().height;
  auto timeAt = [&](double y) { return t0 + (y - plotTop) / (plotBottom - plotTop) * (t1 - t0); };
  const auto events = FindEvents(PreciseSky(), t0 - 1, t1 + 1);
  std::size_t occultations = 0, dashed = 0;
  for (const Event& e : events)
    occultations += e.kind == EventKind::kOccultation && e.end > t0 && e.start < t1;
  for (const Polyline& l : chart.lines) {
    if (!l.dashed) continue;
    ++dashed;
    const double middle = timeAt((l.points.front().y + l.points.back().y) / 2);
    bool inside = false;
    for (const Event& e : events) {
      inside = inside ||
               (e.kind == EventKind::kOccultation && ChartColour(e.moon) == l.colour &&
                e.start - 2 * kChartStepDays <= middle && middle <= e.end + 2 * kChartStepDays);
    }
    EXPECT_TRUE(inside) << MinuteText(middle);
  }
  EXPECT_EQ(dashed, occultations);
}

}  // namespace
}  // namespace ringeye
