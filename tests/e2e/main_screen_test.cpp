// The main screen, the clock-following loop and the keys that change nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/sky_geometry.h"
#include "support/headless_run.h"
#include "support/main_screen_scene.h"
#include "views/whole_screen.h"

namespace ringeye::testing {
namespace {

// A stored configuration with offset 0, so the LT and UT lines show the same time, as rows 17 and
// 18 below expect.
const std::string kOffsetZero = "Home\r\n 0 \r\n";

TEST(MainScreen, PanelAndLabels) {
  HeadlessRun run;
  run.Config(kOffsetZero).Keys("\\r").Look([](const Screen& s, const ObservationState&) {
    // Cells(screen, row, column, count) reads text cells; row 17 holds local time and row 18
    // Universal Time.
    EXPECT_EQ(Cells(s, 17, 1, 24), "LT:  0: 0: 0   1/ 1/2000");
    EXPECT_EQ(Cells(s, 18, 1, 24), "UT:  0: 0: 0   1/ 1/2000");
    EXPECT_EQ(Cells(s, 21, 1, 24), "No. SATELLITE  MAGNITUDE");
    const char* moons[] = {" 1  Mimas         13.0", " 2  Enceladus     11.8",
                           " 3  Tethys        10.3", " 4  Dione         10.2",
                           " 5  Rhea           9.8", " 6  Titan          8.4",
                           " 7  Hyperion      14.3", " 8  Iapetus       11.2"};
    // The eight moon lines fill rows 22 to 29, checked over 22 columns.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Cells(s, 22 + k, 1, 22), moons[k]);
    const char* keys[] = {"KEY  FUNCTION",        " h    help",           " x    exit",
                          " o    draw orbits",    " d    set date",       " c    current view",
                          " t    show table",     " a    animate",        " p    paint moons",
                          " i    invert display", " f    forward 10 min", " b    backward 10 min",
                          "Z/z   zoom in/out",    "1-8   identify"};
    for (int i = 0; i < 14; ++i) {
      const std::string text = keys[i];
      // Only as many cells as the entry has are compared, so anything further right in rows 17 to
      // 30 is not checked.
      EXPECT_EQ(Cells(s, 17 + i, 58, static_cast<int>(text.size())), text) << "row " << 17 + i;
    }
    EXPECT_EQ(Cells(s, 1, 38, 5), "SOUTH");
    EXPECT_EQ(Cells(s, 15, 38, 5), "NORTH");
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(Row(s, 6 + i));
      // The side words run down the columns, one letter per row: WEST in column 1 and EAST in
      // column 80, rows 6 to 9.
      EXPECT_EQ(Cells(s, 6 + i, 1, 1), std::string(1, "WEST"[i]));
      EXPECT_EQ(Cells(s, 6 + i, 80, 1), std::string(1, "EAST"[i]));
    }
  });
  EXPECT_EQ(run.Go(), 0);
}

TEST(MainScreen, PicturesAndMarks) {
  HeadlessRun run;
  run.Config(kOffsetZero).Keys("\\r").Look([](const Screen& s, const ObservationState& st) {
    EXPECT_EQ(s.At(319, 120), 7);  // the globe's centre
    EXPECT_EQ(s.At(3, 6), 15);     // Earth view box
    EXPECT_EQ(s.At(635, 232), 15);
    EXPECT_EQ(s.At(200, 240), 15);  // polar view box
    EXPECT_EQ(s.At(439, 478), 15);
    // sc turns kilometres into pixels and R is the globe's radius in pixels; inner lies midway
    // between ring radii 1 and 2, so the probes below land inside that ring band rather than on
    // its edge.
    const double sc = st.pixelsPerKm, R = st.saturnRadiusKm * sc;
    const double inner = (st.ringRadiusKm[1] + st.ringRadiusKm[2]) * sc / 2;
    // Row 359 is used as the polar view's centre, inside the box whose rows 240 and 478 are
    // checked above.
    const int cy = 359;
    EXPECT_EQ(s.At(319, Screen::Round(cy - R - 2)), 0);  // shadow just above the globe
    EXPECT_EQ(s.At(319, Screen::Round(cy - inner)), 0);  // rings straight behind it
    EXPECT_EQ(s.At(319, Screen::Round(cy + inner)), 7);  // near half of the rings
    EXPECT_EQ(s.At(Screen::Round(319 - inner), cy), 7);  // rings beside the shadow
    EXPECT_EQ(s.At(Screen::Round(319 + inner), cy), 7);
    EXPECT_EQ(s.At(319, cy), 0);      // the terminator
    EXPECT_EQ(s.At(319, cy + 3), 7);  // the sunlit globe

    // Every moon's mark at its stored place, where the drawing shows it.
    for (std::size_t k = 1; k <= 5; ++k) {
      SCOPED_TRACE(::testing::Message() << "polar moon " << k);
      // The fifth moon's mark is probed one pixel right of its stored place.
      EXPECT_EQ(s.At(Screen::Round(st.moonScreenX[2][k]) + (k == 5 ? 1 : 0),
                     Screen::Round(st.moonScreenY[2][k])),
                15);
    }
    for (std::size_t k = 1; k <= 8; ++k) {
      SCOPED_TRACE(::testing::Message() << "Earth moon " << k);
      const int x = Screen::Round(st.moonScreenX[1][k]), y = Screen::Round(st.moonScreenY[1][k]);
      // Dividing the vertical distance by 0.9 follows the globe's squashed outline; a moon at
      // (319, 20) is 99.75 / 0.9 ≈ 110.8 pixels out, and any moon that close above row 120 may be
      // hidden, so it is skipped along with marks under the labels or the box's bottom.
      const bool behindGlobe = std::hypot(x - 319.0, (y - 119.75) / 0.9) < R + 3 && y < 120;
      const bool underLabel = y < 16 || y >= 224 || x < 8 || x >= 632;
      if (y >= 230 || behindGlobe || underLabel) continue;
      EXPECT_EQ(s.At(x + (st.moonDotRadius[k] == 1 ? 1 : 0), y), 15);
    }
  });
  EXPECT_EQ(run.Go(), 0);
}

// Draws directly into a screen without a key-driven run, forcing the ring tilt to zero after
// preparing the 1995 scene, to see the edge-on rings drawn as a single line.
TEST(MainScreen, EdgeOnRingsDrawWithoutHarm) {
  Screen screen;
  HeadlessHost host(screen, ClockReading{}, {});
  Facility io(screen, host);
  ObservationState s;
  PrepareMainScreen(s, io, 1995, 8, 10);
  s.ringTiltFromEarth = 0;
  DrawWholeScreen(s, io);
  EXPECT_EQ(screen.At(319, 120), 7);
  EXPECT_EQ(screen.At(319, 110), 7);  // the far half keeps its grey: nothing repainted
  EXPECT_EQ(screen.At(319, 130), 7);
  // Index 8 on row 120 and 0 on the row above: the rings are one pixel thick here.
  EXPECT_EQ(screen.At(319 - 20, 120), 8);  // the rings as a line
  EXPECT_EQ(screen.At(319 - 20, 119), 0);
}

// Starting at 12:09:59, one second crosses the 12:10 ten-minute mark and recomputes the Julian
// date; 59 more seconds to 12:10:59 keep it, and at 12:11:00 only the time lines redraw.
TEST(MainLoop, FollowsTheClock) {
  std::vector<std::uint8_t> before;
  double jd = 0;
  HeadlessRun run("2000-06-01 12:09:59");
  run.Config(kOffsetZero)
      .Keys("\\r")
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(Cells(s, 17, 1, 12), "LT: 12: 9:59");
        jd = st.julianDate;
      })
      .Wait(1)
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(Cells(s, 17, 1, 12), "LT: 12:10: 0");
        EXPECT_GT(st.julianDate, jd);  // recomputed at the ten-minute mark
        jd = st.julianDate;
      })
      .Wait(59)
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(Cells(s, 17, 1, 12), "LT: 12:10:59");
        EXPECT_EQ(st.julianDate, jd);
        before = s.Pixels();
      })
      .Wait(1)
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(Cells(s, 17, 1, 12), "LT: 12:11: 0");
        EXPECT_EQ(st.julianDate, jd);  // only the time lines change
        const auto& now = s.Pixels();
        for (std::size_t i = 0; i < now.size(); ++i) {
          // Each text row is 16 pixel rows of a 640-wide screen, counted from 1: pixel index 640 ×
          // 272 is pixel row 272, so 272 / 16 + 1 = row 18.
          const std::size_t row = i / 640 / 16 + 1;
          if (row != 17 && row != 18 && now[i] != before[i]) {
            ADD_FAILURE() << "pixel " << i % 640 << "," << i / 640 << " changed";
            // Stops at the first changed pixel so one fault reports once.
            break;
          }
        }
      });
  EXPECT_EQ(run.Go(), 0);
}

// F1, Up, q, Escape and Tab leave the picture and the override as they were; F steps to 0:10:00
// and holds there through three seconds of clock, and c drops the override.
TEST(MainLoop, OtherKeysChangeNothingAndCReturnsToTheClock) {
  std::vector<std::uint8_t> before;
  HeadlessRun run("2000-01-01 00:00:00");
  run.Config(kOffsetZero)
      .Keys("\\r")
      .Look([&](const Screen& s, const ObservationState&) { before = s.Pixels(); })
      .Keys("{F1}{Up}q\\e\\t")
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(s.Pixels(), before);
        EXPECT_EQ(st.timeOverridden, 0);
      })
      .Keys("F")
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(Cells(s, 17, 1, 12), "LT:  0:10: 0");
        EXPECT_EQ(st.timeOverridden, 1);
      })
      .Wait(3)
      .Look([&](const Screen& s, const ObservationState&) {
        EXPECT_EQ(Cells(s, 17, 1, 12), "LT:  0:10: 0");
      })
      .Keys("c")
      .Look([&](const Screen& s, const ObservationState& st) {
        // The three seconds waited while overridden still passed on the clock, so c shows 0:00:03.
        EXPECT_EQ(Cells(s, 17, 1, 12), "LT:  0: 0: 3");
        EXPECT_EQ(st.timeOverridden, 0);
      });
  EXPECT_EQ(run.Go(), 0);
}

}  // namespace
}  // namespace ringeye::testing
