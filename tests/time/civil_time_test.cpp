// Typed dates and times: the forms taken, the calendar each tool names, the
// years it takes.
#include "time/civil_time.h"

#include <gtest/gtest.h>

namespace ringeye {
namespace {

TEST(ReadCivilTime, FormsCalendarsAndRanges) {
  const DateRules civil{1, 9999, false, Calendar::kCivil};
  const DateRules classic{-9999, 99999, false, Calendar::kClassic};
  const DateRules events{1600, 2500, true, Calendar::kCivil};
  struct Case {
    const char* text;
    DateRules rules;
    bool taken;
    CivilTime time;  // when taken
    DateForm form;
  };
  const Case cases[] = {
      {"2010-01-04 01:10", civil, true, {2010, 1, 4, 1, 10, 0}, DateForm::kMinute},
      {"2010-01-04 01:10:59", civil, true, {2010, 1, 4, 1, 10, 59}, DateForm::kSecond},
      {"2010-01-04", events, true, {2010, 1, 4, 0, 0, 0}, DateForm::kDate},
      {"2010-01-04", civil, false, {}, DateForm::kDate},  // a time is needed
      // Leap days: the civil calendar is Gregorian from 1582-10-15 and
      // Julian before; the classic one has a leap day every fourth year.
      {"1900-02-29 00:00", civil, false, {}, DateForm::kMinute},
      {"1900-02-29 00:00", classic, true, {1900, 2, 29, 0, 0, 0}, DateForm::kMinute},
      {"1500-02-29 12:00", civil, true, {1500, 2, 29, 12, 0, 0}, DateForm::kMinute},
      {"2000-02-29 00:00", civil, true, {2000, 2, 29, 0, 0, 0}, DateForm::kMinute},
      {"2001-02-29 00:00", classic, false, {}, DateForm::kMinute},
      {"1582-10-10 00:00", civil, false, {}, DateForm::kMinute},  // the days dropped
      {"1582-10-15 00:00", civil, true, {1582, 10, 15, 0, 0, 0}, DateForm::kMinute},
      {"-500-03-01 06:00", classic, true, {-500, 3, 1, 6, 0, 0}, DateForm::kMinute},
      // The years each tool takes.
      {"1599-12-31", events, false, {}, DateForm::kDate},
      {"2501-01-01", events, false, {}, DateForm::kDate},
      {"10000-01-01 00:00", civil, false, {}, DateForm::kMinute},
      // Not dates.
      {"2010-1-04 01:10", civil, false, {}, DateForm::kMinute},
      {"2010-01-04  01:10", civil, false, {}, DateForm::kMinute},
      {"2010-01-04 24:00", civil, false, {}, DateForm::kMinute},
      {"2010-01-04 01:60", civil, false, {}, DateForm::kMinute},
      {"2010-01-04 01:10:60", civil, false, {}, DateForm::kMinute},
      {"2010-01-04 01:10x", civil, false, {}, DateForm::kMinute},
      {"+2010-01-04 01:10", civil, false, {}, DateForm::kMinute},
      {"yesterday", civil, false, {}, DateForm::kMinute},
      {"", civil, false, {}, DateForm::kMinute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CivilTime t{7, 7, 7, 7, 7, 7};
    DateForm form = DateForm::kDate;
    ASSERT_EQ(ReadCivilTime(c.text, c.rules, t, form), c.taken);
    const CivilTime want = c.taken ? c.time : CivilTime{7, 7, 7, 7, 7, 7};
    EXPECT_EQ(t.year, want.year);
    EXPECT_EQ(t.month, want.month);
    EXPECT_EQ(t.day, want.day);
    EXPECT_EQ(t.hour, want.hour);
    EXPECT_EQ(t.minute, want.minute);
    EXPECT_EQ(t.second, want.second);
    if (c.taken) {
      EXPECT_EQ(form, c.form);
    }
  }
}

}  // namespace
}  // namespace ringeye
