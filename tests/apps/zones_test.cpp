// Universal Time in the world's zones: the runner started as the menu entry
// starts the program (--computer-zone, the zone from TZ), at a fixed local
// instant in January and in July; and offsets typed with a part of an hour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using ringeye::testing::Result;
using ringeye::testing::RunCommand;
using ringeye::testing::TempFolder;

const std::string kHeadless = RINGEYE_HEADLESS;

// The line of the text screen that starts with the label, or "".
std::string LineWith(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  if (at == std::string::npos) return "";
  return text.substr(at, text.find('\n', at) - at);
}

// The true Universal Time of a local time in a zone, as the system's zone
// database says: "HH:MM  M/D/YYYY" as the panel prints it, and the Julian date.
struct Truth {
  std::string panel;
  double julianDate;
};
Truth TrueUniversalTime(const char* zone, int year, int month, int day, int hour, int minute) {
  const std::string old = std::getenv("TZ") ? std::getenv("TZ") : "";
  setenv("TZ", zone, 1);
  tzset();
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  if (old.empty()) {
    unsetenv("TZ");
  } else {
    setenv("TZ", old.c_str(), 1);
  }
  tzset();
  std::tm ut{};
  gmtime_r(&t, &ut);
  char panel[64];
  std::snprintf(panel, sizeof panel, "UT: %2d:%02d: 0  %2d/%2d/%d", ut.tm_hour, ut.tm_min,
                ut.tm_mon + 1, ut.tm_mday, ut.tm_year + 1900);
  return {panel, static_cast<double>(t) / 86400 + 2440587.5};
}

TEST(Zones, TheComputersZoneGivesTheTrueUniversalTime) {
  const char* zones[] = {"Asia/Kolkata",  "Asia/Kathmandu",    "America/St_Johns",
                         "Europe/Berlin", "America/New_York",  "Pacific/Chatham",
                         "UTC",           "Pacific/Kiritimati"};
  const TempFolder folder("zones");
  folder.Write("RINGEYE.CFG", "Home\r\n 3 \r\n");  // a stored offset the zone overrides
  for (const char* zone : zones) {
    for (const int month : {1, 7}) {
      SCOPED_TRACE(std::string(zone) + (month == 1 ? " in January" : " in July"));
      char clock[32];
      std::snprintf(clock, sizeof clock, "2026-%02d-15 04:12:00", month);
      const Result r = RunCommand(
          "TZ=" + std::string(zone) + " " + kHeadless + " --computer-zone --clock '" + clock +
          "' --dir " + folder.path().string() + " keys '\\r' text " +
          folder.Path("main.txt").string() + " keys t text " + folder.Path("table.txt").string());
      ASSERT_EQ(r.status, 0) << r.out;
      const Truth truth = TrueUniversalTime(zone, 2026, month, 15, 4, 12);
      EXPECT_EQ(LineWith(folder.Read("main.txt"), "UT:").substr(0, truth.panel.size()),
                truth.panel);
      const std::string jd = LineWith(folder.Read("table.txt"), "Julian Date :");
      ASSERT_FALSE(jd.empty());
      EXPECT_NEAR(std::stod(jd.substr(jd.find(':') + 1)), truth.julianDate, 0.0006) << jd;
      EXPECT_EQ(folder.Read("RINGEYE.CFG"), "Home\r\n 3 \r\n");  // nothing typed, nothing stored
    }
  }
}

TEST(Zones, TypedPartsOfAnHourAgree) {
  std::string first;
  for (const char* typed : {"5.5", "5:30"}) {
    SCOPED_TRACE(typed);
    const TempFolder folder("typed-zone");
    folder.Write("RINGEYE.CFG", "Home\r\n 3 \r\n");
    const Result r =
        RunCommand(kHeadless + " --clock '2026-01-15 23:45:00' --dir " + folder.path().string() +
                   " keys '" + typed + "\\r' text " + folder.Path("main.txt").string());
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string ut = LineWith(folder.Read("main.txt"), "UT:");
    EXPECT_EQ(ut.substr(0, 24), "UT:  5:15: 0   1/16/2026");
    if (first.empty()) first = ut;
    EXPECT_EQ(ut, first);
    EXPECT_EQ(folder.Read("RINGEYE.CFG"), "Home\r\n 5.5 \r\n");
  }
}

// The date entry takes Universal Time and gives local time back through the
// offset's part of an hour: in Kolkata (-5.5), 22:42 UT is 04:12 the next day.
TEST(Zones, TheDateEntryCarriesThePartOfAnHour) {
  const TempFolder folder("zone-entry");
  folder.Write("RINGEYE.CFG", "Home\r\n-5.5 \r\n");
  const Result r =
      RunCommand(kHeadless + " --clock '2026-01-01 00:00:00' --dir " + folder.path().string() +
                 " keys '\\rd1\\r15\\r2026\\r22\\r42\\r' text " + folder.Path("main.txt").string());
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string text = folder.Read("main.txt");
  EXPECT_EQ(LineWith(text, "LT:").substr(0, 24), "LT:  4:12: 0   1/16/2026");
  EXPECT_EQ(LineWith(text, "UT:").substr(0, 24), "UT: 22:42: 0   1/15/2026");
}

}  // namespace
