// The precise model on the screen: each moon on the side of Saturn where the
// theory puts it, in all four orientations, labels agreeing; a moon behind
// the globe hidden; the step redraw and the data table on the precise sky.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/configs.h"
#include "support/headless_run.h"
#include "views/layout.h"
#include "views/moon_projection.h"

namespace ringeye {
namespace {

using testing::Cells;
using testing::HeadlessRun;
using testing::Row;

using testing::Config0;

// The side word beside the Earth view (rows 6..9), at column 1 or 80.
std::string SideWord(const Screen& screen, int column) {
  std::string word;
  for (int row = 6; row <= 9; ++row) word += Cells(screen, row, column, 1);
  return word;
}

// Checks every moon drawn in the Earth view against the theory's offsets in
// the record: east of Saturn (along the rings' line) on the side labelled
// EAST, toward Saturn's north pole on the side labelled NORTH.
void ExpectSidesAgree(const Screen& screen, const ObservationState& st, int* checked) {
  const std::string right = SideWord(screen, 80);
  const bool eastOnRight = right == "EAST";
  EXPECT_TRUE(eastOnRight || right == "WEST") << right;
  EXPECT_EQ(SideWord(screen, 1), eastOnRight ? "WEST" : "EAST");
  const bool northBelow = Row(screen, 15).find("NORTH") != std::string::npos;
  EXPECT_NE(Row(screen, 1).find(northBelow ? "SOUTH" : "NORTH"), std::string::npos);
  const double cx = st.viewCentreX, cy = st.screenMaxY / 4.0;
  for (std::size_t k = 1; k <= 8; ++k) {
    SCOPED_TRACE(::testing::Message() << "moon " << k);
    const double x = st.moonScreenX[1][k], y = st.moonScreenY[1][k];
    const double along = st.moonAlongRingsKm[k], pole = st.moonTowardPoleKm[k];
    if (std::fabs(along) * st.pixelsPerKm > 3) {
      EXPECT_EQ(x > cx, (along > 0) == eastOnRight) << x;
      ++*checked;
    }
    if (std::fabs(pole) * st.pixelsPerKm > 3) {
      EXPECT_EQ(y > cy, (pole > 0) == northBelow) << y;
    }
    // The picture shows the mark there, in the moon's colour, unless the
    // globe hides it or it lies outside the view.
    const EarthArea area{st, st.saturnRadiusKm * st.pixelsPerKm};
    const bool hidden = area.GlobeDistance(x, y) < area.globe && st.moonDepthKm[k] > 0;
    if (area.Inside(x, y) && !hidden) {
      // A plain mark is its centre pixel; a painted one the four around it.
      const int mx = Screen::Round(x), my = Screen::Round(y);
      const int c = static_cast<int>(st.moonColour[k]);
      const bool shown = st.moonDotRadius[k] == 0
                             ? screen.At(mx, my) == c
                             : screen.At(mx + 1, my) == c || screen.At(mx - 1, my) == c ||
                                   screen.At(mx, my + 1) == c || screen.At(mx, my - 1) == c;
      EXPECT_TRUE(shown) << x << "," << y;
    }
  }
}

struct Scene {
  const char* clock;  // UT (offset 0)
  int hiddenMoon;     // a moon behind the globe then, or 0
};

// Two dates: 2026-01-01 19:00, Titan just behind the globe (rings nearly
// edge-on); 2003-12-31 00:00, the rings wide open. Offsets from the precise
// model (ringeye-ephem --moons precise).
const Scene kScenes[] = {{"2026-01-01 19:00:00", 6}, {"2003-12-31 00:00:00", 0}};

TEST(PreciseMoons, SidesAgreeInAllFourOrientations) {
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.clock);
    HeadlessRun run(scene.clock);
    int checked = 0;
    run.Moons(PreciseSky()).Config(Config0()).Keys("\\rp");
    for (int orientation = 1; orientation <= 4; ++orientation) {
      run.Look([&, orientation](const Screen& screen, const ObservationState& st) {
        SCOPED_TRACE(::testing::Message() << "orientation " << orientation);
        EXPECT_EQ(st.invertState, static_cast<float>(orientation));
        ExpectSidesAgree(screen, st, &checked);
      });
      run.Keys("i");
    }
    EXPECT_EQ(run.Go(), 0);
    EXPECT_GE(checked, 4 * 4);  // several moons well off the centre in each orientation
  }
}

TEST(PreciseMoons, AMoonBehindTheGlobeIsHiddenAndOneInFrontShows) {
  HeadlessRun run(kScenes[0].clock);
  run.Moons(PreciseSky()).Config(Config0()).Keys("\\rp");
  run.Look([](const Screen& screen, const ObservationState& st) {
    const std::size_t k = static_cast<std::size_t>(kScenes[0].hiddenMoon);
    EXPECT_GT(st.moonDepthKm[k], 0);
    const EarthArea area{st, st.saturnRadiusKm * st.pixelsPerKm};
    const double x = st.moonScreenX[1][k], y = st.moonScreenY[1][k];
    ASSERT_LT(area.GlobeDistance(x, y), area.globe);
    // Titan's painted mark is a small cross of its colour: none of it shows.
    const int cx = Screen::Round(x), cy = Screen::Round(y);
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      EXPECT_NE(screen.At(cx + dx, cy + dy), static_cast<int>(st.moonColour[k]));
    }
    // The polar view shows it beyond the globe, away from the Earth (up).
    EXPECT_LT(st.moonScreenY[2][k], st.screenMaxY * 3 / 4);
  });
  EXPECT_EQ(run.Go(), 0);
}

TEST(PreciseMoons, PolarViewPutsTheEarthBelow) {
  HeadlessRun run(kScenes[1].clock);
  run.Moons(PreciseSky()).Config(Config0()).Keys("\\r");
  run.Look([](const Screen&, const ObservationState& st) {
    const double cy = st.screenMaxY * 3 / 4.0;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(st.zoomLevel); ++k) {
      SCOPED_TRACE(k);
      if (std::fabs(st.moonDepthKm[k]) * st.pixelsPerKm < 3) continue;
      EXPECT_EQ(st.moonScreenY[2][k] > cy, st.moonDepthKm[k] < 0);
    }
  });
  EXPECT_EQ(run.Go(), 0);
}

TEST(PreciseMoons, StepsAndTheTableUseThePreciseSky) {
  HeadlessRun run(kScenes[1].clock);
  float tilt = 0;
  run.Moons(PreciseSky()).Config(Config0()).Keys("\\rf");
  run.Look([&](const Screen&, const ObservationState& st) {
    tilt = st.ringTiltFromEarth;
    for (int k = 1; k <= 8; ++k) {
      SCOPED_TRACE(k);
      const ScreenPoint p = MoonScreenPoint(st, 1, k, MarkRounding::kStep);
      EXPECT_EQ(st.moonScreenX[1][Ix(k)], p.x);
      EXPECT_EQ(st.moonScreenY[1][Ix(k)], p.y);
    }
  });
  run.Keys("t").Look([&](const Screen& screen, const ObservationState&) {
    // The table prints the ring inclination with the sign turned, to 0.01 degree.
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.2f", -tilt * 180 / M_PI);
    EXPECT_NE(Row(screen, 8).find("Ring Inclination"), std::string::npos) << Row(screen, 8);
    EXPECT_NE(Row(screen, 8).find(expected), std::string::npos) << Row(screen, 8);
  });
  EXPECT_EQ(run.Go(), 0);
}

}  // namespace
}  // namespace ringeye

namespace ringeye {
namespace {

// The precise model's theories hold for the years 1600 to 2500: a date typed
// beyond them is refused in place, and a step that would leave them does
// nothing; the classic model goes on.
TEST(PreciseMoons, StaysInsideItsYears) {
  HeadlessRun typed("2000-01-01 00:00:00");
  typed.Moons(PreciseSky()).Config(Config0()).Keys("\\rd1\\r1\\r3000\\r0\\r0\\r");
  typed.Look([](const Screen& screen, const ObservationState& st) {
    EXPECT_EQ(st.utYear, 2000);
    EXPECT_EQ(testing::RowFrom(screen, 26, 60), "Date out of range");
  });
  EXPECT_EQ(typed.Go(), 0);

  for (const SkySource* model : {&PreciseSky(), &ClassicSky()}) {
    SCOPED_TRACE(std::string(model->Name()));
    HeadlessRun step("2500-12-31 23:55:00");
    step.Moons(*model).Config(Config0()).Keys("\\rf");
    step.Look([model](const Screen&, const ObservationState& st) {
      EXPECT_EQ(st.utYear, model == &PreciseSky() ? 2500 : 2501);
    });
    EXPECT_EQ(step.Go(), 0);
  }
}

// The precise model names itself under the time lines, where the classic
// screen is empty, whatever the zoom, orientation or step; the exit screen's
// credits name each model's theories.
TEST(PreciseMoons, TheScreenAndTheExitNameTheModel) {
  for (const SkySource* model : {&ClassicSky(), &PreciseSky()}) {
    const bool precise = model == &PreciseSky();
    SCOPED_TRACE(precise ? "precise" : "classic");
    HeadlessRun run(kScenes[0].clock);
    run.Moons(*model).Config(Config0()).Keys("\\r");
    int looks = 0;
    const auto marker = [&](const Screen& screen, const ObservationState&) {
      EXPECT_EQ(Cells(screen, 19, 1, 24),
                precise ? "precise moons           " : std::string(24, ' '));
      ++looks;
    };
    run.Look(marker);
    for (const char* keys : {"ZZZZZZ", "i", "zzzzzzzzzzzz", "io", "f", "b"}) {
      run.Keys(keys).Look(marker);
    }
    run.Keys("x");
    EXPECT_NE(run.Go(), 1);
    EXPECT_EQ(looks, 7);
    std::string text;
    for (int row = 1; row <= run.screen().Rows(); ++row) text += Row(run.screen(), row) + "\n";
    EXPECT_NE(text.find(precise ? "Positions from TASS 1.7 (moons) and VSOP87 (planets)"
                                : "Positions from mean orbital elements of 1980"),
              std::string::npos)
        << text;
  }
}

}  // namespace
}  // namespace ringeye
