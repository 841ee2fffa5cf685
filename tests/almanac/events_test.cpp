// The almanac's events: dates and times against published predictions, each
// found instant against a second-by-second look at the same geometry, and
// nothing a finer scan sees left out; the calendar it prints with.
#include "almanac/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "almanac/scene.h"
#include "shell/moon_table.h"
#include "time/civil_time.h"

namespace ringeye {
namespace {

constexpr double kMinute = 1.0 / 1440, kSecond = 1.0 / 86400;

double Jd(int y, int mo, int d, int h = 0, int mi = 0) { return JulianDayOf({y, mo, d, h, mi, 0}); }

TEST(CivilTime, JulianDatesBothWays) {
  // Meeus, Astronomical Algorithms, chapter 7: J2000.0, the Gregorian
  // reform's first day, and 1957 October 4.81 (Sputnik 1); the last second
  // the tools take, from J2000.0 plus the days to 2501-01-01 (Python's
  // proleptic Gregorian date arithmetic).
  struct Case {
    CivilTime t;
    double jd;
  } cases[] = {{{2000, 1, 1, 12, 0, 0}, 2451545.0},
               {{1582, 10, 15, 0, 0, 0}, 2299160.5},
               {{1957, 10, 4, 19, 26, 24}, 2436116.31},
               {{2500, 12, 31, 23, 59, 59}, 2634531.5 - kSecond}};
  for (const Case& c : cases) {
    EXPECT_NEAR(JulianDayOf(c.t), c.jd, 1e-6) << c.t.year;
    const CivilTime back = CivilTimeOf(c.jd);
    EXPECT_EQ(SecondText(c.jd), SecondText(JulianDayOf(back)));
    EXPECT_EQ(back.day, c.t.day);
  }
  // A time a moment before midnight rounds into the next day, whole.
  EXPECT_EQ(SecondText(Jd(2025, 12, 31) + 1 - 0.3 * kSecond), "2026-01-01T00:00:00Z");
  EXPECT_EQ(MinuteText(Jd(2025, 3, 23, 17, 47) + 31 * kSecond), "2025-03-23 17:48");
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
}

// The ring-plane crossings published for 1995-96, 2009 and 2025: each must
// come out within a day of its date, in the same order, and no others.
TEST(Events, RingPlaneCrossingsOnThePublishedDates) {
  // NASA PDS, "Saturn Ring Plane Crossing 1995" mission overview: the Earth
  // on 1995 May 22, Aug 10, 1996 Feb 11, 2009 Sep 4 and 2025 Mar 23; the Sun
  // over 1995 Nov 17-21 (its disc takes four days; its centre on the 19th).
  // NASA's Cassini equinox reports: the Sun on 2009 Aug 11. Meeus's tables:
  // the Sun on 2025 May 6.
  struct Crossing {
    EventKind kind;
    int y, mo, d;
  };
  struct Span {
    double from, to;
    std::vector<Crossing> published;
  } spans[] = {
      {Jd(1995, 1, 1),
       Jd(1996, 7, 1),
       {{EventKind::kEarthCrossesRings, 1995, 5, 22},
        {EventKind::kEarthCrossesRings, 1995, 8, 10},
        {EventKind::kSunCrossesRings, 1995, 11, 19},
        {EventKind::kEarthCrossesRings, 1996, 2, 11}}},
      {Jd(2009, 6, 1),
       Jd(2010, 1, 1),
       {{EventKind::kSunCrossesRings, 2009, 8, 11}, {EventKind::kEarthCrossesRings, 2009, 9, 4}}},
      {Jd(2025, 1, 1),
       Jd(2025, 7, 1),
       {{EventKind::kEarthCrossesRings, 2025, 3, 23}, {EventKind::kSunCrossesRings, 2025, 5, 6}}}};
  for (const Span& span : spans) {
    const auto found =
        FindEvents(PreciseSky(), span.from, span.to, {.moons = false, .crossings = true});
    ASSERT_EQ(found.size(), span.published.size()) << MinuteText(span.from);
    for (std::size_t i = 0; i < found.size(); ++i) {
      const Crossing& c = span.published[i];
      const double day = Jd(c.y, c.mo, c.d);
      EXPECT_EQ(found[i].kind, c.kind) << MinuteText(found[i].time);
      // Within a day of the published date: inside [day - 1, day + 2).
      EXPECT_GE(found[i].time, day - 1) << MinuteText(found[i].time);
      EXPECT_LT(found[i].time, day + 2) << MinuteText(found[i].time);
    }
  }
}

// One event as listed for the given moon and kind whose span holds t.
const Event* Around(const std::vector<Event>& events, int moon, EventKind kind, double t) {
  for (const Event& e : events) {
    if (e.moon == moon && e.kind == kind && e.start - 1 < t && t < e.end + 1) return &e;
  }
  return nullptr;
}

// Titan in two busy seasons, against predictions published for observers.
// Published contacts are the moon's or its shadow's edge; ours are its
// centre on the outline. Titan's disc is 0.085 radii across, which puts a
// contact up to half an hour from the centre's crossing on a slanting path.
TEST(Events, TitanAgreesWithPublishedPredictions) {
  constexpr int kTitan = 6;
  constexpr double kContact = 30 * kMinute;  // a contact against the centre's crossing
  struct Case {
    const char* what;
    EventKind kind;
    double published;  // the published instant
    bool start;        // it is a start (else an end) of the event
    const char* source;
  } cases[] = {
      {"2009-03-28 shadow: 2nd contact 08:45", EventKind::kShadowTransit, Jd(2009, 3, 28, 8, 45),
       true, "IceInSpace, 'Titan Shadow Transits on Saturn in 2009', 2 March 2009"},
      {"2009-03-28 shadow: 3rd contact just after 12:00", EventKind::kShadowTransit,
       Jd(2009, 3, 28, 12, 0), false, "IceInSpace (as above)"},
      {"2025-07-02 shadow appears at the east limb about 07:30", EventKind::kShadowTransit,
       Jd(2025, 7, 2, 7, 30), true, "Astronomy magazine, The Sky Today, 2 July 2025"},
      {"2025-08-03 shadow begins 06:03", EventKind::kShadowTransit, Jd(2025, 8, 3, 6, 3), true,
       "Astronomy magazine's column for 3 August 2025, as reprinted"},
      {"2025-08-03 shadow ends 11:12", EventKind::kShadowTransit, Jd(2025, 8, 3, 11, 12), false,
       "same"},
      {"2025-08-19 shadow begins 05:26", EventKind::kShadowTransit, Jd(2025, 8, 19, 5, 26), true,
       "Astronomy magazine's column for 18 August 2025, as reprinted"},
      {"2025-09-12 Titan gone into the shadow 03:33", EventKind::kEclipse, Jd(2025, 9, 12, 3, 33),
       true, "Astronomy magazine's column for 11 September 2025, as summarised"},
      {"2025-09-12 Titan reappears from behind the globe 07:30-08:05", EventKind::kOccultation,
       Jd(2025, 9, 12, 7, 47), false, "same"},
      {"2025-09-20 shadow begins 05:09", EventKind::kShadowTransit, Jd(2025, 9, 20, 5, 9), true,
       "Sky & Telescope, as reported for 20 September 2025"},
  };
  const auto found2009 = FindEvents(PreciseSky(), Jd(2009, 3, 27), Jd(2009, 3, 30));
  const auto found2025 = FindEvents(PreciseSky(), Jd(2025, 7, 1), Jd(2025, 9, 22));
  for (const Case& c : cases) {
    const auto& found = c.published < Jd(2020, 1, 1) ? found2009 : found2025;
    const Event* e = Around(found, kTitan, c.kind, c.published);
    ASSERT_NE(e, nullptr) << c.what << " (" << c.source << ")";
    const double ours = c.start ? e->start : e->end;
    EXPECT_NEAR(ours, c.published, kContact)
        << c.what << ": ours " << MinuteText(ours) << " (" << c.source << ")";
  }
  // The grazing transit of 2009-03-12, 11:15 UT (IceInSpace): Titan's centre
  // inside the outline then.
  const auto graze = FindEvents(PreciseSky(), Jd(2009, 3, 12), Jd(2009, 3, 13));
  const Event* transit = Around(graze, kTitan, EventKind::kTransit, Jd(2009, 3, 12, 11, 15));
  ASSERT_NE(transit, nullptr);
  EXPECT_LT(transit->start, Jd(2009, 3, 12, 11, 15));
  EXPECT_GT(transit->end, Jd(2009, 3, 12, 11, 15));
}

// Each moon's side of the globe seen from the Earth and from the Sun, looked
// at every 20 seconds over two days of 2025's busy season: every change the
// look sees is a listed start or end within 20 seconds, and every listed one
// is seen; and each listed instant is the second the state changes.
// The contacts: in their order around the centre's crossings (the first
// before the second, the third before the fourth, the inner pair within the
// event, a grazing event without them), and against the published contacts
// that agree (docs/almanac-checks.md has the rest).
TEST(Events, ContactsInOrderAndAsPublished) {
  const auto events = FindEvents(PreciseSky(), Jd(2025, 9, 1), Jd(2025, 9, 21));
  int checked = 0, grazing = 0;
  for (const Event& e : events) {
    if (!Lasts(e.kind)) continue;
    SCOPED_TRACE(MinuteText(e.time) + " " + KindText(e.kind) + " of moon " +
                 std::to_string(e.moon));
    ASSERT_FALSE(std::isnan(e.contacts[0]));
    ASSERT_FALSE(std::isnan(e.contacts[3]));
    EXPECT_LT(e.contacts[0], e.contacts[3]);
    if (std::isnan(e.contacts[1])) {
      EXPECT_TRUE(std::isnan(e.contacts[2]));
      ++grazing;
      continue;
    }
    EXPECT_LE(e.contacts[0], e.contacts[1]);
    EXPECT_LE(e.contacts[1], e.contacts[2]);
    EXPECT_LE(e.contacts[2], e.contacts[3]);
    EXPECT_GT(e.contacts[1], e.start - 1.0 / 24);
    EXPECT_LT(e.contacts[2], e.end + 1.0 / 24);
    if (e.kind == EventKind::kTransit || e.kind == EventKind::kOccultation) {
      // The disc is a moon's width: the centre crosses between the contacts.
      EXPECT_LT(e.contacts[0], e.start);
      EXPECT_GT(e.contacts[1], e.start);
      EXPECT_LT(e.contacts[2], e.end);
      EXPECT_GT(e.contacts[3], e.end);
    }
    ++checked;
  }
  EXPECT_GT(checked, 200);
  // The published contacts whose sources say which contact they give.
  struct Published {
    const char* what;
    EventKind kind;
    double around;  // an instant inside the event
    int contact;    // 0..3 for I..IV
    double published;
    const char* source;
  } published[] = {
      {"Titan's shadow first appears 05:00", EventKind::kShadowTransit, Jd(2025, 9, 4, 7), 0,
       Jd(2025, 9, 4, 5, 0), "Astronomy magazine's column for 4 September 2025, as reported"},
      {"Titan's shadow wholly on the disc some 25 minutes later", EventKind::kShadowTransit,
       Jd(2025, 9, 4, 7), 1, Jd(2025, 9, 4, 5, 25), "same"},
      {"Titan's partial transit ends 15 minutes after the shadow's 09:15", EventKind::kTransit,
       Jd(2025, 9, 4, 9, 6), 3, Jd(2025, 9, 4, 9, 30), "same"},
      {"Titan begins to reappear 07:30", EventKind::kOccultation, Jd(2025, 9, 12, 6, 24), 2,
       Jd(2025, 9, 12, 7, 30), "Astronomy magazine's column for 11 September 2025"},
      {"Titan wholly out again 08:05", EventKind::kOccultation, Jd(2025, 9, 12, 6, 24), 3,
       Jd(2025, 9, 12, 8, 5), "same"},
  };
  for (const Published& p : published) {
    const Event* e = Around(events, 6, p.kind, p.around);  // Titan
    ASSERT_NE(e, nullptr) << p.what;
    // The transit of 4 September is partial: Titan's centre never crosses.
    EXPECT_EQ(e->partial, p.kind == EventKind::kTransit) << p.what;
    const double ours = e->contacts[static_cast<std::size_t>(p.contact)];
    EXPECT_NEAR(ours, p.published, 3 * kMinute)
        << p.what << ": ours " << SecondText(ours) << " (" << p.source << ")";
  }
}

// A centre crossing shorter than the search's four-minute step, found from the
// least of the moon's measure against the outline between looks: Enceladus
// clips the globe's limb on 2012-08-09 for under three minutes. A look every
// second finds the same start and end.
TEST(Events, ACrossingBetweenTwoLooksIsListed) {
  const auto events = FindEvents(PreciseSky(), Jd(2012, 8, 9, 17), Jd(2012, 8, 9, 19));
  const Event* e = Around(events, 2, EventKind::kTransit, Jd(2012, 8, 9, 18, 9));  // Enceladus
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->partial);
  EXPECT_LT(e->end - e->start, kSearchStepDays);
  SceneMaker maker(PreciseSky());
  double start = 0, end = 0;
  for (double t = Jd(2012, 8, 9, 18, 0); t < Jd(2012, 8, 9, 18, 20); t += kSecond) {
    const bool in = SideSeenFromEarth(maker.At(t), 2) == Side::kInFront;
    if (in && start == 0) start = t;
    if (in) end = t;
  }
  EXPECT_NEAR(e->start, start, 1.5 * kSecond) << SecondText(e->start);
  EXPECT_NEAR(e->end, end, 1.5 * kSecond) << SecondText(e->end);
}

TEST(Events, AgreeWithALookEveryFewSeconds) {
  const double from = Jd(2025, 9, 11, 12), to = Jd(2025, 9, 13, 12);
  const auto events = FindEvents(PreciseSky(), from - 1, to + 1);
  std::vector<double> listed;  // starts and ends inside the window
  for (const Event& e : events) {
    if (!Lasts(e.kind) || e.partial) continue;  // the centre never crosses in a partial one
    for (double t : {e.start, e.end}) {
      if (t > from && t < to) listed.push_back(t);
    }
  }
  SceneMaker maker(PreciseSky());
  const double step = 20 * kSecond;
  std::vector<double> seen;
  auto sides = [&](double t) {
    const Scene s = maker.At(t);
    std::vector<Side> v;
    for (int k = 1; k <= 8; ++k) {
      v.push_back(SideSeenFromEarth(s, k));
      v.push_back(SideOfGlobe(s, k, s.sun));
    }
    return v;
  };
  std::vector<Side> before = sides(from);
  for (double t = from + step; t < to; t += step) {
    const std::vector<Side> now = sides(t);
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (now[i] != before[i]) seen.push_back(t);
    }
    before = now;
  }
  ASSERT_GT(seen.size(), 40u);  // a busy season: dozens of starts and ends in two days
  ASSERT_EQ(seen.size(), listed.size());
  std::sort(listed.begin(), listed.end());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_LE(seen[i] - listed[i], step + kSecond) << MinuteText(seen[i]);
    EXPECT_GE(seen[i] - listed[i], -kSecond) << MinuteText(seen[i]);
  }
  // Second by second around a few of them: the state changes within a
  // second of the listed instant.
  for (std::size_t i = 0; i < listed.size(); i += 9) {
    const double t = listed[i];
    std::vector<Side> a = sides(t - 2 * kSecond), b = sides(t + 2 * kSecond);
    EXPECT_NE(a, b) << MinuteText(t);
    EXPECT_EQ(sides(t - 2 * kSecond), sides(t - 1.5 * kSecond));
  }
}

// Titan's and Iapetus's greatest elongations: the farthest point of the
// apparent path, on the side named.
TEST(Events, GreatestElongationsAreTheFarthestPoints) {
  const auto events = FindEvents(PreciseSky(), Jd(2025, 1, 1), Jd(2025, 4, 1));
  SceneMaker maker(PreciseSky());
  int count[9] = {};
  for (const Event& e : events) {
    if (e.kind != EventKind::kEastElongation && e.kind != EventKind::kWestElongation) continue;
    ++count[e.moon];
    auto distance = [&](double t) {
      const Vec3 m = ApparentOffset(maker.At(t), e.moon);
      return std::hypot(m[0], m[1]);
    };
    for (double d : {1 * kMinute, 60 * kMinute, 1.0}) {
      EXPECT_GE(distance(e.time), distance(e.time - d)) << MinuteText(e.time);
      EXPECT_GE(distance(e.time), distance(e.time + d)) << MinuteText(e.time);
    }
    const double east = maker.At(e.time).eastKm[static_cast<std::size_t>(e.moon)];
    EXPECT_EQ(e.kind == EventKind::kEastElongation, east > 0) << MinuteText(e.time);
  }
  // Titan turns every 15.95 days: 11 elongations in 90 days; Iapetus every
  // 79.3 days: 2 or 3.
  EXPECT_EQ(count[6], 11);
  EXPECT_GE(count[8], 2);
  EXPECT_LE(count[8], 3);
}

// The classic model's moons give the same kinds of events, on its own
// circular orbits: a Titan transit in the classic busy season of 2009 too.
TEST(Events, TheClassicModelFindsItsOwnEvents) {
  const auto events = FindEvents(ClassicSky(), Jd(2009, 3, 1), Jd(2009, 3, 15));
  int transits = 0, shadows = 0;
  for (const Event& e : events) {
    transits += e.kind == EventKind::kTransit;
    shadows += e.kind == EventKind::kShadowTransit;
    if (Lasts(e.kind)) {
      EXPECT_LT(e.start, e.end);
    }
  }
  EXPECT_GT(transits, 10);
  EXPECT_GT(shadows, 10);
}

}  // namespace
}  // namespace ringeye

namespace ringeye {
namespace {

// A search for some moons or some kinds does only their work, and finds each
// of their events exactly as the whole search does: the same instants, to the
// last bit, and no other.
TEST(Events, AFilteredSearchFindsTheWholeSearchsEvents) {
  const double from = Jd(2025, 1, 1), to = Jd(2025, 7, 1);
  const std::vector<Event> whole = FindEvents(PreciseSky(), from, to);
  struct Case {
    const char* what;
    EventSearch search;
    std::vector<EventKind> kinds;
  } cases[] = {
      {"Titan's shadow transits",
       {.crossings = false, .moonSet = 1u << kTitan, .seenFromEarth = false, .elongations = false},
       {EventKind::kShadowTransit, EventKind::kEclipse}},
      {"Rhea and Dione seen from the Earth",
       {.crossings = false,
        .moonSet = 1u << kRhea | 1u << kDione,
        .seenFromSun = false,
        .elongations = false},
       {EventKind::kTransit, EventKind::kOccultation}},
      {"Iapetus's elongations",
       {.crossings = false,
        .moonSet = 1u << kIapetus,
        .seenFromEarth = false,
        .seenFromSun = false},
       {EventKind::kEastElongation, EventKind::kWestElongation}},
      {"the ring plane",
       {.moons = false},
       {EventKind::kEarthCrossesRings, EventKind::kSunCrossesRings}},
      {"Mimas, everything",
       {.crossings = false, .moonSet = 1u << kMimas},
       {EventKind::kTransit, EventKind::kOccultation, EventKind::kShadowTransit,
        EventKind::kEclipse, EventKind::kEastElongation, EventKind::kWestElongation}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Event> expected;
    for (const Event& e : whole) {
      const bool kind = std::find(c.kinds.begin(), c.kinds.end(), e.kind) != c.kinds.end();
      if (kind && (e.moon == 0 || (c.search.moonSet & (1u << e.moon)))) expected.push_back(e);
    }
    const std::vector<Event> found = FindEvents(PreciseSky(), from, to, c.search);
    ASSERT_EQ(found.size(), expected.size());
    EXPECT_FALSE(found.empty());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].moon, expected[i].moon);
      EXPECT_EQ(found[i].kind, expected[i].kind);
      EXPECT_EQ(found[i].time, expected[i].time) << SecondText(expected[i].time);
      EXPECT_EQ(found[i].start, expected[i].start);
      EXPECT_EQ(found[i].end, expected[i].end);
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(found[i].contacts[k] == expected[i].contacts[k] ||
                    (std::isnan(found[i].contacts[k]) && std::isnan(expected[i].contacts[k])));
      }
    }
  }
}

}  // namespace
}  // namespace ringeye
