// The command-line tools as a user runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using ringeye::testing::Result;
using ringeye::testing::RunCommand;

const std::string kEphem = RINGEYE_EPHEM;
const std::string kHeadless = RINGEYE_HEADLESS;

// Every program reads its command line by the same rules: the same bad and
// good lines get the same answers, each in the program's own name.
TEST(CommandLine, FiveProgramsAnswerAlike) {
  struct Program {
    std::string name, path;
    std::string words;  // a line the program would run with
  };
  std::vector<Program> programs = {
      {"ringeye-ephem", kEphem, "'2000-01-01 00:00'"},
      {"ringeye-headless", kHeadless, "keys x"},
      {"ringeye-events", RINGEYE_EVENTS, "--from 2025-01-01 --to 2025-01-02"},
      {"ringeye-chart", RINGEYE_CHART, "--month 2025-09 never-written.png"},
  };
#ifdef RINGEYE_WINDOW_PROGRAM
  programs.push_back({"ringeye", RINGEYE_WINDOW_PROGRAM, "--config-dir ."});
#endif
  struct Line {
    const char* what;
    std::string before, after;  // put around the program's good words
    int status;
    std::string start;  // what the output starts with, after the program's name;
                        // "usage" for the help, which starts "usage: NAME "
  };
  const Line lines[] = {
      {"an option twice", "--moons precise --moons classic ", "", 2, ": --moons is given twice\n"},
      {"an unknown option", "", " --bogus", 2, ": unknown option --bogus\n"},
      {"--help late on the line", "--moons classic ", " --help", 0, "usage"},
      {"--help on a line with an unknown option", "", " --bogus --help", 2,
       ": unknown option --bogus\n"},
      {"a missing argument", "", " --moons", 2, ": --moons needs a value\n"},
      {"a model not known", "--moons exact ", "", 2, ": --moons: not "},
      {"--version", "", " --version", 0, " 2.0\n"},
  };
  for (const Program& p : programs) {
    for (const Line& l : lines) {
      SCOPED_TRACE(p.name + ", " + l.what);
      const Result r = RunCommand("cd /tmp && env -u DISPLAY timeout 20 " + p.path + " " +
                                  l.before + p.words + l.after);
      EXPECT_EQ(r.status, l.status) << r.out;
      const std::string named = l.start == "usage" ? "usage: " + p.name + " " : p.name + l.start;
      EXPECT_EQ(r.out.substr(0, named.size()), named) << r.out;
    }
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.png"));
}

TEST(Ephem, OneLinePerInstant) {
  const Result r = RunCommand(kEphem + " '2000-01-01 00:00' '1996-05-03 09:05'");
  ASSERT_EQ(r.status, 0) << r.out;
  std::istringstream lines(r.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_NE(first.find("\"julianDate\":2451544.5,"), std::string::npos) << first;
  EXPECT_NE(first.find("\"utYear\":2000,"), std::string::npos);
  EXPECT_NE(first.find("\"ringTiltFromEarth\":0.330"), std::string::npos);
  EXPECT_NE(first.find("\"satelliteAngle\":["), std::string::npos);
  EXPECT_EQ(first.back(), '}');
  EXPECT_NE(second.find("\"julianDate\":2450206.8784722"), std::string::npos) << second;
}

// The classic model's calendar has a leap day every fourth year; seconds
// typed are seconds used.
TEST(Ephem, ClassicCalendarAndSeconds) {
  Result r = RunCommand(kEphem + " '1900-02-29 00:00'");
  EXPECT_EQ(r.status, 0) << r.out;
  r = RunCommand(kEphem + " '2010-01-04 01:10:00' '2010-01-04 01:10:59'");
  ASSERT_EQ(r.status, 0) << r.out;
  const auto split = r.out.find('\n');
  EXPECT_NE(r.out.substr(0, split),
            r.out.substr(split + 1, r.out.find('\n', split + 1) - split - 1));
}

TEST(Ephem, RangeAndErrors) {
  Result r = RunCommand(kEphem + " --from '2000-01-01 00:00' --to '2000-01-01 01:00' --step 10");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 7);
  for (const char* bad : {"'2000-13-01 00:00'", "'yesterday'", "'2001-02-29 00:00'"}) {
    SCOPED_TRACE(bad);
    r = RunCommand(kEphem + " '2000-01-01 00:00' " + bad);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    EXPECT_NE(r.out.find(std::string(bad).substr(1, 4)), std::string::npos) << r.out;
  }
  r = RunCommand(kEphem + " --from '2000-01-01 00:00' --to '2000-01-01 01:00' --step -5");
  EXPECT_EQ(r.status, 2);
  // A step too small to move the minute still ends: each instant is worked
  // from its index.
  r = RunCommand("timeout 60 " + kEphem +
                 " --from '2000-01-01 00:00' --to '2000-01-01 00:01' --step 0.001");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1001);
  // A step that leaves every number behind ends after the first line, in
  // both models, and prints nothing that is not finite.
  for (const char* model : {"classic", "precise"}) {
    for (const char* step : {"1e45", "1e300", "1e10"}) {
      SCOPED_TRACE(std::string(model) + " " + step);
      r = RunCommand("timeout 10 " + kEphem + " --moons " + model +
                     " --from '2000-01-01 00:00' --to '2000-01-02 00:00' --step " + step);
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out.substr(0, 300);
      EXPECT_EQ(r.out.find("inf"), std::string::npos);
      EXPECT_EQ(r.out.find("nan"), std::string::npos);
    }
  }
}

TEST(Headless, RunsTheProgramAndEndsWithItsStatus) {
  const ringeye::testing::TempFolder folder("tools");
  const auto& dir = folder.path();
  std::ofstream(dir / "RINGEYE.CFG", std::ios::binary) << "Home\r\n 0 \r\n";
  const std::string text = (dir / "screen.txt").string(), png = (dir / "screen.png").string();
  Result r = RunCommand(kHeadless + " --clock '2000-01-01 00:00:00' --dir " + dir.string() +
                        " keys '\\r' png " + png + " keys x text " + text);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("The Sun will pass through the ring plane on November 19, 1995."),
            std::string::npos);
  std::ifstream in(text);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_NE(s.str().find("May 22, 1995"), std::string::npos);  // the final screen
  EXPECT_TRUE(std::filesystem::exists(png));

  // The script runs out first: the program is stopped, nothing more written.
  r = RunCommand(kHeadless + " --clock '2000-01-01 00:00:00' --dir " + dir.string() +
                 " keys '\\r'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");

  std::filesystem::remove(dir / "RINGEYE.CFG");
  r = RunCommand(kHeadless + " --dir " + dir.string() + " keys '\\r'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("RINGEYE.CFG"), std::string::npos);

  r = RunCommand(kHeadless + " --clock 'noon' keys x");
  EXPECT_EQ(r.status, 2);
  // A moon to name is one of the eight, by its number.
  for (const char* moon : {"0", "9", "2.5", "titan"}) {
    r = RunCommand(kHeadless + " --pick " + moon + " keys x");
    EXPECT_EQ(r.status, 2) << moon;
    EXPECT_NE(r.out.find("--pick takes a moon's number, 1 to 8: " + std::string(moon)),
              std::string::npos)
        << r.out;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
