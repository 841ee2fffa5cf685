// The almanac tools as a user runs them: what they print and write, and a
// clear one-line complaint with exit status 2 for each kind of bad argument.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/goldens.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using ringeye::testing::Result;
using ringeye::testing::RunCommand;

const std::string kEvents = RINGEYE_EVENTS;
// The long lines the tests below read (the default fits 100 columns).
const std::string kEventsWide = kEvents + " --wide";
const std::string kChart = RINGEYE_CHART;

std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A bad command line and what the complaint must say.
struct BadArguments {
  const char* args;
  const char* says;
};

// Exit status 2 and one line naming the program and the problem, with a
// second pointing to --help for an unknown option.
void ExpectRefused(const std::string& program, const std::string& command, const BadArguments& c) {
  SCOPED_TRACE(c.args);
  const Result r = RunCommand(command + " " + c.args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out.rfind(program + ": ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  EXPECT_EQ(Lines(r.out), std::string(c.says).rfind("unknown", 0) == 0 ? 2u : 1u) << r.out;
}

// A busy month (Saturn's rings edge-on) in each model, as the lists were
// before the moons' series were fitted per span and the search learnt to
// skip: every event, start and end to the second.
TEST(Events, ABusyMonthToTheSecond) {
  for (const auto& [args, file] : {std::pair{"", "events-2025-09.json"},
                                   {" --moons classic", "events-2025-09-classic.json"}}) {
    SCOPED_TRACE(file);
    const Result r = RunCommand(kEvents + " --from 2025-09-01 --to 2025-09-30" + args + " --json");
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(ringeye::testing::GoldenPath(file), std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The contacts and the partial events came later; every event and field
    // that was there stays as it was.
    std::string without = r.out;
    for (auto at = without.find("\"partial\":true"); at != std::string::npos;
         at = without.find("\"partial\":true")) {
      const auto open = without.rfind('{', at), close = without.find('}', at);
      const bool first = without.compare(open - 1, 1, "\n") == 0 && without[open - 2] == '[';
      // The entry with the separator before it (after it for the first).
      if (first) {
        without.erase(open, close + 1 - open + (without.compare(close + 1, 2, ",\n") == 0 ? 2 : 0));
      } else {
        without.erase(open - 2, close + 1 - (open - 2));
      }
    }
    for (const std::string field : {",\"contacts\":[", ",\"penumbra\":["}) {
      for (auto at = without.find(field); at != std::string::npos; at = without.find(field, at)) {
        without.erase(at, without.find(']', at) + 1 - at);
      }
    }
    EXPECT_EQ(without, kept);
    EXPECT_NE(r.out.find("\"contacts\":[\""), std::string::npos);
  }
}

TEST(Events, ListsTheEventsInTimeOrderNamingTheModel) {
  Result r = RunCommand(kEventsWide + " --from '2025-09-12 00:00' --to '2025-09-12 12:00'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("precise model (TASS 1.7 moons, VSOP87 planets)"), std::string::npos);
  // Titan's occultation (its middle in the span) with its start and end.
  EXPECT_NE(r.out.find("2025-09-12 06:24   Titan      occultation"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2025-09-12 04:59  2025-09-12 07:49"), std::string::npos) << r.out;

  r = RunCommand(kEventsWide + " --moons classic --json --from 2025-09-12 --to 2025-09-12");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.rfind("{\"model\":\"classic\",\"from\":\"2025-09-12T00:00:00Z\","
                        "\"to\":\"2025-09-13T00:00:00Z\",\"events\":[",
                        0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find("\"kind\":\"occultation\",\"start\":\""), std::string::npos);
  EXPECT_EQ(r.out.substr(r.out.size() - 3), "]}\n");

  r = RunCommand(kEventsWide + " --from 2025-03-20 --to 2025-03-26 --json");
  EXPECT_NE(r.out.find("\"moon\":null,\"kind\":\"earth-crosses-rings\",\"northward\":false"),
            std::string::npos);
}

TEST(Events, BadArgumentsAreRefusedClearly) {
  const BadArguments cases[] = {
      {"", "--from DATE is needed"},
      {"--from 2025-01-01 --to 2025-01-02 --days 2", "give --to or --days, not both"},
      {"--from 2025-01-01 --days 0", "--days: not a whole number of days from 1 to 7305: 0"},
      {"--from 2025-01-01 --days 2x", "--days: not a whole number"},
      {"--from 2025-01-01 --days 7306", "--days: not a whole number"},
      {"--from 2500-12-30 --days 5", "the span ends after 2500"},
      {"--from tomorrow", "--from: not a date"},
      {"--from 2025-01-01 --moon Phoebe", "--moon: no moon named \"Phoebe\" (Mimas,"},
      {"--from 2025-01-01 --moon", "--moon needs a value"},
      {"--from 2025-01-01 --kind transits", "--kind: no kind \"transits\" (transit,"},
      {"--from 2025-01-01 --site 91,0", "--site: not LAT,LON[,HEIGHT]"},
      {"--from 2025-01-01 --site 52.5", "--site: not LAT,LON[,HEIGHT]"},
      {"--from 2025-01-01 --site 52.5,13.4,high", "--site: not LAT,LON[,HEIGHT]"},
      {"--from 2025-01-01 --visible", "--visible needs --site"},
      {"--from 2025-01-01 --twilight civil", "--twilight needs --site"},
      {"--from 2025-01-01 --site 52.5,13.4 --twilight dusk",
       "--twilight: not civil, nautical or astronomical: dusk"},
      {"--from 2025-01-01 --site 52.5,13.4 --min-altitude 95",
       "--min-altitude: not a number of degrees from -1 to 89: 95"},
      {"--from 2025-01-01 --site 52.5,13.4 --min-altitude 20", "--min-altitude needs --visible"},
      {"--from 2025-01-01 --site 0x1p4,0x10", "--site: not LAT,LON[,HEIGHT]"},
      {"--from 2025-01-01 --to", "--to needs a value"},
      {"--from 2025-02-30 --to 2025-03-01", "--from: not a date"},
      {"--from 2025-01-01 --to '2025-01-02 24:00'", "--to: not a date"},
      {"--from 1599-12-31 --to 1600-01-02", "from 1600 to 2500"},
      {"--from 2025-01-02 --to '2025-01-01 23:59'", "--to must come after --from"},
      {"--from 2000-01-01 --to 2021-01-01", "more than 20 years apart"},
      {"--from 2025-01-01 --to 2025-01-02 --moons best", "--moons: not precise or classic: best"},
      {"--from 2025-01-01 --to 2025-01-02 --from 2025-01-01", "--from is given twice"},
      {"--from 2025-01-01 --to 2025-01-02 tomorrow", "unexpected argument tomorrow"},
      {"--from 2025-01-01 --to 2025-01-02 --jsn", "unknown option --jsn"},
  };
  for (const BadArguments& c : cases) ExpectRefused("ringeye-events", kEvents, c);
}

// Choosing what to list: --from today, a missing --to (one day), --days, and
// --moon and --kind, each given again for more.
TEST(EventsTool, ChoosesTheSpanMoonsAndKinds) {
  const Result today = RunCommand("date -u +%F");
  Result r = RunCommand(kEventsWide + " --from today");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.rfind("# Ringeye events from " + today.out.substr(0, 10) + " 00:00 to ", 0), 0u)
      << r.out;
  const Result day = RunCommand(kEventsWide + " --from 2025-09-12");
  const Result to = RunCommand(kEventsWide + " --from 2025-09-12 --to 2025-09-12");
  EXPECT_EQ(day.out, to.out);
  const Result week = RunCommand(kEventsWide + " --from 2025-09-12 --days 7");
  EXPECT_EQ(week.out, RunCommand(kEventsWide + " --from 2025-09-12 --to 2025-09-18").out);
  // Titan's and Rhea's transits and occultations of the week, and nothing else.
  r = RunCommand(kEventsWide +
                 " --from 2025-09-12 --days 7 --moon titan --moon Rhea --kind transit" +
                 " --kind occultation");
  ASSERT_EQ(r.status, 0) << r.out;
  std::size_t kept = 0;
  std::istringstream lines(week.out);
  for (std::string line; std::getline(lines, line);) {
    const bool moon =
        line.find("   Titan ") != std::string::npos || line.find("   Rhea ") != std::string::npos;
    const bool transit =
        line.find(" transit ") != std::string::npos && line.find("shadow") == std::string::npos;
    const bool kind = transit || line.find(" occultation ") != std::string::npos;
    if (moon && kind) {
      EXPECT_NE(r.out.find(line), std::string::npos) << line;
      ++kept;
    }
  }
  EXPECT_GE(kept, 2u);
  EXPECT_EQ(Lines(r.out), kept + 2) << r.out;
  // A ring-plane crossing has no moon: --kind asks for it.
  r = RunCommand(kEventsWide + " --from 2025-03-01 --days 90 --kind ring-crossing --moon Titan");
  EXPECT_NE(r.out.find("Earth crosses the ring plane southward"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Sun crosses the ring plane"), std::string::npos) << r.out;
}

// An observer's list: at a site, every night's line, and with --visible only
// events with Saturn at least the altitude asked up while the Sun is at least
// the twilight's depth down (checked against the columns printed).
TEST(EventsTool, AnObserversListAtASite) {
  struct Case {
    const char* args;
    double minAltitude, sunBelow;  // degrees
  } cases[] = {{" --visible", 10, -12},
               {" --visible --min-altitude 25 --twilight astronomical", 25, -18},
               {" --visible --twilight civil", 10, -6}};
  const std::string span = kEventsWide + " --from 2025-09-01 --days 10 --site 52.5,13.4";
  const Result all = RunCommand(span);
  ASSERT_EQ(all.status, 0) << all.out;
  EXPECT_NE(all.out.find("# night of 2025-09-05: Saturn rises "), std::string::npos) << all.out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Result r = RunCommand(span + c.args);
    ASSERT_EQ(r.status, 0) << r.out;
    std::istringstream lines(r.out);
    int events = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line[0] == '#') continue;
      ++events;
      // An event seen only in part says which part; the rest of the line
      // is as it was, and the middle need not be seen.
      const auto note = line.find("  visible ");
      if (note != std::string::npos) {
        EXPECT_NE(all.out.find(line.substr(0, note)), std::string::npos) << line;
        continue;
      }
      EXPECT_NE(all.out.find(line), std::string::npos) << line;  // kept as it was
      std::istringstream fields(line.substr(line.size() - 18));
      double altitude = 0, sun = 0;
      std::string direction;
      fields >> altitude >> direction >> sun;
      EXPECT_GE(altitude, c.minAltitude - 0.5) << line;
      EXPECT_LE(sun, c.sunBelow + 0.5) << line;
    }
    EXPECT_GT(events, 5);
    EXPECT_LT(events, static_cast<int>(Lines(all.out)) - 14);
  }
  const Result json = RunCommand(span + " --visible --json");
  EXPECT_NE(json.out.find("\"saturnAltitude\":"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"sunAltitude\":-"), std::string::npos) << json.out;
}

// --visible keeps an event any part of which is seen, saying which part:
// from Berlin, the Tethys shadow transit of 2026-12-16 (15:47-17:48 local)
// whose middle is in daylight and whose end comes after dark at 17:18.
TEST(EventsTool, AnEventSeenInPartIsKept) {
  const std::string berlin =
      kEventsWide + " --from 2026-12-16 --days 1 --site 52.5,13.4 --visible --tz Europe/Berlin";
  const Result r = RunCommand(berlin);
  ASSERT_EQ(r.status, 0) << r.out;
  const auto at = r.out.find("Tethys     shadow transit");
  ASSERT_NE(at, std::string::npos) << r.out;
  const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
  EXPECT_NE(line.find("visible from 17:18"), std::string::npos) << line;
  const Result json = RunCommand(berlin + " --json");
  EXPECT_NE(json.out.find("\"kind\":\"shadow-transit\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"visibleFrom\":\"2026-12-16T16:18"), std::string::npos) << json.out;
}

// With a site, tonight (and today) is the site's night from noon to noon:
// on the evening of 2025-09-19 in Berlin, the events after midnight belong
// to it, and without a site today is still the calendar day.
TEST(EventsTool, TonightIsANightAtTheSite) {
  // faketime preloads its library before the sanitizer's runtime: allowed.
  const std::string faked = "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" faketime ";
  const std::string at = faked + "'2025-09-19 18:00:00' " + kEventsWide;
  Result r = RunCommand(at + " --site 52.5,13.4 --from tonight --visible");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.rfind("# Ringeye events from 2025-09-19 11:06 to 2025-09-20 11:06 UT", 0), 0u)
      << r.out;
  EXPECT_NE(r.out.find("2025-09-20 00:54   Dione      eclipse"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("# night of 2025-09-18"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("# night of 2025-09-20"), std::string::npos) << r.out;
  const Result today = RunCommand(at + " --site 52.5,13.4 --from today --to tonight --visible");
  EXPECT_EQ(today.out, r.out);
  r = RunCommand(at + " --from today --to today");
  EXPECT_EQ(r.out.rfind("# Ringeye events from 2025-09-19 00:00 to 2025-09-20 00:00 UT", 0), 0u)
      << r.out;
  // The evening of 2027-08-10: not that morning's Mimas events (00:05 and
  // 00:26 local time), which --from 2027-08-10 lists.
  const std::string august = faked + "'2027-08-10 20:00:00' " + kEventsWide +
                             " --site 52.5,13.4 --visible --tz Europe/Berlin --from ";
  EXPECT_NE(RunCommand(august + "2027-08-10").out.find("2027-08-10 00:05   Mimas"),
            std::string::npos);
  const Result evening = RunCommand(august + "tonight");
  EXPECT_EQ(evening.out.find("2027-08-10 00:"), std::string::npos) << evening.out;
  EXPECT_NE(evening.out.find("from 2027-08-10 13:06 to 2027-08-11 13:06"), std::string::npos)
      << evening.out;
  r = RunCommand(at + " --from tonight");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("--from tonight needs --site"), std::string::npos) << r.out;
}

// --aperture keeps what a telescope of that size shows: from Berlin in
// October 2025 an 80 mm one shows no Mimas or Enceladus event and every
// Titan one; Titan's shadow on the globe (0.6") but not Tethys's or Mimas's.
TEST(EventsTool, WhatAnApertureShows) {
  const std::string october = kEvents + " --from 2025-10-01 --days 31 --site 52.5,13.4 --visible";
  const Result all = RunCommand(october), small = RunCommand(october + " --aperture 80");
  const Result large = RunCommand(october + " --aperture 254");
  ASSERT_EQ(small.status, 0) << small.out;
  EXPECT_EQ(small.out.find("Mimas"), std::string::npos) << small.out;
  EXPECT_EQ(small.out.find("Enceladus"), std::string::npos) << small.out;
  EXPECT_NE(large.out.find("Mimas"), std::string::npos) << large.out;
  auto titan = [](const std::string& out) {
    std::istringstream lines(out);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
      if (line.find("Titan") != std::string::npos && line[0] != '#') kept += line + "\n";
    }
    return kept;
  };
  EXPECT_FALSE(titan(all.out).empty());
  EXPECT_EQ(titan(small.out), titan(all.out));
  const Result shadows =
      RunCommand(kEvents + " --from 2025-09-04 --days 1 --kind shadow-transit --aperture 80");
  EXPECT_NE(shadows.out.find("Titan      shadow transit"), std::string::npos) << shadows.out;
  EXPECT_EQ(shadows.out.find("Tethys"), std::string::npos) << shadows.out;
  EXPECT_EQ(shadows.out.find("Mimas"), std::string::npos) << shadows.out;
  const Result bad = RunCommand(kEvents + " --from 2025-09-04 --aperture 5");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("--aperture: not millimetres from 20 to 2000: 5"), std::string::npos);
}

// The default list fits 100 columns (characters, a degree sign one), in
// zones that change, with sites, with every kind; --wide keeps the long
// lines.
TEST(EventsTool, TheListFitsAHundredColumns) {
  const char* const spans[] = {
      " --from 2027-03-10 --days 10 --site 47.56,-52.71 --visible --tz America/St_Johns",
      " --from 2025-01-01 --to 2025-12-31 --site 52.5,13.4 --kind mutual --kind ring-crossing"
      " --kind elongation --tz Asia/Kolkata",
      " --from 2025-01-01 --to 2027-12-31 --site 69.65,18.96 --visible --twilight astronomical",
      " --from 2026-12-01 --days 31 --site 52.5,13.4 --visible --tz Europe/Berlin",
  };
  for (const char* span : spans) {
    SCOPED_TRACE(span);
    const Result r = RunCommand(kEvents + span);
    ASSERT_EQ(r.status, 0) << r.out;
    std::istringstream lines(r.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      std::size_t columns = 0;
      for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      EXPECT_LE(columns, 100u) << line;
    }
    EXPECT_GT(count, 5);
  }
  const Result r = RunCommand(kEvents + spans[3]);
  EXPECT_NE(r.out.find("2026-12-16 16:48  Tethys     shadow transit                     15:47-17:48"
                       "   32 SE   from 17:18\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("# night of 2026-12-16: Saturn rises 12:51, transits 18:58 at 38\u00b0, "
                       "sets 01:05; dark 17:18-06:46\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(RunCommand(kEventsWide + spans[3]).out.find("contacts I-IV"), std::string::npos);
}

// A polar night is dark from noon to noon, and says so.
TEST(EventsTool, APolarNightIsDarkAllNight) {
  const Result r =
      RunCommand(kEvents + " --from 2025-12-21 --days 1 --site 80,15 --twilight civil");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("sets 21:33; dark all night\n"), std::string::npos) << r.out;
}

// --tz: the same events, their times in local time with the zone named.
TEST(EventsTool, LocalTimesInAZone) {
  const Result ut = RunCommand(kEventsWide + " --from 2025-09-01 --to 2025-09-01");
  const Result local = RunCommand(
      kEventsWide + " --from '2025-09-01 05:30' --to '2025-09-02 05:30' --tz Asia/Kolkata");
  ASSERT_EQ(ut.status, 0) << ut.out;
  ASSERT_EQ(local.status, 0) << local.out;
  EXPECT_NE(local.out.find(" Asia/Kolkata (UT+5:30), precise model"), std::string::npos)
      << local.out;
  EXPECT_NE(local.out.find("# time (local)      moon"), std::string::npos);
  // The UT list's first event, 5:30 later.
  EXPECT_NE(ut.out.find("2025-09-01 01:43   Enceladus  shadow transit                        "
                        "2025-09-01 00:23  2025-09-01 03:02"),
            std::string::npos)
      << ut.out;
  EXPECT_NE(local.out.find("2025-09-01 07:13   Enceladus  shadow transit                        "
                           "2025-09-01 05:53  2025-09-01 08:32"),
            std::string::npos)
      << local.out;
  EXPECT_EQ(Lines(local.out), Lines(ut.out));
  const Result json =
      RunCommand(kEventsWide + " --from 2025-09-01 --to 2025-09-01 --tz 5:30 --json");
  EXPECT_NE(json.out.find("\"zone\":\"UT+5:30\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"localTime\":\"2025-09-01T"), std::string::npos);
  EXPECT_NE(json.out.find("+05:30\""), std::string::npos);
  const Result bad =
      RunCommand(kEventsWide + " --from 2025-09-01 --to 2025-09-01 --tz Mars/Olympus");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("--tz: not whole hours from -12 to 14: Mars/Olympus"), std::string::npos);
}

// A local time on the day of a change reads the offset in force then: the
// hour after Berlin's clocks go on, and the day after the one Samoa skipped.
TEST(EventsTool, LocalTimesOnTheDayOfAChange) {
  const Result berlin =
      RunCommand(kEventsWide + " --from '2025-03-30 03:00' --days 1 --tz Europe/Berlin");
  EXPECT_NE(berlin.out.find("from 2025-03-30 03:00 to 2025-03-31 03:00 Europe/Berlin"),
            std::string::npos)
      << berlin.out;
  // A span across a change names both offsets, and when the second begins.
  const Result johns =
      RunCommand(kEventsWide + " --from 2027-03-10 --days 10 --tz America/St_Johns");
  EXPECT_NE(johns.out.find("America/St_Johns (UT-3:30; UT-2:30 from 2027-03-14 03:00), precise"),
            std::string::npos)
      << johns.out;
  const Result apia = RunCommand(kEventsWide + " --from 2011-12-31 --days 1 --tz Pacific/Apia");
  EXPECT_EQ(apia.status, 0) << apia.out;
  EXPECT_NE(apia.out.find("from 2011-12-31 00:00 to 2012-01-01 00:00 Pacific/Apia"),
            std::string::npos)
      << apia.out;
}

class ChartTool : public ::testing::Test {
 protected:
  ringeye::testing::TempFolder folder_{"chart-tool"};
  const std::filesystem::path& dir_ = folder_.path();
};

TEST_F(ChartTool, WritesPngAndSvg) {
  const std::string png = (dir_ / "march.png").string(), svg = (dir_ / "March.SVG").string();
  Result r = RunCommand(kChart + " --month 2027-03 --tz 1 --size 640x800 " + png);
  ASSERT_EQ(r.status, 0) << r.out;
  r = RunCommand("file " + png);
  EXPECT_NE(r.out.find("PNG image data, 640 x 800, 4-bit colormap"), std::string::npos) << r.out;
  r = RunCommand(kChart + " --month 2027-03 --tz 1 --mirror --moons classic " + svg);
  ASSERT_EQ(r.status, 0) << r.out;
  r = RunCommand("grep -c '<polyline' " + svg + "; grep -o 'March 2027' " + svg +
                 "; grep -o 'UT+1, classic model' " + svg + "; grep -o 'east left' " + svg);
  EXPECT_NE(r.out.find("March 2027\nUT+1, classic model\neast left\n"), std::string::npos) << r.out;
  // A place it cannot write: exit status 1, nothing left behind.
  r = RunCommand(kChart + " --month 2027-03 " + (dir_ / "no" / "such.png").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("cannot write"), std::string::npos) << r.out;
}

TEST_F(ChartTool, BadArgumentsAreRefusedClearly) {
  const BadArguments cases[] = {
      {"out.png", "--month YYYY-MM is needed"},
      {"--month 2027-3 out.png", "--month: not a month YYYY-MM from 1600 to 2500: 2027-3"},
      {"--month 2027-13 out.png", "--month: not a month"},
      {"--month 2501-01 out.png", "--month: not a month"},
      {"--month +027-01 out.png", "--month: not a month"},
      {"--month 2027-03 --tz 15 out.png", "--tz: not whole hours from -12 to 14: 15"},
      {"--month 2027-03 --tz 1.6 out.png", "--tz: not whole hours"},
      {"--month 2027-03 --tz Mars/Olympus out.png", "--tz: not whole hours from -12 to 14: Mars"},
      {"--month 2027-03 --size 100x100 out.png", "--size: not WxH with each from 480 to 4000"},
      {"--month 2027-03 --size 800 out.png", "--size: not WxH"},
      {"--month 2027-03 --moons exact out.png", "--moons: not precise or classic: exact"},
      {"--month 2027-03", "no OUTPUT.png or OUTPUT.svg given"},
      {"--month 2027-03 a.png b.png", "one OUTPUT only: b.png"},
      {"--month 2027-03 chart.jpg", "OUTPUT must end in .png or .svg: chart.jpg"},
      {"--month 2027-03 --mirror --mirror out.png", "--mirror is given twice"},
      {"--month 2027-03 --colour out.png", "unknown option --colour"},
  };
  for (const BadArguments& c : cases) {
    ExpectRefused("ringeye-chart", "cd " + dir_.string() + " && " + kChart, c);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_));  // nothing written
}

TEST(AlmanacTools, HelpAndVersion) {
  for (const std::string& tool : {kEvents, kChart}) {
    Result r = RunCommand(tool + " --help");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("Example: "), std::string::npos);
    r = RunCommand(tool + " --version");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(" 2."), std::string::npos) << r.out;
  }
}

}  // namespace
