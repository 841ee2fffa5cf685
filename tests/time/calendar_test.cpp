// The calendar: month lengths and the carrying of every field into range.
#include "time/calendar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/record_at.h"

namespace ringeye {
namespace {

// The six local fields in the order of LocalInstant, so a brace list converts to it position by
// position.
struct Fields {
  float year, month, day, hour, minute, second;
};

// Builds a fresh record through RecordAt; with the default offset of 0 the universal fields match
// the local ones.
ObservationState Normalised(const Fields& f, float offset = 0) {
  return testing::RecordAt({f.year, f.month, f.day, f.hour, f.minute, f.second}, offset);
}

// Compares with exact equality, so each expected value must be exactly what the normalisation
// yields, with no rounding allowed.
void ExpectLocal(const ObservationState& s, const Fields& f) {
  EXPECT_EQ(s.localYear, f.year);
  EXPECT_EQ(s.localMonth, f.month);
  EXPECT_EQ(s.localDay, f.day);
  EXPECT_EQ(s.localHour, f.hour);
  EXPECT_EQ(s.minute, f.minute);
  EXPECT_EQ(s.second, f.second);
}

// Each bound is half-open and covers both the local and the universal sets. The day's upper bound
// is the month length plus one: in February 1996, MonthLength gives 29, so the day must be below
// 30.
void ExpectInRange(const ObservationState& s) {
  EXPECT_GE(s.second, 0);
  EXPECT_LT(s.second, 60);
  EXPECT_GE(s.minute, 0);
  EXPECT_LT(s.minute, 60);
  for (float hour : {s.localHour, s.utHour}) {
    EXPECT_GE(hour, 0);
    EXPECT_LT(hour, 24);
  }
  EXPECT_GE(s.localDay, 1);
  EXPECT_LT(s.localDay, MonthLength(s.localMonth, s.localYear) + 1);
  EXPECT_GE(s.utDay, 1);
  EXPECT_LT(s.utDay, MonthLength(s.utMonth, s.utYear) + 1);
  for (float month : {s.localMonth, s.utMonth}) {
    EXPECT_GE(month, 1);
    EXPECT_LT(month, 13);
  }
}

// Month 0 is expected to have 31 days, the same as December.
TEST(MonthLength, LeapEveryFourthYearCenturiesIncluded) {
  struct Case {
    float m, y, days;
  };
  // Month lengths of the calendar the program keeps (every fourth year leap,
  // 1900 and 2100 too).
  const Case cases[] = {{1, 2001, 31},  {4, 2001, 30}, {11, 2001, 30}, {2, 2001, 28},
                        {2, 1996, 29},  {2, 1900, 29}, {2, 2100, 29},  {0, 2001, 31},
                        {12, 2001, 31}, {2, 1999, 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.m << "/" << c.y);
    EXPECT_EQ(MonthLength(c.m, c.y), c.days);
  }
}

// Cases where one correction per field brings everything into range: the
// results are those of the single corrections.
TEST(NormaliseCalendar, SingleCarries) {
  struct Case {
    const char* what;
    Fields in, out;
  };
  // Expected dates worked by hand, one carry at a time.
  const Case cases[] = {
      {"new year", {2000, 12, 31, 23, 60, 0}, {2001, 1, 1, 0, 0, 0}},
      {"leap day", {1996, 3, 1, 0, -5, 0}, {1996, 2, 29, 23, 55, 0}},
      {"1900 leap day", {1900, 3, 1, 0, -5, 0}, {1900, 2, 29, 23, 55, 0}},
      {"2100 leap day", {2100, 3, 1, 0, -5, 0}, {2100, 2, 29, 23, 55, 0}},
      {"no leap day", {1997, 3, 1, 0, -5, 0}, {1997, 2, 28, 23, 55, 0}},
      {"old year", {2000, 1, 1, 0, -5, 0}, {1999, 12, 31, 23, 55, 0}},
      {"minute 130", {2000, 5, 5, 10, 130, 0}, {2000, 5, 5, 12, 10, 0}},
      {"second into day", {2000, 2, 2, 23, 59, 60}, {2000, 2, 3, 0, 0, 0}},
      {"ten-minute step", {2000, 1, 31, 23, 65, 0}, {2000, 2, 1, 0, 5, 0}},
      {"month 13", {1999, 13, 5, 0, 0, 0}, {2000, 1, 5, 0, 0, 0}},
      {"day 32", {1999, 12, 32, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}},
      {"minute 75", {1999, 6, 5, 3, 75, 0}, {1999, 6, 5, 4, 15, 0}},
      {"month 0", {2000, 0, 5, 0, 0, 0}, {1999, 12, 5, 0, 0, 0}},
      {"month 13 day 32", {1999, 13, 32, 0, 0, 0}, {2000, 2, 1, 0, 0, 0}},
      {"in range", {2000, 7, 14, 12, 30, 15}, {2000, 7, 14, 12, 30, 15}},
  };
  // Each case is also checked for range, so a result with the right local fields but universal
  // fields out of range still fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ObservationState s = Normalised(c.in);
    ExpectLocal(s, c.out);
    ExpectInRange(s);
  }
}

TEST(NormaliseCalendar, UniversalTimeFromTheOffset) {
  // Universal time is local time plus the offset: 20 h + 5 h = 25 h, which carries to 1 h on the
  // next day and crosses into 2001.
  ObservationState s = Normalised({2000, 12, 31, 20, 0, 0}, 5);
  EXPECT_EQ(s.utHour, 1);
  EXPECT_EQ(s.utDay, 1);
  EXPECT_EQ(s.utMonth, 1);
  EXPECT_EQ(s.utYear, 2001);
  // 3 h − 8 h = −5 h, which borrows a day to 19 h on 28 February, since 2001 is not a leap year.
  s = Normalised({2001, 3, 1, 3, 0, 0}, -8);
  EXPECT_EQ(s.utHour, 19);
  EXPECT_EQ(s.utDay, 28);
  EXPECT_EQ(s.utMonth, 2);
  EXPECT_EQ(s.utYear, 2001);
  // Midnight minus one hour borrows across a month boundary into 31 May.
  s = Normalised({2000, 6, 1, 0, 0, 0}, -1);
  EXPECT_EQ(s.utHour, 23);
  EXPECT_EQ(s.utDay, 31);
  EXPECT_EQ(s.utMonth, 5);
}

// Values that one correction per field cannot repair: every field still
// comes into range, at once.
TEST(NormaliseCalendar, CarriesAnySize) {
  struct Case {
    const char* what;
    Fields in;
  };
  const Case cases[] = {
      {"minute 1e30", {2000, 1, 1, 0, 1e30f, 0}},
      {"minute -1e30", {2000, 1, 1, 0, -1e30f, 0}},
      {"hour 50", {2000, 1, 1, 50, 0, 0}},
      {"day 1000", {2000, 1, 1000, 0, 0, 0}},
      {"day -1000", {2000, 1, -1000, 0, 0, 0}},
      {"month -30", {2000, -30, 1, 0, 0, 0}},
      {"seconds 500", {2000, 1, 1, 0, 0, 500}},
      {"fractions", {2000, 2.5f, 30.5f, 23.5f, 59.75f, 59.5f}},
      {"a hair below zero", {2000, 1, 1, 0, -1e-9f, 0}},
      {"five million minutes", {2000, 1, 1, 0, 5e6f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An offset of 5 makes the universal fields need carrying too, so both sets are checked for
    // range.
    ExpectInRange(Normalised(c.in, 5));
  }
  // Month 25 is January of the next year but one; hour 50 two days on.
  ExpectLocal(Normalised({2000, 25, 1, 0, 0, 0}), {2002, 1, 1, 0, 0, 0});
  ExpectLocal(Normalised({2000, 1, 1, 50, 0, 0}), {2000, 1, 3, 2, 0, 0});
  // 576 000 minutes is 400 days. The leap year 2000 takes 366 of them, and the remaining 34 days
  // from 1 January 2001 land on 4 February.
  ExpectLocal(Normalised({2000, 1, 1, 0, 1440 * 400, 0}), {2001, 2, 4, 0, 0, 0});
  // −366 days from 1 March 2000 reaches 1 March 1999, because the year back spans 29 February
  // 2000.
  ExpectLocal(Normalised({2000, 3, 1, 0, -1440 * 366, 0}), {1999, 3, 1, 0, 0, 0});
}

TEST(NormaliseCalendar, ASecondCallChangesNothing) {
  // Every field is out by more than one carry, and the offset is negative, so this call does the
  // first normalisation.
  ObservationState s = Normalised({1999, 14, 40, 30, 200, 90}, -3);
  ExpectInRange(s);
  // This copy is taken after the fields are in range; the second call must leave both the local
  // and the universal fields unchanged.
  const ObservationState before = s;
  NormaliseCalendar(s);
  ExpectLocal(s, {before.localYear, before.localMonth, before.localDay, before.localHour,
                  before.minute, before.second});
  EXPECT_EQ(s.utHour, before.utHour);
  EXPECT_EQ(s.utDay, before.utDay);
}

}  // namespace
}  // namespace ringeye
