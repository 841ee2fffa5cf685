// The almanac's local time: offsets in quarter hours and zones by name, with
// their summer time, and the chart's days in such a zone.
#include "almanac/local_zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/chart.h"
#include "time/civil_time.h"

namespace ringeye {
namespace {

TEST(LocalZone, ReadsOffsetsAndNames) {
  struct Case {
    const char* text;
    bool taken;
    const char* name;
    int januaryMinutes, julyMinutes;  // local minus UT in mid-January and mid-July 2026
  };
  const Case cases[] = {
      {"0", true, "UT", 0, 0},
      {"1", true, "UT+1", 60, 60},
      {"-5", true, "UT-5", -300, -300},
      {"5.5", true, "UT+5:30", 330, 330},
      {"5:30", true, "UT+5:30", 330, 330},
      {"-3:30", true, "UT-3:30", -210, -210},
      {"5.75", true, "UT+5:45", 345, 345},
      {"14", true, "UT+14", 840, 840},
      {"-12", true, "UT-12", -720, -720},
      {"Asia/Kolkata", true, "Asia/Kolkata", 330, 330},
      {"Europe/Berlin", true, "Europe/Berlin", 60, 120},
      {"America/St_Johns", true, "America/St_Johns", -210, -150},
      {"Pacific/Chatham", true, "Pacific/Chatham", 825, 765},
      {"15", false, "", 0, 0},
      {"-12:15", false, "", 0, 0},
      {"5:20", false, "", 0, 0},
      {"Mars/Olympus", false, "", 0, 0},
      {"", false, "", 0, 0},
      {"Europe/Berlin ", false, "", 0, 0},
  };
  const double january = JulianDayOf({2026, 1, 15, 12, 0, 0});
  const double july = JulianDayOf({2026, 7, 15, 12, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto zone = LocalZone::Read(c.text);
    ASSERT_EQ(zone.has_value(), c.taken);
    if (!zone) continue;
    EXPECT_EQ(zone->name(), c.name);
    EXPECT_EQ(zone->MinutesAt(january), c.januaryMinutes);
    EXPECT_EQ(zone->MinutesAt(july), c.julyMinutes);
    // A local wall-clock time back to UT.
    EXPECT_NEAR(zone->UtOf(july + c.julyMinutes / 1440.0), july, 1e-9);
  }
}

// Berlin's summer time begins on 29 March 2026 at 1h UT: the lines of the
// 30th and 31st stand an hour earlier in UT, and their days are marked.
TEST(LocalZone, TheChartsDaysFollowSummerTime) {
  ChartOptions o;
  o.year = 2026;
  o.month = 3;
  o.zone = *LocalZone::Read("Europe/Berlin");
  o.height = 4000;  // about five pixels an hour
  const Chart chart = MakeChart(o);
  std::vector<std::string> days;
  bool caption = false;
  for (const Label& l : chart.labels) {
    if (l.text.rfind("Mar ", 0) == 0) days.push_back(l.text);
    caption = caption || l.text.find("days from 0h Europe/Berlin (UT+1, * UT+2)") == 0;
  }
  EXPECT_TRUE(caption);
  ASSERT_EQ(days.size(), 31u);
  EXPECT_EQ(days[27], "Mar 28");
  EXPECT_EQ(days[28], "Mar 29");
  EXPECT_EQ(days[29], "Mar 30*");
  EXPECT_EQ(days[30], "Mar 31*");
  // The day lines (the whole plot wide, unlike the hour marks): the 29th is
  // 23 hours long.
  std::vector<double> lines;
  for (const Box& b : chart.boxes) {
    if (b.height == 1 && b.width > 100) lines.push_back(b.y);
  }
  ASSERT_EQ(lines.size(), 32u);
  const double day = lines[2] - lines[1];
  EXPECT_NEAR(lines[29] - lines[28], day * 23 / 24, 1.5);
  EXPECT_NEAR(lines[30] - lines[29], day, 1.5);
}

// Every local time around the changes of 37 zones from 1970 to 2030 (gaps,
// overlaps, changes at midnight, Samoa's lost day) read back to UT as an
// independent reader of the same database reads it: a time in a gap moves
// forward by the gap, one in an overlap is the earlier instant.
TEST(LocalZone, ReadsLocalTimesAsAnIndependentReaderOfTheDatabase) {
  const std::string command = "/usr/bin/python3 " RINGEYE_ZONE_CASES " 1970 2030";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe) << command;
  std::string table;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    table.append(buffer, n);
  }
  std::istringstream lines(table);
  std::string line;
  int cases = 0, wrong = 0;
  std::string lastZone;
  std::optional<LocalZone> zone;
  while (std::getline(lines, line)) {
    const auto tab1 = line.find('\t'), tab2 = line.rfind('\t');
    ASSERT_NE(tab1, tab2) << line;
    const std::string name = line.substr(0, tab1), wall = line.substr(tab1 + 1, tab2 - tab1 - 1);
    const long long expected = std::stoll(line.substr(tab2 + 1));
    if (name != lastZone) {
      zone = LocalZone::Read(name);
      ASSERT_TRUE(zone) << name;
      lastZone = name;
    }
    CivilTime t;
    DateForm form;
    ASSERT_TRUE(ReadCivilTime(wall, DateRules{}, t, form)) << line;
    const long long got = std::llround(UnixTimeOf(zone->UtOf(JulianDayOf(t))));
    ++cases;
    if (got != expected && ++wrong <= 20) {
      ADD_FAILURE() << name << " " << wall << ": " << got << " s, the database " << expected;
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << cases;
  EXPECT_GT(cases, 10000) << "the independent table came out short: " << command;
}

// The events' and the chart's days in a zone: a day that starts in a gap
// starts when the clocks go on, a day the zone skipped is refused as such.
TEST(LocalZone, DaysAcrossChangesAtMidnight) {
  struct Case {
    const char* zone;
    CivilTime local;
    CivilTime ut;
  };
  const Case cases[] = {
      {"America/Havana", {2024, 3, 10, 0, 0, 0}, {2024, 3, 10, 5, 0, 0}},
      {"Europe/Berlin", {2025, 10, 26, 2, 30, 0}, {2025, 10, 26, 0, 30, 0}},
      {"Europe/Berlin", {2025, 3, 30, 3, 0, 0}, {2025, 3, 30, 1, 0, 0}},
      {"Europe/Berlin", {2025, 3, 30, 2, 30, 0}, {2025, 3, 30, 1, 30, 0}},
      {"Pacific/Apia", {2011, 12, 31, 0, 0, 0}, {2011, 12, 30, 10, 0, 0}},
      {"Pacific/Apia", {2012, 1, 1, 0, 0, 0}, {2011, 12, 31, 10, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto zone = LocalZone::Read(c.zone);
    ASSERT_TRUE(zone);
    EXPECT_EQ(CivilTimeOf(zone->UtOf(JulianDayOf(c.local))), c.ut) << c.zone;
  }
}

}  // namespace
}  // namespace ringeye
