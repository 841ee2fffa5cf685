// What the eyepiece shows, in the precise model: a moon's shadow on the
// globe where the line from the Sun through the moon meets it, and a moon in
// Saturn's shadow hidden between the almanac's eclipse contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "almanac/events.h"
#include "almanac/scene.h"
#include "ephemeris/moon_light.h"
#include "ephemeris/precise_sky.h"
#include "shell/moon_table.h"
#include "support/configs.h"
#include "support/headless_run.h"
#include "time/civil_time.h"
#include "views/layout.h"
#include "views/moon_projection.h"

namespace ringeye {
namespace {

using testing::Config0;
using testing::HeadlessRun;

constexpr std::size_t kT = kTitan;  // Titan's place in the record's columns

// The precise record at an instant (UT Julian date), from the series.
ObservationState PreciseAt(double jd) {
  ObservationState s;
  InitialiseState(s);
  s.sky = &PreciseSky();
  s.moonSpans.enabled = false;
  s.julianDate = jd;
  ComputePreciseSky(s);
  return s;
}

// Where the line from the Sun through moon k meets the globe, found apart
// from the program's own solution: walked along in 10 km steps from the moon
// in the almanac's frame (x along the rings, y toward the pole, z toward the
// Earth) until inside the spheroid, then halved to a metre.
Vec3 ShadowByWalking(const Scene& scene, int k) {
  const Vec3 m = scene.moon[static_cast<std::size_t>(k)];
  auto inside = [&](double t) {
    const Vec3 x = Minus(m, Scaled(scene.sun, t));
    const double z = Dot(x, scene.pole);
    const double rho2 = Dot(x, x) - z * z;
    return rho2 / (kEquatorialRadiusKm * kEquatorialRadiusKm) +
               z * z / (kPolarRadiusKm * kPolarRadiusKm) <
           1;
  };
  double t = 0;
  while (!inside(t + 10)) t += 10;
  double lo = t, hi = t + 10;
  while (hi - lo > 0.001) (inside((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
  return Minus(m, Scaled(scene.sun, hi));
}

// During Titan's shadow transit of 4 September 2025 (middle 07:07 UT) the
// picture, at the largest zoom, has the shadow's dark mark where the line
// from the Sun through Titan meets the globe; six hours later it has none.
TEST(Eyepiece, TitansShadowFallsOnTheGlobe) {
  const double jd = JulianDayOf({2025, 9, 4, 7, 7, 0});
  SceneMaker maker(PreciseSky());
  const Vec3 walked = ShadowByWalking(maker.At(jd), kTitan);
  HeadlessRun run("2025-09-04 07:07:00");
  run.Moons(PreciseSky()).Config(Config0()).Keys("\\rZZZZZZZ");
  run.Look([&](const Screen& screen, const ObservationState& st) {
    ASSERT_EQ(st.zoomLevel, 1);  // the largest scale
    ASSERT_EQ(st.shadowOnGlobe[kT], 1);
    EXPECT_EQ(st.shadowMarksDrawn, 1);
    const double sc = st.pixelsPerKm;
    // The program's point against the walked one (apparent and geometric
    // differ by far less than a kilometre so near the centre).
    EXPECT_LT(std::fabs(st.shadowAlongRingsKm[kT] - walked[0]) * sc, 1);
    EXPECT_LT(std::fabs(st.shadowTowardPoleKm[kT] - walked[1]) * sc, 1);
    EXPECT_GT(st.shadowRadiusKm[kT], 1500);  // Titan's umbra: its radius less ~600 km
    EXPECT_LT(st.shadowRadiusKm[kT], 2575);
    // The mark in the darkest colour on the globe, at the walked point.
    const ScreenPoint p =
        OffsetScreenPoint(st, 1, OffsetKm{walked[0], walked[1]}, MarkRounding::kWholeScreen);
    const EarthArea area{st, st.saturnRadiusKm * sc};
    ASSERT_LT(area.GlobeDistance(p.x, p.y), area.globe);
    EXPECT_EQ(screen.At(Screen::Round(p.x), Screen::Round(p.y)), 0);
  });
  EXPECT_EQ(run.Go(), 0);

  HeadlessRun later("2025-09-04 13:00:00");
  later.Moons(PreciseSky()).Config(Config0()).Keys("\\rZZZZZZZ");
  later.Look([](const Screen& screen, const ObservationState& st) {
    EXPECT_EQ(st.shadowMarksDrawn, 0);
    // No pixel of the darkest colour inside the globe's outline, off the
    // ring line and the globe's rim.
    const EarthArea area{st, st.saturnRadiusKm * st.pixelsPerKm};
    int dark = 0;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (area.GlobeDistance(x, y) < area.globe - 3 &&
            std::fabs(y - static_cast<double>(st.viewCentreY)) > 6 && screen.At(x, y) == 0) {
          ++dark;
        }
      }
    }
    EXPECT_EQ(dark, 0);
  });
  EXPECT_EQ(later.Go(), 0);
}

// Titan's eclipse of 12 September 2025: wholly in Saturn's umbra from the
// almanac's second contact to its third, partly (and dimmed) from the first
// to the second and from the third to the fourth, and not drawn at the
// middle while it is eclipsed but not yet behind the globe.
TEST(Eyepiece, AMoonInSaturnsShadowIsHiddenBetweenTheContacts) {
  const double day = JulianDayOf({2025, 9, 12, 0, 0, 0});
  const Event* eclipse = nullptr;
  const auto events = FindEvents(PreciseSky(), day, day + 1);
  for (const Event& e : events) {
    if (e.kind == EventKind::kEclipse && e.moon == kTitan) eclipse = &e;
  }
  ASSERT_NE(eclipse, nullptr);
  const double second = 1.0 / 86400, tenSeconds = 10 * second;
  struct Case {
    double jd;
    InShadow expected;
  };
  const auto& c = eclipse->contacts;
  const Case cases[] = {
      {c[0] + tenSeconds, InShadow::kPartly},
      {c[1] - tenSeconds, InShadow::kPartly},
      {c[1] + tenSeconds, InShadow::kWholly},
      {eclipse->time, InShadow::kWholly},
      {c[2] - tenSeconds, InShadow::kWholly},
      {c[2] + tenSeconds, InShadow::kPartly},
      {c[3] - tenSeconds, InShadow::kPartly},
      {eclipse->penumbraEnd + 60 * second, InShadow::kSunlit},
      {eclipse->penumbraStart - 60 * second, InShadow::kSunlit},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(MinuteText(k.jd));
    EXPECT_EQ(PreciseAt(k.jd).moonInShadow[kT], static_cast<float>(k.expected));
  }

  // In the picture: a minute after the second contact, not yet behind the
  // globe, Titan's mark is gone; a minute before it, it is drawn dimmed.
  for (const double at : {c[1] + 60 * second, c[1] - 60 * second}) {
    const CivilTime t = CivilTimeOf(at);
    char clock[32];
    std::snprintf(clock, sizeof clock, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    SCOPED_TRACE(clock);
    HeadlessRun run(clock);
    run.Moons(PreciseSky()).Config(Config0()).Keys("\\rp");
    run.Look([&](const Screen& screen, const ObservationState& st) {
      const double x = st.moonScreenX[1][kT], y = st.moonScreenY[1][kT];
      const EarthArea area{st, st.saturnRadiusKm * st.pixelsPerKm};
      ASSERT_FALSE(area.Hides(x, y, MoonInFront(st, kTitan)));  // not behind the globe
      const bool wholly = at > c[1];
      const int cx = Screen::Round(x), cy = Screen::Round(y);
      int own = 0, dim = 0;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        own += screen.At(cx + dx, cy + dy) == static_cast<int>(st.moonColour[kT]);
        dim += screen.At(cx + dx, cy + dy) == colour::kDarkGrey;
      }
      EXPECT_EQ(own, 0);
      EXPECT_EQ(dim, wholly ? 0 : 4);
    });
    EXPECT_EQ(run.Go(), 0);
  }
}

}  // namespace
}  // namespace ringeye
