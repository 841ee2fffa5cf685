// The observer's site: the sky's clock and the times of rising and setting
// against published tables.
#include "almanac/site.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ephemeris/delta_t.h"
#include "time/civil_time.h"

namespace ringeye {
namespace {

TEST(Site, ReadsLatitudeLongitudeAndHeight) {
  const auto berlin = ReadSite("52.5,13.4");
  ASSERT_TRUE(berlin);
  EXPECT_EQ(berlin->latitude, 52.5);
  EXPECT_EQ(berlin->longitude, 13.4);
  EXPECT_EQ(berlin->height, 0);
  const auto high = ReadSite("-24.6,-70.4,2635");
  ASSERT_TRUE(high);
  EXPECT_EQ(high->height, 2635);
  EXPECT_TRUE(ReadSite("+52.,.5"));
  const auto spaced = ReadSite("52.5, 13.4,  34");  // blanks after the commas
  ASSERT_TRUE(spaced);
  EXPECT_EQ(spaced->longitude, 13.4);
  EXPECT_EQ(spaced->height, 34);
  for (
      const char* bad :
      {"",           "52.5",        "52.5,",         ",13.4",       "91,0",       "0,181",
       "52.5,13.4,", "a,b",         "52.5,13.4,1,2", "nan,0",       "52.5 ,13.4", "52.5,13.4,20000",
       "0x1p4,0x10", "\v52.5,13.4", "\f52.5,13.4",   "52.5,\v13.4", "1e1,0",      "inf,0",
       "52..5,13.4", ".,0",         "-,0",           "+-5,0",       "52.5,13.4\n"}) {
    EXPECT_FALSE(ReadSite(bad)) << bad;
  }
}

// Greenwich mean sidereal time at 1987-04-10 0h UT and 19:21 UT (Meeus,
// Astronomical Algorithms, examples 12.a and 12.b).
TEST(Site, MeanSiderealTime) {
  const double degrees = 180 / 3.14159265358979323846;
  EXPECT_NEAR(MeanSiderealTime(2446895.5) * degrees, 197.693195, 1e-5);
  EXPECT_NEAR(MeanSiderealTime(2446896.30625) * degrees, 128.737873, 1e-5);
}

// Published times, to the minute, in the place's local time.
struct Published {
  const char* what;
  double latitude, longitude;  // degrees
  int utOffset;                // hours, local minus UT
  CivilTime localNoon;         // the noon that begins the night
  double Night::*field;
  CivilTime local;  // the published time
  const char* source;
};

TEST(Site, RisingAndSettingAsPublished) {
  const Published cases[] = {
      {"sunset",
       40,
       -90,
       -5,
       {2025, 6, 29, 12, 0, 0},
       &Night::sunSets,
       {2025, 6, 29, 20, 33, 0},
       "Astronomy magazine, The Sky Today, 29 June 2025 (40 N 90 W)"},
      {"sunrise",
       40,
       -90,
       -5,
       {2025, 6, 28, 12, 0, 0},
       &Night::sunRises,
       {2025, 6, 29, 5, 34, 0},
       "Astronomy magazine, The Sky Today, 29 June 2025 (40 N 90 W)"},
      {"sunset",
       41.39,
       -70.51,
       -4,
       {2011, 5, 13, 12, 0, 0},
       &Night::sunSets,
       {2011, 5, 13, 19, 51, 0},
       "Vineyard Gazette, 12 May 2011 (Edgartown)"},
      {"sunrise",
       41.39,
       -70.51,
       -5,
       {2011, 11, 17, 12, 0, 0},
       &Night::sunRises,
       {2011, 11, 18, 6, 33, 0},
       "Vineyard Gazette, 18 November 2011 (Edgartown)"},
      {"sunset",
       41.39,
       -70.51,
       -5,
       {2011, 11, 18, 12, 0, 0},
       &Night::sunSets,
       {2011, 11, 18, 16, 19, 0},
       "Vineyard Gazette, 18 November 2011 (Edgartown)"},
      // The week of the 2013 opposition: "Today, the ringed planet rises at
      // 7:40 p.m.; sunset is at 7:46 p.m.", the night after the full Moon of
      // 25 April; the paper's town, Pittsfield, taken as the place.
      {"Saturn rises",
       42.45,
       -73.25,
       -4,
       {2013, 4, 26, 12, 0, 0},
       &Night::saturnRises,
       {2013, 4, 26, 19, 40, 0},
       "The Berkshire Eagle, 26 April 2013 (Pittsfield)"},
      {"sunset",
       42.45,
       -73.25,
       -4,
       {2013, 4, 26, 12, 0, 0},
       &Night::sunSets,
       {2013, 4, 26, 19, 46, 0},
       "The Berkshire Eagle, 26 April 2013 (Pittsfield)"},
      // The day after the opposition of 10 October 1997, London, to five
      // minutes: "Saturn rises tonight at 6.20pm BST and sets in the morning
      // at 6.10am. It will be due south at 11.45pm", the last two in GMT
      // (ours sets at 6.07).
      {"Saturn rises",
       51.5,
       -0.12,
       1,
       {1997, 10, 11, 12, 0, 0},
       &Night::saturnRises,
       {1997, 10, 11, 18, 20, 0},
       "The Independent, The Sky at Night, October 1997 (London)"},
      {"Saturn due south",
       51.5,
       -0.12,
       0,
       {1997, 10, 11, 12, 0, 0},
       &Night::saturnTransits,
       {1997, 10, 11, 23, 45, 0},
       "The Independent, The Sky at Night, October 1997 (London)"},
  };
  for (const Published& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + c.source);
    SiteSky sky(Site{c.latitude, c.longitude, 0});
    const Night night =
        NightAt(sky, JulianDayOf(c.localNoon) - c.utOffset / 24.0, Twilight::kNautical);
    const double expected = JulianDayOf(c.local) - c.utOffset / 24.0;
    std::printf("%s: %s, ours %.1f min from it\n", c.source, c.what,
                (night.*c.field - expected) * 1440);
    EXPECT_NEAR(night.*c.field, expected, 2.0 / 1440);
  }
}

// Saturn's topocentric place against JPL's own: the SPICE toolkit's published
// example of its geometry finder (gfposc_c, NAIF) gives the instants in
// 2009 January when Saturn's apparent elevation (light time and aberration,
// no refraction) at the Goldstone antenna DSS-14 passes 6 degrees. Ours,
// refraction taken off, crosses 6 degrees within seconds of each.
TEST(Site, SaturnCrossesSixDegreesWhenJplSays) {
  const Site dss14{35.425901, -116.889538, 1001};  // NAIF's station file, rounded
  struct Crossing {
    int day, hour, minute;
    double second;  // TDB
    bool rising;
  } crossings[] = {
      {1, 6, 52, 14.372881, true},   {1, 18, 20, 41.050047, false}, {2, 6, 48, 17.641267, true},
      {2, 18, 16, 45.859623, false}, {3, 6, 44, 20.383435, true},   {3, 18, 12, 50.385687, false},
      {4, 6, 40, 22.601451, true},   {4, 18, 8, 54.628325, false},
  };
  const double lift = Refraction(6);  // degrees, at a true altitude of 6 degrees
  SiteSky sky(dss14);
  for (const Crossing& c : crossings) {
    const double tdb =
        JulianDayOf(CivilTime{2009, 1, c.day, c.hour, c.minute, 0}) + c.second / 86400;
    const double ut = tdb - DeltaTSeconds(tdb) / 86400;  // TDB and TT differ by under 2 ms
    const double minute = 1.0 / 1440;
    const double rate = (sky.Saturn(ut + minute).altitude - sky.Saturn(ut - minute).altitude) / 2;
    EXPECT_EQ(rate > 0, c.rising);
    const double off = (sky.Saturn(ut).altitude - (6 + lift)) / rate;  // minutes
    std::printf("2009-01-0%d %02d:%02d TDB, Saturn %s 6 degrees: ours %.2f min from it\n", c.day,
                c.hour, c.minute, c.rising ? "above" : "below", -off);
    EXPECT_LT(std::fabs(off), 0.1);
  }
}

}  // namespace
}  // namespace ringeye
