// What the tools write and print, at the edges: regular files anywhere
// replaced whole, links followed and kept, no temporary file left by a
// failure the program sees, every error naming its file, standard output's
// failures reported, and command lines with numbers, dates and folders out of
// range refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using ringeye::testing::Result;
using ringeye::testing::RunCommand;
using ringeye::testing::TempFolder;

const std::string kChart = RINGEYE_CHART;
const std::string kEphem = RINGEYE_EPHEM;
const std::string kEvents = RINGEYE_EVENTS;
const std::string kHeadless = RINGEYE_HEADLESS;

// The names in a folder other than the ones given.
std::size_t Entries(const fs::path& dir) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(Outputs, RegularFilesAnywhereAreReplacedWhole) {
  // /dev/shm is a folder under /dev holding regular files.
  if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
  const std::string svg = "/dev/shm/ringeye-outputs-" + std::to_string(getpid()) + ".svg";
  const std::string txt = "/dev/shm/ringeye-outputs-" + std::to_string(getpid()) + ".txt";
  ASSERT_EQ(
      RunCommand("head -c 2000000 /dev/zero | tr '\\0' x > " + svg + " && cp " + svg + " " + txt)
          .status,
      0);
  Result r = RunCommand(kChart + " --month 2025-09 " + svg);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_LT(fs::file_size(svg), 1000000u);
  EXPECT_EQ(RunCommand("tail -c 7 " + svg).out, "</svg>\n");
  const TempFolder folder("outputs-shm");
  std::ofstream(folder.Path("RINGEYE.CFG"), std::ios::binary) << "Home\r\n0\r\n";
  r = RunCommand(kHeadless + " --dir " + folder.path().string() + " keys '\\r' text " + txt);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_LT(fs::file_size(txt), 10000u);
  fs::remove(svg);
  fs::remove(txt);
  // A new name there is made.
  r = RunCommand(kChart + " --month 2025-09 " + svg);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::is_regular_file(svg));
  fs::remove(svg);
}

TEST(Outputs, LinksAreFollowedAndKept) {
  const TempFolder folder("outputs-links");
  const std::string in = "cd " + folder.path().string() + " && ";
  struct Case {
    const char* what;
    const char* make;  // shell commands run in the folder first
    const char* output;
    int status;
    const char* says;     // in the output when the status is not 0
    const char* written;  // the regular file that holds the chart when it is
  };
  const Case cases[] = {
      {"a dangling link", "ln -s drawn.svg dangling.svg", "dangling.svg", 0, "", "drawn.svg"},
      {"a link into a folder", "mkdir -p sub && ln -s sub/inner.svg into.svg", "into.svg", 0, "",
       "sub/inner.svg"},
      {"a link to a missing folder", "ln -s nowhere/x.svg lost.svg", "lost.svg", 1,
       "lost.svg: cannot write the drawing: No such file or directory", ""},
      {"a loop", "ln -s b.svg a.svg && ln -s a.svg b.svg", "a.svg", 1,
       "a.svg: cannot write the drawing: the link loops", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(RunCommand(in + c.make).status, 0);
    const Result r = RunCommand(in + kChart + " --month 2025-09 " + c.output);
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_TRUE(fs::is_symlink(folder.Path(c.output)));  // never replaced
    if (c.status == 0) {
      EXPECT_TRUE(fs::is_regular_file(folder.Path(c.written)));
      EXPECT_EQ(RunCommand("tail -c 7 " + folder.Path(c.written).string()).out, "</svg>\n");
    } else {
      EXPECT_EQ(r.out, std::string("ringeye-chart: ") + c.says +
                           (std::string(c.says).find("loops") != std::string::npos
                                ? " (too many links in a row)\n"
                                : "\n"));
    }
  }
  EXPECT_EQ(RunCommand("ls " + folder.path().string() + " | grep -c partial").out, "0\n");
}

TEST(Outputs, FailuresLeaveNothingHalfWrittenAndNameTheFile) {
  const TempFolder folder("outputs-failures");
  const std::string in = "cd " + folder.path().string() + " && ";
  // A file-size limit: the write fails, the temporary file goes, the old
  // file stays.
  folder.Write("out.svg", "old\n");
  Result r = RunCommand(in + "prlimit --fsize=50000 " + kChart + " --month 2025-09 out.svg");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "ringeye-chart: out.svg: cannot write the drawing: File too large\n");
  EXPECT_EQ(folder.Read("out.svg"), "old\n");
  EXPECT_EQ(Entries(folder.path()), 1u);
  // Killed while writing: whatever is left says what it is.
  r = RunCommand(in + "timeout -s TERM 0.05 " + kChart +
                 " --month 2025-09 --size 4000x4000 big.png; ls");
  EXPECT_EQ(r.out.find(".XXXXXX"), std::string::npos) << r.out;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "out.svg" || name == "big.png" ||
                name.find(".ringeye-partial-") != std::string::npos)
        << name;
  }
  // The longest name a folder takes is written, its temporary name cut to fit.
  const std::string longest = std::string(251, 'a') + ".svg";
  r = RunCommand(in + kChart + " --month 2025-09 " + longest);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::is_regular_file(folder.Path(longest)));
  // PNG and SVG errors alike name the file.
  if (geteuid() == 0) {
    fs::create_directory(folder.Path("shut"));
    chmod(folder.Path("shut").c_str(), 0555);
    for (const char* name : {"shut/x.svg", "shut/x.png"}) {
      r = RunCommand(in + "setpriv --reuid=65534 --regid=65534 --clear-groups " + kChart +
                     " --month 2025-09 " + name);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out.rfind(std::string("ringeye-chart: ") + name + ": cannot write the ", 0), 0u)
          << r.out;
      EXPECT_NE(r.out.find(": Permission denied\n"), std::string::npos) << r.out;
    }
  }
}

TEST(Outputs, StandardOutputFailuresAreReported) {
  const TempFolder folder("outputs-full");
  folder.Write("RINGEYE.CFG", "Home\r\n0\r\n");
  struct Case {
    std::string name, command;
  };
  const Case cases[] = {
      {"ringeye-events", kEvents + " --from 2025-01-01 --to 2025-01-10"},
      {"ringeye-ephem", kEphem + " '2000-01-01 00:00'"},
      {"ringeye-headless", kHeadless + " --dir " + folder.path().string() + " keys '\\r' keys x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunCommand("(" + c.command + " >/dev/full)");
    EXPECT_EQ(r.status, 1);
    // One line; the reason when the system gave it to the last flush.
    EXPECT_EQ(r.out.rfind(c.name + ": cannot write the standard output", 0), 0u) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

// Command lines a program must refuse with exit status 2 and the line given.
TEST(Outputs, OutOfRangeArgumentsAreRefused) {
  struct Case {
    std::string command;
    const char* says;
  };
  const Case cases[] = {
      // Numbers that overflow.
      {kChart + " --month 2025-09 --tz 4294967310 x.png", "--tz: not whole hours"},
      {kChart + " --month 2025-09 --size 4294967776x4294967776 x.png", "--size: not WxH"},
      {kChart + " --month 2025-09 --tz -333333333333333333333333333333 x.png",
       "--tz: not whole hours"},
      {kHeadless + " wait 99999999999999999999", "wait: not a whole number"},
      {kEphem + " --from '2000-01-01 00:00' --to '2000-01-02 00:00' --step 1e400",
       "--step: not a positive number of minutes: 1e400"},
      // Steps too small to move the instant, or too many lines.
      {kEphem + " --from '2000-01-01 00:00' --to '2000-01-02 00:00' --step 1e-12",
       "--step: less than 0.000122 minutes, the least step that moves the instant: 1e-12"},
      {kEphem + " --moons classic --from '2000-01-01 00:00' --to '2000-01-02 00:00' --step "
                "1e-300",
       "--step: less than 0.000122 minutes"},
      {kEphem + " --from '2000-01-01 00:00' --to '2100-01-01 00:00' --step 1",
       "--step: 1 minutes from A to B makes more than 10000000 lines"},
      // Spans longer than 20 years, to the day.
      {kEvents + " --from 2000-01-01 --to 2020-01-01", "more than 20 years apart"},
      {kEvents + " --from '2000-01-01 12:00' --to '2020-01-01 12:01'", "more than 20 years apart"},
      {kEvents + " --from 2000-02-29 --to 2020-02-29", "more than 20 years apart"},
      // Lenient dates.
      {kEvents + " --from 2025-01-0100:00 --to 2025-01-03", "--from: not a date"},
      {kEvents + " --from '2025- 1- 1' --to 2025-01-03", "--from: not a date"},
      {kEvents + " --from 2025-+1-+1 --to 2025-01-03", "--from: not a date"},
      {kEvents + " --from '2025-01-01 -0:-0' --to 2025-01-03", "--from: not a date"},
      {kEvents + " --from '2025-01-01\t00:00' --to 2025-01-03", "--from: not a date"},
      {kEvents + " --from '2025-01-01  00:00' --to 2025-01-03", "--from: not a date"},
      // Empty folder names.
      {kHeadless + " --dir '' keys x", "--dir: the folder's name is empty"},
      // The precise model's years.
      {kEphem + " --moons precise '99999-06-15 12:00'",
       "the precise model holds for the years 1600 to 2500 only: 99999-06-15 12:00"},
      {kEphem + " --moons precise --from '1599-12-31 00:00' --to '1600-01-02 00:00' --step 60",
       "the precise model holds for the years 1600 to 2500 only"},
      {kHeadless + " --moons precise --clock '2501-01-01 00:00:00' keys x",
       "--clock: the precise model holds for the years 1600 to 2500 only"},
      // The real sky's calendar has no 29 February in 1900 or 2100.
      {kEphem + " --moons precise '1900-02-29 00:00'", "not an instant"},
      {kEphem + " --moons precise '2100-02-29 00:00'", "2100-02-29"},
      {kEphem + " --moons precise --from '2100-02-28 00:00' --to '2100-02-29 00:00' --step 60",
       "not an instant"},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
#ifdef RINGEYE_WINDOW_PROGRAM
  all.push_back({std::string(RINGEYE_WINDOW_PROGRAM) + " --config-dir ''",
                 "--config-dir: the folder's name is empty"});
#endif
  for (const Case& c : all) {
    SCOPED_TRACE(c.command);
    const Result r = RunCommand("cd /tmp && " + c.command);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  // The same lines inside the ranges are taken: a refusal comes at once, a
  // twenty-year search is still at work when the timeout stops it (124).
  for (const char* span :
       {"--from 2000-01-01 --to 2019-12-31", "--from 2000-02-29 --to 2020-02-28"}) {
    EXPECT_EQ(RunCommand("timeout 1 " + kEvents + " " + span + " >/dev/null").status, 124) << span;
  }
  EXPECT_EQ(RunCommand(kEphem + " --moons precise '2500-12-31 23:59' >/dev/null").status, 0);
  EXPECT_EQ(RunCommand(kEphem + " --moons classic '99999-06-15 12:00' >/dev/null").status, 0);
}

// Arguments echoed in an error line reach the terminal as the screen shows
// text: control characters escaped, a long one cut at 80 characters.
TEST(Outputs, EchoedArgumentsAreEscapedAndCut) {
  const std::string longName(300, 'n');
  struct Case {
    std::string command;
    std::string says;
  };
  const Case cases[] = {
      {kEvents + " --from $'2025-01-01\\e[2J\\a' --to 2025-01-03", "\\x1B[2J\\x07"},
      {kEphem + " $'\\e]0;title\\a'", "\\x1B]0;title\\x07"},
      {kChart + " --month 2025-09 --tz $'\\e[31m' x.png", "--tz: not whole hours"},
      {kEvents + " --from 2025-01-01 --tz " + longName, std::string(80, 'n') + "..."},
      {kHeadless + " png $'/nonexistent/\\e[2J.png'", "\\x1B[2J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const Result r = RunCommand("cd /tmp && bash -c \"" + c.command + "\"");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(std::string(81, 'n')), std::string::npos) << r.out;
  }
}

}  // namespace
