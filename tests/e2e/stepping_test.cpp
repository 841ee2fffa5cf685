// Steps, animation, date entry, toggles and identification, end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/headless_run.h"
#include "time/calendar.h"
#include "views/moon_projection.h"

namespace ringeye::testing {
namespace {

// Builds the two-line configuration text for a whole-hour offset; for example, Config(-10) gives
// "Home\r\n-10\r\n", without the padding spaces of the stored form.
std::string Config(int offset) { return "Home\r\n" + std::to_string(offset) + "\r\n"; }

// The first 24 cells of a row hold one time line, such as "LT:  0: 5: 0   1/ 1/2001".
std::string TimeLine(const Screen& s, int row) { return Cells(s, row, 1, 24); }

// Each f or b moves the time by ten minutes once the seconds are cleared. For example, 23:55:30 on
// 31 December 2000 becomes 23:55:00, and f then gives 0:05 on 1 January 2001. The leap-year cases
// check the carry back across the end of February. After Wait(5) the stepped time must still show,
// with timeOverridden at 1.
TEST(StepKeys, CarryAcrossDaysAndStayPut) {
  struct Case {
    const char* clock;
    const char* keys;
    const char* lt;
  };
  const Case cases[] = {
      {"2000-12-31 23:55:30", "f", "LT:  0: 5: 0   1/ 1/2001"},
      {"1996-03-01 00:05:00", "b", "LT: 23:55: 0   2/29/1996"},
      {"1900-03-01 00:05:00", "B", "LT: 23:55: 0   2/29/1900"},
      {"1997-03-01 00:05:00", "b", "LT: 23:55: 0   2/28/1997"},
      {"2000-06-15 12:00:00", "ffb", "LT: 12:10: 0   6/15/2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.clock) + " " + c.keys);
    HeadlessRun run(c.clock);
    run.Config(Config(0))
        .Keys(std::string("\\r") + c.keys)
        .Wait(5)
        .Look([&](const Screen& s, const ObservationState& st) {
          EXPECT_EQ(TimeLine(s, 17), c.lt);
          EXPECT_EQ(st.timeOverridden, 1);
          EXPECT_EQ(st.second, 0);
        });
    EXPECT_EQ(run.Go(), 0);
  }
}

// The position the step redraw gives a moon, and the erasing of the old mark.
TEST(StepKeys, MarksMoveAndOldMarksAreErased) {
  // The first Look copies the state here, before the step, so the old mark positions can be
  // compared with the new ones.
  ObservationState before;
  HeadlessRun run("2000-01-01 00:00:00");
  run.Config(Config(0))
      .Keys("\\r")
      .Look([&](const Screen&, const ObservationState& st) { before = st; })
      .Keys("f")
      .Look([&](const Screen& s, const ObservationState& st) {
        // G is the planet's radius in screen pixels: the scale in pixels per km times the radius
        // in km.
        const double sc = st.pixelsPerKm, G = st.saturnRadiusKm * sc;
        int erasedInside = 0, erasedOutside = 0;
        // Index 1 of moonScreenX and moonScreenY holds the marks checked here for moons 1 to 7,
        // and index 2 holds the polar marks checked at the end.
        for (std::size_t k = 1; k <= 7; ++k) {
          SCOPED_TRACE(::testing::Message() << "moon " << k);
          const double a = st.satelliteAngle[k];
          // The step places every mark with the step's rounding (whole pixels across).
          const ScreenPoint placed =
              MoonScreenPoint(st, 1, static_cast<int>(k), MarkRounding::kStep);
          EXPECT_EQ(st.moonScreenX[1][k], placed.x);
          EXPECT_EQ(st.moonScreenY[1][k], placed.y);
          EXPECT_EQ(placed.x, std::floor(placed.x));
          const double x = placed.x, y = placed.y;
          // A mark counts only when it lies strictly inside the drawing box, from 10 to 629 across
          // and from 10 to 229.5 down.
          const auto inside = [](double px, double py) {
            return px > 10 && px < 629 && py > 10 && py < 229.5;
          };
          const auto globe = [&](double px, double py) {
            // Gives the distance from the disc centre at (319, 119.75), with the vertical offset
            // divided by 0.9 so that the squashed disc becomes a circle of radius G. A point 0.9 *
            // G straight below the centre gives exactly G.
            return std::hypot(px - 319, (py - 119.75) / 0.9);
          };
          const int nx = Screen::Round(x), ny = Screen::Round(y);
          // A single-pixel mark must be drawn in colour 15 when it lies off the disc or the moon's
          // angle has a positive cosine; otherwise it is not checked.
          if (inside(x, y) && (globe(x, y) > G || std::cos(a) > 0) && st.moonDotRadius[k] == 0) {
            EXPECT_EQ(s.At(nx, ny), 15);
          }
          const double ox = before.moonScreenX[1][k], oy = before.moonScreenY[1][k];
          if (!inside(ox, oy)) continue;
          // Pixels of the old mark that the new one does not cover take the
          // erase colour chosen at the old place.
          const auto markPixels = [&](int cx, int cy) {
            std::set<std::pair<int, int>> p;
            // A radius of 0 gives one pixel. Any other radius gives the four neighbours of the
            // centre and leaves the centre out.
            if (st.moonDotRadius[k] == 0) {
              p.insert({cx, cy});
            } else {
              p = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
            }
            return p;
          };
          const auto fresh = markPixels(nx, ny);
          // The erase colour depends on where the old mark was: 7 if it lay on the disc, 0 if it
          // lay off it.
          const int colour = globe(ox, oy) < G ? 7 : 0;
          for (const auto& pixel : markPixels(Screen::Round(ox), Screen::Round(oy))) {
            // Pixels that the new mark covers are skipped, since they now carry the new mark.
            if (fresh.count(pixel)) continue;
            EXPECT_EQ(s.At(pixel.first, pixel.second), colour)
                << pixel.first << "," << pixel.second;
            (colour == 7 ? erasedInside : erasedOutside) += 1;
          }
        }
        // At least one old pixel off the disc must have been erased, so the loop did check
        // something and did not skip every moon.
        EXPECT_GT(erasedOutside, 0);
        // Polar marks: the offset is floored, the erase colour is always black.
        for (std::size_t k = 1; k <= 5; ++k) {
          // For moons 1 to 5, polar marks sit on whole pixels across and agree with
          // MoonScreenPoint under step rounding.
          EXPECT_EQ(st.moonScreenX[2][k], std::floor(st.moonScreenX[2][k]));
          EXPECT_EQ(st.moonScreenX[2][k],
                    MoonScreenPoint(st, 2, static_cast<int>(k), MarkRounding::kStep).x);
        }
      });
  EXPECT_EQ(run.Go(), 0);
}

TEST(Toggles, InvertCyclesFourOrientations) {
  struct Expect {
    const char* top;
    const char* bottom;
    const char* left;
    const char* right;
  };
  // states[0] is the orientation after four presses, so states[press % 4] is the one expected
  // after each press. invertState reads 2, 3, 4, 1 and then 2 again.
  const Expect states[] = {{"SOUTH", "NORTH", "WEST", "EAST"},
                           {"NORTH", "SOUTH", "WEST", "EAST"},
                           {"NORTH", "SOUTH", "EAST", "WEST"},
                           {"SOUTH", "NORTH", "EAST", "WEST"}};
  HeadlessRun run;
  run.Config(Config(0)).Keys("\\r");
  for (int press = 1; press <= 5; ++press) {
    const Expect& e = states[press % 4];
    // The third press uses I, to check that the capital letter steps the cycle the same way.
    run.Keys(press == 3 ? "I" : "i").Look([e, press](const Screen& s, const ObservationState& st) {
      SCOPED_TRACE(press);
      EXPECT_EQ(st.invertState, press % 4 + 1);
      EXPECT_EQ(Cells(s, 1, 38, 5), e.top);
      EXPECT_EQ(Cells(s, 15, 38, 5), e.bottom);
      std::string left, right;
      // The side labels stand one letter per row in rows 6 to 9, at columns 1 and 80, so four
      // DecodeCell reads spell WEST or EAST.
      for (int r = 6; r <= 9; ++r) {
        left += static_cast<char>(s.DecodeCell(r, 1));
        right += static_cast<char>(s.DecodeCell(r, 80));
      }
      EXPECT_EQ(left, e.left);
      EXPECT_EQ(right, e.right);
    });
  }
  EXPECT_EQ(run.Go(), 0);
}

TEST(Toggles, ZoomAtItsLimitsAndPaintTwice) {
  std::vector<std::uint8_t> start, atLimit;
  HeadlessRun run;
  // Four Z presses reach level 1, seven z presses then reach 8, and three Z presses bring back the
  // first picture, so the run starts at level 5. A press beyond either end leaves the pixels
  // unchanged.
  run.Config(Config(0))
      .Keys("\\r")
      .Look([&](const Screen& s, const ObservationState&) { start = s.Pixels(); })
      .Keys("ZZZZ")
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(st.zoomLevel, 1);
        atLimit = s.Pixels();
      })
      .Keys("Z")
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(st.zoomLevel, 1);
        EXPECT_EQ(s.Pixels(), atLimit);
      })
      .Keys("zzzzzzz")
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(st.zoomLevel, 8);
        atLimit = s.Pixels();
      })
      .Keys("z")
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(st.zoomLevel, 8);
        EXPECT_EQ(s.Pixels(), atLimit);
      })
      .Keys("ZZZ")
      .Look([&](const Screen& s, const ObservationState&) { EXPECT_EQ(s.Pixels(), start); })
      .Keys("p")
      .Look([&](const Screen& s, const ObservationState& st) {
        // These are the colours of moons 1 to 8, in moon order, once p paints them.
        const int painted[] = {4, 6, 14, 2, 9, 5, 13, 15};
        for (std::size_t k = 1; k <= 8; ++k) {
          SCOPED_TRACE(k);
          EXPECT_EQ(st.moonColour[k], painted[k - 1]);
          EXPECT_EQ(st.moonDotRadius[k], 1);
          // The name in the panel shows the moon's colour.
          std::set<int> colours;
          // The k-th name's cells start at pixel row (20 + k) * 16 and at x = 32. Each cell is 8
          // by 16 pixels, and the five cells across must hold only black and that moon's colour.
          const int y0 = (20 + static_cast<int>(k)) * 16, x0 = 4 * 8;
          for (int y = y0; y < y0 + 16; ++y) {
            for (int x = x0; x < x0 + 8 * 5; ++x) colours.insert(s.At(x, y));
          }
          EXPECT_EQ(colours, (std::set<int>{0, painted[k - 1]}));
        }
      })
      .Keys("P")
      .Look([&](const Screen& s, const ObservationState& st) {
        // P turns painting off, and the picture must match the first one exactly. Moon 5's dot
        // radius reads 1 and moon 1's reads 0.
        EXPECT_EQ(s.Pixels(), start);
        EXPECT_EQ(st.moonDotRadius[5], 1);
        EXPECT_EQ(st.moonDotRadius[1], 0);
      });
  EXPECT_EQ(run.Go(), 0);
}

TEST(Toggles, OrbitsOnAndOff) {
  std::vector<std::uint8_t> start;
  HeadlessRun run;
  run.Config(Config(0))
      .Keys("\\r")
      .Look([&](const Screen& s, const ObservationState&) { start = s.Pixels(); })
      .Keys("o")
      .Look([&](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(st.showOrbits, 1);
        EXPECT_NE(s.Pixels(), start);
        // Mimas's orbit circle in the polar view, straight below the planet.
        const int r = Screen::Round(st.orbitRadiusKm[1] * st.pixelsPerKm);
        EXPECT_EQ(s.At(319, 359 + r), 8);
      })
      .Keys("O")
      .Look([&](const Screen& s, const ObservationState&) { EXPECT_EQ(s.Pixels(), start); });
  EXPECT_EQ(run.Go(), 0);
}

TEST(Animation, RunsUntilAKey) {
  struct Case {
    const char* answer;
    int frames;
    const char* lt;
  };
  // Each run starts from 12:00:30, with the seconds cleared to 12:00. An empty answer and 0 both
  // mean the default 10 minutes, so 5 frames give 12:50. A step of -10 over 3 frames gives 11:30.
  // 1440 minutes is one day, so 2 frames reach 17 June. A step of 2.5 over 2 frames gives 12:05.
  // abc is refused and 7 is taken at the next prompt, so one frame gives 12:07.
  const Case cases[] = {
      {"", 5, "LT: 12:50: 0   6/15/2000"},    {"0", 5, "LT: 12:50: 0   6/15/2000"},
      {"-10", 3, "LT: 11:30: 0   6/15/2000"}, {"1440", 2, "LT: 12: 0: 0   6/17/2000"},
      {"2.5", 2, "LT: 12: 5: 0   6/15/2000"}, {"abc\\r7", 1, "LT: 12: 7: 0   6/15/2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    HeadlessRun run("2000-06-15 12:00:30");
    // o turns the orbits on before a, and the final Look expects them to be off again once the
    // animation stops.
    run.Config(Config(0))
        .Keys("\\roa")
        .Look([](const Screen& s, const ObservationState&) {
          EXPECT_EQ(RowFrom(s, 22, 58), "Enter the time step");
          EXPECT_EQ(RowFrom(s, 23, 58), "size in minutes.");
          EXPECT_EQ(RowFrom(s, 24, 58), "(Default -> 10):");
        })
        .Keys(std::string(c.answer) + "\\r")
        .Polls(c.frames)
        .Look([](const Screen& s, const ObservationState&) {
          // Row 23 shows the stop prompt while frames run. After the stopping key, the key list
          // must be back at row 17.
          EXPECT_EQ(RowFrom(s, 23, 58), "Press any key to stop.");
        })
        .Keys("q")
        .Wait(3)
        .Look([&](const Screen& s, const ObservationState& st) {
          EXPECT_EQ(TimeLine(s, 17), c.lt);
          EXPECT_EQ(st.second, 0);
          EXPECT_EQ(st.showOrbits, 0);
          EXPECT_EQ(st.timeOverridden, 1);
          EXPECT_EQ(RowFrom(s, 17, 58), "KEY  FUNCTION");
        });
    EXPECT_EQ(run.Go(), 0);
  }
}

// A step of 5e6 minutes moves about 3472 days per frame. After 102 polls, every date field must
// still lie within its range. animationFrameCount must read 1, showing that the count started
// again with the full redraw after frame 101.
TEST(Animation, AHugeStepEndsInRangeAndTheScreenIsRedrawnEvery101Frames) {
  HeadlessRun run("2000-06-15 12:00:00");
  run.Config(Config(0))
      .Keys("\\ra5e6\\r")
      .Polls(102)
      .Look([](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(RowFrom(s, 18, 59), "h    help");  // the key list is back after frame 101
        EXPECT_EQ(st.animationFrameCount, 1);
        EXPECT_LT(st.minute, 60);
        EXPECT_LT(st.localHour, 24);
        // MonthLength bounds the day by the month and year the state now holds, so a carry that
        // lands on, say, 31 February fails here.
        EXPECT_LE(st.localDay, MonthLength(st.localMonth, st.localYear));
        EXPECT_LE(st.localMonth, 12);
      })
      .Keys(" ");
  EXPECT_EQ(run.Go(), 0);
}

TEST(DateEntry, UniversalTimeToLocalTime) {
  struct Case {
    int offset;
    const char* keys;
    const char* lt;
    const char* ut;
  };
  // The keys answer month, day, year, hour and minute in universal time, and local time is UT
  // minus the offset. So 2:00 UT on 1 March 1996, less 5 hours, is 21:00 on 29 February. And 20:30
  // UT on 31 December 1995, plus 10 hours, is 6:30 on 1 January 1996. Month 13, day 32 and minute
  // 75 carry into the next year, month and hour.
  const Case cases[] = {
      {5, "3\\r1\\r1996\\r2\\r0\\r", "LT: 21: 0: 0   2/29/1996", "UT:  2: 0: 0   3/ 1/1996"},
      {-10, "12\\r31\\r1995\\r20\\r30\\r", "LT:  6:30: 0   1/ 1/1996", "UT: 20:30: 0  12/31/1995"},
      {0, "13\\r5\\r1999\\r0\\r0\\r", "LT:  0: 0: 0   1/ 5/2000", "UT:  0: 0: 0   1/ 5/2000"},
      {0, "1\\r32\\r1999\\r0\\r0\\r", "LT:  0: 0: 0   2/ 1/1999", "UT:  0: 0: 0   2/ 1/1999"},
      {0, "6\\r1\\r1999\\r3\\r75\\r", "LT:  4:15: 0   6/ 1/1999", "UT:  4:15: 0   6/ 1/1999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessRun run("2000-01-01 10:20:30");
    run.Config(Config(c.offset))
        .Keys("\\rd")
        .Look([](const Screen& s, const ObservationState&) {
          EXPECT_EQ(RowFrom(s, 17, 58), "Enter Universal Date");
          EXPECT_EQ(RowFrom(s, 19, 60), "Month (MM) :");
        })
        .Keys(c.keys)
        .Wait(2)
        .Look([&](const Screen& s, const ObservationState& st) {
          EXPECT_EQ(TimeLine(s, 17), c.lt);
          EXPECT_EQ(TimeLine(s, 18), c.ut);
          EXPECT_EQ(st.timeOverridden, 1);
        })
        .Keys("c")
        .Look([&](const Screen& s, const ObservationState& st) {
          // c drops the override and reads the clock again, which by now shows two seconds after
          // the starting 10:20:30.
          EXPECT_EQ(TimeLine(s, 17), "LT: 10:20:32   1/ 1/2000");
          EXPECT_EQ(st.timeOverridden, 0);
          EXPECT_EQ(RowFrom(s, 17, 58), "KEY  FUNCTION");  // a whole-screen drawing
        });
    EXPECT_EQ(run.Go(), 0);
  }
}

}  // namespace
}  // namespace ringeye::testing
