// The moons' mutual occultations and eclipses against published timings of
// the 2008-2010 season, and the discs' overlap the light losses rest on.
#include "almanac/mutual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/moon_table.h"
#include "time/civil_time.h"

namespace ringeye {
namespace {

struct Published {
  const char* source;
  MutualKind kind;
  int active, passive;
  CivilTime middle;  // UT
  // The published first and last contacts (UT), where the source gives them.
  bool hasContacts;
  CivilTime first, last;
};

// Observed light-curve minima, timed by an amateur with a CCD on an 80 cm
// (and a 7 inch) telescope in Munich and published with their light curves:
//  [1] http://www.astrode.de/12sa8mes1.htm (2008-12-08, minima 23:50:41 and
//      23:50:51 against two comparison moons; IMCCE's prediction 23:50:44)
//  [2] http://www.astrode.de/12sa8mes4.htm (2009-07-16, minimum 20:01:11; the
//      prediction 19:59:43 to 20:01:58, minimum 20:00:51)
//  [3] http://www.astrode.de/12sa8mes6.htm (2010-06-05, minimum 23:31:59 +-20 s;
//      the prediction 23:31:53)
// and published predictions of the campaign's season:
//  [4] https://abenteuer-astronomie.de/?p=2429 (Dione occults Rhea on
//      19 December 2008, 3:03:35 to 3:18:50 CET)
//  [5] https://abenteuer-astronomie.de/thetys-verfinstert-mimas-am-2-februar/
//      (Mimas's shadow on Tethys on 2 February 2009, 6:19.8 to 6:25.6 CET)
const Published kPublished[] = {
    {"[1] observed", MutualKind::kOccultation, 3, 2, {2008, 12, 8, 23, 50, 46}, false, {}, {}},
    {"[2] observed",
     MutualKind::kEclipse,
     4,
     3,
     {2009, 7, 16, 20, 1, 11},
     true,
     {2009, 7, 16, 19, 59, 43},
     {2009, 7, 16, 20, 1, 58}},
    {"[3] observed", MutualKind::kOccultation, 3, 4, {2010, 6, 5, 23, 31, 59}, false, {}, {}},
    {"[4] predicted",
     MutualKind::kOccultation,
     4,
     5,
     {2008, 12, 19, 2, 11, 12},
     true,
     {2008, 12, 19, 2, 3, 35},
     {2008, 12, 19, 2, 18, 50}},
    {"[5] predicted",
     MutualKind::kEclipse,
     1,
     3,
     {2009, 2, 2, 5, 22, 42},
     true,
     {2009, 2, 2, 5, 19, 48},
     {2009, 2, 2, 5, 25, 36}},
};

// Every published event is found, by the right moons and kind, its middle
// (and contacts) within a minute: TASS 1.7's own level. The residuals are
// printed (and stated in the README).
TEST(Mutual, MatchesPublishedTimings) {
  const double from = JulianDayOf({2008, 9, 1, 0, 0, 0}), to = JulianDayOf({2010, 7, 1, 0, 0, 0});
  const std::vector<MutualEvent> season = FindMutualEvents(from, to);
  EXPECT_GT(season.size(), 150u);
  for (const Published& p : kPublished) {
    SCOPED_TRACE(p.source);
    const double middle = JulianDayOf(p.middle);
    const MutualEvent* found = nullptr;
    for (const MutualEvent& e : season) {
      if (e.kind == p.kind && e.active == p.active && e.passive == p.passive &&
          std::fabs(e.time - middle) < 0.02) {
        found = &e;
      }
    }
    ASSERT_NE(found, nullptr) << MoonOf(p.active).name << " and " << MoonOf(p.passive).name;
    const double residual = (found->time - middle) * 86400;  // s
    EXPECT_LT(std::fabs(residual), 60);
    std::string line = std::string(p.source) + " " + MoonOf(p.active).name +
                       (p.kind == MutualKind::kEclipse ? " eclipses " : " occults ") +
                       MoonOf(p.passive).name + ": middle " + std::to_string(residual) + " s";
    if (p.hasContacts) {
      const double first = (found->contacts[0] - JulianDayOf(p.first)) * 86400;
      const double last = (found->contacts[3] - JulianDayOf(p.last)) * 86400;
      EXPECT_LT(std::fabs(first), 60);
      EXPECT_LT(std::fabs(last), 60);
      line += ", contacts " + std::to_string(first) + " and " + std::to_string(last) + " s";
    }
    std::printf("%s\n", line.c_str());
  }
}

// The search's own consistency: each event's contacts bracket its middle,
// the inner ones only for a total or annular one, the light lost within
// 0..1, and events in time order.
TEST(Mutual, EventsAreWellFormed) {
  const double from = JulianDayOf({2009, 7, 1, 0, 0, 0}), to = JulianDayOf({2009, 8, 1, 0, 0, 0});
  const std::vector<MutualEvent> month = FindMutualEvents(from, to);
  ASSERT_FALSE(month.empty());
  double last = from;
  for (const MutualEvent& e : month) {
    SCOPED_TRACE(MinuteText(e.time));
    EXPECT_GE(e.time, last);
    last = e.time;
    EXPECT_NE(e.active, e.passive);
    EXPECT_LT(e.contacts[0], e.time);
    EXPECT_GT(e.contacts[3], e.time);
    EXPECT_EQ(std::isnan(e.contacts[1]), e.shape == MutualShape::kPartial);
    if (e.shape != MutualShape::kPartial) {
      EXPECT_LE(e.contacts[0], e.contacts[1]);
      EXPECT_LE(e.contacts[1], e.time);
      EXPECT_LE(e.time, e.contacts[2]);
      EXPECT_LE(e.contacts[2], e.contacts[3]);
    }
    EXPECT_GE(e.impactKm, 0);
    EXPECT_GT(e.lightLoss, 0);
    EXPECT_LE(e.lightLoss, 1);
    EXPECT_LE(e.pairLightLoss, e.lightLoss);
  }
}

TEST(Mutual, DiscOverlap) {
  constexpr double kPi = 3.14159265358979323846;
  struct Case {
    double a, b, d, area;
  } cases[] = {
      {1, 1, 2, 0},                               // touching
      {1, 1, 3, 0},                               // apart
      {2, 1, 0.5, kPi},                           // the smaller wholly inside
      {1, 2, 0, kPi},                             // ... either way round
      {1, 1, 0, kPi},                             // the same disc
      {1, 1, 1, 2 * kPi / 3 - std::sqrt(3) / 2},  // two unit discs a radius apart
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DiscOverlap(c.a, c.b, c.d), c.area, 1e-12) << c.a << " " << c.b << " " << c.d;
  }
}

}  // namespace
}  // namespace ringeye
