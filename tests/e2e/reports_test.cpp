// The data table and the help pages, end to end.
#include <gtest/gtest.h>

#include "support/headless_run.h"

namespace ringeye::testing {
namespace {

// Configuration text the runs start from: a name line, then an offset of zero hours, so the local
// and universal times shown agree. The spaces around the number match the form the program writes
// back.
const std::string kOffsetZero = "Home\r\n 0 \r\n";

// Collects rows from through to, with both ends included, so Rows(s, 1, 30) gives the thirty
// strings of expected below.
std::vector<std::string> Rows(const Screen& s, int from, int to) {
  std::vector<std::string> rows;
  for (int r = from; r <= to; ++r) rows.push_back(Row(s, r));
  return rows;
}

// HeadlessRun's default clock gives midnight on 1 January 2000. Enter accepts the stored offset at
// the title prompt and t opens the data table. All thirty of its text rows are compared, and then
// one more key must bring back the main screen.
TEST(DataTable, FirstOfJanuary2000) {
  const std::vector<std::string> expected = {
      "",
      "          Local Date:  1/ 1/2000    Univ. Date:  1/ 1/2000",
      "          Local Time:   0: 0: 0     Univ. Time:   0: 0: 0",
      "",
      "                           Julian Date :  2451544.500",
      "             Right Ascension of Saturn :   2.55 Hours",
      "                 Declination of Saturn :  12.46°",
      "   Ring Inclination as seen from Earth : -18.94°",
      "      Heliocentric Longitude of Saturn :  45.21°",
      "       Heliocentric Longitude of Earth :  99.59°",
      "                Sun-Saturn-Earth Angle :   5.31°",
      "     Distance between Saturn and Earth :   8.64 AU =  804 million miles",
      "       Light time from Saturn to Earth :  71.57 minutes",
      "                Angular Size of Saturn :  19.16 arcsec",
      "  Major Angular Size of Saturn's Rings :  43.34 arcsec",
      "  Minor Angular Size of Saturn's Rings :  14.07 arcsec",
      "",
      "     SATELLITE    MAGNITUDE    ORBITAL RADIUS    ORBITAL PERIOD",
      "    Mimas            13.0         185600 km         0.94 days",
      "    Enceladus        11.8         238100 km         1.37 days",
      "    Tethys           10.3         294700 km         1.89 days",
      "    Dione            10.2         377500 km         2.74 days",
      "    Rhea              9.8         527200 km         4.52 days",
      "    Titan             8.4        1221600 km        15.97 days",
      "    Hyperion         14.3        1483000 km        21.32 days",
      "    Iapetus          11.2        3560100 km        79.92 days",
      "",
      "                            Press any key.",
      "",
      "",
  };
  HeadlessRun run;
  run.Config(kOffsetZero)
      .Keys("\\rt")
      .Look([&](const Screen& s, const ObservationState& st) {
        // Row 5 holds the Julian date, row 8 the ring inclination and row 16 the minor ring size.
        // The other tests read those rows by number, so moving a line of the table breaks them as
        // well.
        EXPECT_EQ(Rows(s, 1, 30), expected);
        // The tolerance of 0.005 is half of the last printed digit, so the stored diameter must
        // round to the 19.16 shown on screen.
        EXPECT_NEAR(st.saturnAngularDiameter, 19.16, 0.005);
      })
      .Keys("h")  // any key only closes the page
      .Look([](const Screen& s, const ObservationState&) {
        // On the main screen h would open help, so seeing the LT line on row 17 shows the key was
        // spent only on closing the table.
        EXPECT_EQ(Cells(s, 17, 1, 24), "LT:  0: 0: 0   1/ 1/2000");
      });
  EXPECT_EQ(run.Go(), 0);
}

TEST(DataTable, OtherInstants) {
  struct Case {
    const char* clock;
    const char* config;
    int row;
    const char* text;
  };
  // For the first case, 3 May 1996 at 0h is Julian date 2450206.5, and 9 h 5 min adds 0.3785 day,
  // giving 2450206.8785, printed as 2450206.878. The last case reads the clock as local time:
  // 19:00 on 30 December plus a 5 hour offset is 0:00 UT on 31 December. That is the same instant
  // as the case above it, so the same inclination must appear.
  const Case cases[] = {
      // A single-precision Julian date would read .875 here.
      {"1996-05-03 09:05:00", "Home\r\n 0 \r\n", 5,
       "                           Julian Date :  2450206.878"},
      {"1996-05-03 09:05:07", "Home\r\n 0 \r\n", 2,
       "          Local Date:  5/ 3/1996    Univ. Date:  5/ 3/1996"},
      {"1996-05-03 09:05:07", "Home\r\n 0 \r\n", 3,
       "          Local Time:   9: 5: 7     Univ. Time:   9: 5: 7"},
      {"2003-12-31 00:00:00", "Home\r\n 0 \r\n", 8,
       "   Ring Inclination as seen from Earth : -25.55°"},
      {"2003-12-30 19:00:00", "Home\r\n 5 \r\n", 8,
       "   Ring Inclination as seen from Earth : -25.55°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case gets a new run with its own clock, so no state carries over from one instant to
    // the next.
    HeadlessRun run(c.clock);
    run.Config(c.config).Keys("\\rt").Look(
        [&](const Screen& s, const ObservationState&) { EXPECT_EQ(Row(s, c.row), c.text); });
    EXPECT_EQ(run.Go(), 0);
  }
}

// The table prints the ring inclination with its sign, and it is negative at the instants above.
// The minor size on row 16 must still never show a minus sign, and three dates years apart are
// tried.
TEST(DataTable, MinorRingSizeIsNeverNegative) {
  for (const char* clock : {"1990-01-01 00:00:00", "2003-12-31 00:00:00", "2009-09-04 00:00:00"}) {
    HeadlessRun run(clock);
    run.Config(kOffsetZero).Keys("\\rt").Look([&](const Screen& s, const ObservationState&) {
      const std::string row = Row(s, 16);
      EXPECT_EQ(row.find('-'), std::string::npos) << clock << ": " << row;
    });
    EXPECT_EQ(run.Go(), 0);
  }
}

// Enter and then h opens the first of three graphics-mode help pages, and each key turns one page.
// This includes x, which ends the program on the main screen, and 1, after which the main screen
// must come back with satellite 0 still selected.
TEST(HelpPages, ThreePagesEachUntilAKey) {
  const std::vector<std::pair<int, std::string>> page1 = {
      {4, std::string(29, ' ') + "E A R T H   V I E W"},
      {6, "        Saturn and its moons are shown here as they appear though Earth"},
      {11, "   a 10-inch.  Mimas and Hyperion require an even larger telescope."},
      {17, "  Local time (LT) and"},
      {18, "  Universal time (UT)" + std::string(9, ' ') + "P O L A R   V I E W" +
               std::string(10, ' ') + "A list of commands"},
      {19, "    are given here." + std::string(43, ' ') + "is given here."},
      {20, std::string(30, ' ') + "A view from above"},
      {23, " Satellites are listed      Earth angle used to mark"},
      {24, "   here in order of         the shadows on the planet        Press any key."},
      {26, "        radii.              straight down in this"},
      {27, std::string(28, ' ') + "view."},
  };
  const std::vector<std::pair<int, std::string>> page2 = {
      {4, "    KEY      FUNCTION"},
      {8, "     x - exits the program"},
      {13, "         (does not change the computer clock date and time)"},
      {16, "         (use this after changing the date and time or after animation)"},
      {23, "     p - paints the moons (toggles on/off)"},
      {28, std::string(63, ' ') + "Press any key."},
  };
  const std::vector<std::pair<int, std::string>> page3 = {
      {6, "     i - inverts the images (4 possibilities)"},
      {8, "             To find North in your eyepiece nudge the open end of your"},
      {14, "          your telescope."},
      {20, "   Z/z - changes the zoom setting; includes 8 settings which allow"},
      {25, "         the field of view"},
      {29, std::string(63, ' ') + "Press any key."},
  };
  auto check = [](const std::vector<std::pair<int, std::string>>& rows) {
    // Returns a Look callback that holds its own copy of the rows it checks.
    return [rows](const Screen& s, const ObservationState&) {
      EXPECT_EQ(s.mode(), Screen::Mode::kGraphics);
      for (const auto& [row, text] : rows) {
        std::string got = Row(s, row);
        // Box lines may read as box characters at the edges of page 1.
        if (!got.empty() && got.rfind("│", 0) == 0) got = " " + got.substr(3);
        // The set holds the space and the bytes of "│", so trailing padding and a right-hand box
        // edge are both cut off before the comparison.
        const auto end = got.find_last_not_of(" │");
        got = end == std::string::npos ? "" : got.substr(0, end + 1);
        EXPECT_EQ(got, text) << "row " << row;
      }
      // An empty row 30 shows the page fitted without pushing the screen up.
      EXPECT_EQ(Row(s, 30), "");  // nothing scrolled
    };
  };
  HeadlessRun run;
  run.Config(kOffsetZero)
      .Keys("\\rh")
      .Look(check(page1))
      .Keys("x")  // x on a help page only turns the page
      .Look(check(page2))
      .Keys("1")
      .Look(check(page3))
      .Keys(" ")
      .Look([](const Screen& s, const ObservationState& st) {
        EXPECT_EQ(Cells(s, 17, 1, 3), "LT:");
        EXPECT_EQ(st.selectedSatellite, 0);
      });
  EXPECT_EQ(run.Go(), 0);
  // ended() stays false because the x typed on a help page never reached the exit command.
  EXPECT_FALSE(run.ended());
}

// h, a, b and c are typed in one go. Each key after h must close one page and do nothing more, so
// a, which starts an animation on the main screen, leaves the time without an override.
TEST(HelpPages, KeysTypedAheadAreTakenOnePerPage) {
  HeadlessRun run;
  run.Config(kOffsetZero).Keys("\\rhabc").Look([](const Screen& s, const ObservationState& st) {
    EXPECT_EQ(Cells(s, 17, 1, 3), "LT:");
    EXPECT_EQ(st.timeOverridden, 0);  // a, b and c only turned the pages
  });
  EXPECT_EQ(run.Go(), 0);
}

}  // namespace
}  // namespace ringeye::testing
