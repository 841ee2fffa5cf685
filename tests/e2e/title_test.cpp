// The title screen, the offset question and the configuration file, end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "shell/main_loop.h"
#include "support/headless_run.h"

namespace ringeye::testing {
namespace {

// Stored configuration with an offset of 3, which the prompt offers as its default.
const std::string kStored = "Home\r\n 3 \r\n";

// Before any key, the screen is in text mode, with the title on rows 9 and 10 and the offset
// question on rows 14 and 15, showing the stored 3 as the default.
TEST(TitleScreen, ShowsTitleAndPrompt) {
  HeadlessRun run;
  run.Config(kStored).Look([](const Screen& s, const ObservationState&) {
    EXPECT_EQ(Row(s, 9), std::string(28, ' ') + "Ringeye");
    EXPECT_EQ(Row(s, 10), std::string(33, ' ') + "Version 2.0");
    EXPECT_EQ(Row(s, 11), "");
    EXPECT_EQ(Row(s, 14), std::string(16, ' ') + "Enter the number of hours that you add to your");
    EXPECT_EQ(Row(s, 15),
              std::string(16, ' ') + "local time to get Universal Time (Default -> 3 ) :");
    EXPECT_EQ(s.mode(), Screen::Mode::kText);
  });
  EXPECT_EQ(run.Go(), 0);
}

TEST(TitleScreen, AnswersSetTheOffsetAndTheFile) {
  struct Case {
    std::string stored, answer;
    float offset;
    std::string file;
  };
  // An accepted answer is written back as the name line and then the offset, with a leading space
  // for zero or more or a minus sign, and a trailing space. For example, "5:45" becomes 5.75 and
  // "-0" is written as 0. An empty or blank answer keeps the stored offset and leaves the file
  // exactly as it was. The name may be quoted, or on one line with the offset after a comma, and
  // an empty name is written back as "".
  const Case cases[] = {
      {kStored, "5", 5, "Home\r\n 5 \r\n"},
      {kStored, "-5", -5, "Home\r\n-5 \r\n"},
      {kStored, "10", 10, "Home\r\n 10 \r\n"},
      {kStored, "0", 0, "Home\r\n 0 \r\n"},
      {kStored, "", 3, kStored},
      {kStored, "   ", 3, kStored},
      {kStored, "+5", 5, "Home\r\n 5 \r\n"},
      {kStored, " 7 ", 7, "Home\r\n 7 \r\n"},
      {"Home,3", "-24", -24, "Home\r\n-24 \r\n"},
      {"\"Home, sweet\",3\r\n", "4", 4, "\"Home, sweet\"\r\n 4 \r\n"},
      {"\"  padded \"\r\n3\r\n", "1", 1, "\"  padded \"\r\n 1 \r\n"},
      {"\r\n3\r\n", "2", 2, "\"\"\r\n 2 \r\n"},
      // Zones with a part of an hour, in quarters, to 14 hours either way.
      {kStored, "5.5", 5.5f, "Home\r\n 5.5 \r\n"},
      {kStored, "5:30", 5.5f, "Home\r\n 5.5 \r\n"},
      {kStored, "-3.5", -3.5f, "Home\r\n-3.5 \r\n"},
      {kStored, "-3:30", -3.5f, "Home\r\n-3.5 \r\n"},
      {kStored, "5.75", 5.75f, "Home\r\n 5.75 \r\n"},
      {kStored, "5:45", 5.75f, "Home\r\n 5.75 \r\n"},
      {kStored, "-12:45", -12.75f, "Home\r\n-12.75 \r\n"},
      {kStored, "5:00", 5, "Home\r\n 5 \r\n"},
      {kStored, "-0", 0, "Home\r\n 0 \r\n"},
      {"Home\r\n 5.75 \r\n", "", 5.75f, "Home\r\n 5.75 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("answer '" + c.answer + "' to " + c.stored);
    HeadlessRun run;
    // The value starts at -99, which matches no case, so a Look that never ran fails the
    // comparison below.
    float offset = -99;
    run.Config(c.stored)
        .Keys(c.answer + "\\r")
        .Look([&](const Screen& s, const ObservationState& st) {
          offset = st.utOffsetHours;
          EXPECT_EQ(s.mode(), Screen::Mode::kGraphics);
        });
    EXPECT_EQ(run.Go(), 0);
    EXPECT_EQ(offset, c.offset);
    EXPECT_EQ(run.ReadConfig(), c.file);
  }
}

// Each refused answer keeps text mode, adds the hint on row 16 and keeps offset 3, and then Enter
// alone takes the default. The refused answers include 5:20 and 5.2, which are not quarters, 99
// and -15.5, and 14:15, which is beyond 14 hours for a zone with part of an hour.
TEST(TitleScreen, RefusedAnswersAreAskedAgainAndWriteNothing) {
  for (const char* answer :
       {"5.2", "abc", "99", "5-", "--5", "+", "5:20", "5.", ":30", "14:15", "-15.5", "5.5.5"}) {
    SCOPED_TRACE(answer);
    HeadlessRun run;
    run.Config(kStored)
        .Keys(std::string(answer) + "\\r")
        .Look([](const Screen& s, const ObservationState& st) {
          EXPECT_EQ(s.mode(), Screen::Mode::kText);
          EXPECT_EQ(Row(s, 15),
                    std::string(16, ' ') + "local time to get Universal Time (Default -> 3 ) :");
          EXPECT_EQ(Row(s, 16), std::string(16, ' ') +
                                    "Please type hours from -24 to 24, or quarters such as 5:30.");
          EXPECT_EQ(st.utOffsetHours, 3);
        })
        .Keys("\\r")
        .Look([](const Screen& s, const ObservationState& st) {
          EXPECT_EQ(s.mode(), Screen::Mode::kGraphics);
          EXPECT_EQ(st.utOffsetHours, 3);
        });
    EXPECT_EQ(run.Go(), 0);
    EXPECT_EQ(run.ReadConfig(), kStored);
  }
}

// Each bad file, including no file at all, must end the run with status 1 and one error line that
// names RINGEYE.CFG and mentions two lines. The file stays untouched, and ReadConfig gives
// "<missing>" when there was none.
TEST(TitleScreen, BadConfigurationFilesEndTheProgram) {
  struct Case {
    const char* what;
    std::optional<std::string> file;
  };
  const Case cases[] = {{"missing", std::nullopt},         {"empty", ""},
                        {"one item", "Home\r\n"},          {"offset abc", "Home\r\nabc\r\n"},
                        {"offset 5.2", "Home\r\n5.2\r\n"}, {"offset 99", "Home\r\n99\r\n"},
                        {"offset nothing", "Home,\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessRun run;
    // The missing-file case is set up by never calling Config.
    if (c.file) run.Config(*c.file);
    run.Keys("\\r");
    EXPECT_EQ(run.Go(), 1);
    EXPECT_NE(run.err().find("RINGEYE.CFG"), std::string::npos) << run.err();
    EXPECT_NE(run.err().find("two lines"), std::string::npos) << run.err();
    EXPECT_EQ(std::count(run.err().begin(), run.err().end(), '\n'), 1);
    EXPECT_EQ(run.ReadConfig(), c.file ? *c.file : "<missing>");
  }
}

// x on the main screen switches back to text mode, prints the framed notice to standard output and
// ends the run with status 0.
TEST(ExitScreen, KeyXShowsTheNoticeAndEnds) {
  HeadlessRun run;
  run.Config(kStored).Keys("\\rx").Look(
      [](const Screen& s, const ObservationState&) { EXPECT_EQ(s.mode(), Screen::Mode::kText); });
  EXPECT_EQ(run.Go(), 0);
  EXPECT_TRUE(run.ended());
  const std::string& out = run.out();
  // The top edge is a space, a corner, 76 double bars and another corner: 79 characters in all.
  std::string top = " ╔";
  for (int i = 0; i < 76; ++i) top += "═";
  top += "╗";
  EXPECT_EQ(out.substr(0, 1 + top.size() + 1), "\n" + top + "\n");
  EXPECT_NE(
      out.find(" ║   The Earth will pass through Saturn's ring plane on the following days:   ║\n"),
      std::string::npos);
  EXPECT_NE(out.find(" ║" + std::string(31, ' ') + "May 22, 1995" + std::string(33, ' ') + "║\n"),
            std::string::npos);
  EXPECT_NE(out.find(" ║" + std::string(7, ' ') +
                     "The Sun will pass through the ring plane on November 19, 1995." +
                     std::string(7, ' ') + "║\n"),
            std::string::npos);
  EXPECT_NE(out.find("Ringeye 2.0"), std::string::npos);
  EXPECT_EQ(run.ReadConfig(), kStored);  // nothing written on exit
  // Every framed line is 79 characters wide.
  std::size_t lines = 0;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.find("║") == std::string::npos) continue;
    // Each frame character takes three bytes in UTF-8, so a 79-character line holds 79 + 2 * 2 =
    // 83 bytes.
    EXPECT_EQ(line.size(), 79u + 2 * 2) << line;  // two three-byte frame characters
    ++lines;
  }
  EXPECT_EQ(lines, 9u);
}

}  // namespace
}  // namespace ringeye::testing

namespace ringeye::testing {
namespace {

// A host whose window is closed while the program waits at the title prompt.
class ClosingHost : public HeadlessHost {
 public:
  // No clock reading and no queued keys are given, so PollKey below supplies the only key.
  explicit ClosingHost(const Screen& s) : HeadlessHost(s, ClockReading{}, {}) {}
  // The first poll types 7 without Enter, the second returns nothing, and the third marks the
  // window closed, which QuitRequested then reports.
  std::optional<std::string> PollKey() override {
    if (++polls_ == 3) closed_ = true;
    return polls_ == 1 ? std::optional<std::string>("7") : std::nullopt;
  }
  bool QuitRequested() override { return closed_; }

 private:
  int polls_ = 0;
  bool closed_ = false;
};

// RunProgram is driven directly with ClosingHost. The answer 7 is never entered, so the run must
// still end with status 0, print the notice and leave kStored in the file.
TEST(TitleScreen, AClosedWindowAtThePromptEndsWithTheNoticeAndWritesNothing) {
  HeadlessRun place;  // a working directory with a configuration file
  place.Config(kStored);
  const auto home = std::filesystem::current_path();
  // The test moves into the run's directory, which holds the configuration file that place.Config
  // wrote, and restores the old directory after the run.
  std::filesystem::current_path(place.dir());
  Screen screen;
  ClosingHost host(screen);
  Facility io(screen, host);
  ObservationState s;
  std::ostringstream out;
  // Standard output goes into out during the run. The old buffer is put back before out is
  // destroyed, because std::cout would otherwise point at a freed buffer.
  auto* old = std::cout.rdbuf(out.rdbuf());
  const int status = RunProgram(s, io);
  std::cout.rdbuf(old);
  std::filesystem::current_path(home);
  EXPECT_EQ(status, 0);
  // The notice printed on closing must contain this date.
  EXPECT_NE(out.str().find("February 12, 1996"), std::string::npos);
  EXPECT_EQ(place.ReadConfig(), kStored);
}

}  // namespace
}  // namespace ringeye::testing
