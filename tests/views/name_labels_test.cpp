// The moons' names in the telescope view: never over each other, the globe
// or the view's edge, and every moon shown either named or listed as left out.
#include "views/name_labels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ephemeris/sky_source.h"
#include "hosts/headless_host.h"
#include "support/main_screen_scene.h"
#include "views/layout.h"
#include "views/whole_screen.h"

namespace ringeye {
namespace {

struct Scene {
  Screen screen;
  HeadlessHost host{screen, ClockReading{}, {}};
  Facility io{screen, host};
  ObservationState s;
  Scene(const SkySource& sky, float year, float month, float day) {
    testing::PrepareMainScreen(s, io, year, month, day);
    s.sky = &sky;
    ComputeSkyGeometry(s);
    DrawWholeScreen(s, io);
  }
};

// What must hold of any placing.
void ExpectSound(const ObservationState& s, const NameLabels& labels, int shown) {
  const GlobeOutline globe = GlobeOnScreen(s);
  for (std::size_t i = 0; i < labels.placed.size(); ++i) {
    const NameLabel& a = labels.placed[i];
    SCOPED_TRACE(a.name);
    EXPECT_FALSE(globe.Overlaps(a.box));
    EXPECT_GE(a.box.left, kViewMargin);
    EXPECT_LE(a.box.left + a.box.width, s.screenMaxX - kViewMargin);
    EXPECT_GE(a.box.top, kViewMargin);
    EXPECT_LE(a.box.top + a.box.height, EarthViewLowest(s));
    if (!a.leader) {
      EXPECT_DOUBLE_EQ(a.box.top + a.box.height / 2, a.markY);
    }
    for (std::size_t j = i + 1; j < labels.placed.size(); ++j) {
      EXPECT_FALSE(a.box.Overlaps(labels.placed[j].box)) << labels.placed[j].name;
    }
  }
  EXPECT_EQ(static_cast<int>(labels.placed.size() + labels.dropped.size()), shown);
}

int Shown(const ObservationState& s) {
  int n = 0;
  for (int k = 1; k <= 8; ++k) n += MarkInTelescope(s, k) ? 1 : 0;
  return n;
}

TEST(NameLabels, NeverOverlapInEitherModelOnCrowdedAndOrdinaryNights) {
  struct Case {
    const SkySource& sky;
    float year, month, day;
  } cases[] = {{PreciseSky(), 2026, 12, 13.79f},
               {PreciseSky(), 2025, 5, 6.1f},
               {ClassicSky(), 2026, 12, 13.79f},
               {ClassicSky(), 1995, 8, 10}};
  for (const Case& c : cases) {
    Scene scene(c.sky, c.year, c.month, c.day);
    SCOPED_TRACE(std::string(c.sky.Name()) + " " + std::to_string(c.year));
    const NameLabels labels = PlaceNameLabels(scene.s, {});
    EXPECT_FALSE(labels.placed.empty());
    ExpectSound(scene.s, labels, Shown(scene.s));
  }
}

TEST(NameLabels, CrowdedMarksStackWithLeadersAndTheRestAreLeftOut) {
  Scene scene(PreciseSky(), 2026, 12, 13.79f);
  ObservationState& s = scene.s;
  // Every moon on one spot just east of the globe, in front of it.
  const GlobeOutline globe = GlobeOnScreen(s);
  for (std::size_t k = 1; k <= 8; ++k) {
    s.moonScreenX[kEarthView][k] = static_cast<float>(globe.x + globe.rx + 20);
    s.moonScreenY[kEarthView][k] = static_cast<float>(globe.y);
    s.moonInShadow[k] = 0;
  }
  const NameLabels labels = PlaceNameLabels(s, {});
  ExpectSound(s, labels, 8);
  EXPECT_GE(labels.placed.size(), 4u);
  EXPECT_TRUE(std::any_of(labels.placed.begin(), labels.placed.end(),
                          [](const NameLabel& l) { return l.leader; }));
  // Names five times as wide and tall: two lines fill the view's height,
  // and some names cannot be placed at all.
  const NameLabels wide = PlaceNameLabels(s, {40, 1, 90});
  ExpectSound(s, wide, 8);
  EXPECT_FALSE(wide.dropped.empty());
  // One moon asked for alone gets the place beside its mark.
  const NameLabels alone = PlaceNameLabels(s, {}, 6);
  ASSERT_EQ(alone.placed.size(), 1u);
  EXPECT_EQ(alone.placed[0].moon, 6);
  EXPECT_FALSE(alone.placed[0].leader);
}

}  // namespace
}  // namespace ringeye
