// The facility: configuration items, line entry, numbers, pictures and the program's end.
#include "platform/facility.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hosts/headless_host.h"
#include "platform/png_file.h"
#include "support/temp_folder.h"

namespace ringeye {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, a screen, a headless host with a zero clock and an
// empty script, and a Facility tied to the screen and host.
class FacilityTest : public ::testing::Test {
 protected:
  // host_ and io_ take screen_, and io_ also takes host_, while they are constructed. Members are
  // built in declaration order, so screen_ must stay declared before both.
  FacilityTest() : host_(screen_, ClockReading{}, {}), io_(screen_, host_) {}

  std::string Path(const char* name) const { return folder_.Path(name).string(); }
  void Write(const char* name, const std::string& bytes) const { folder_.Write(name, bytes); }
  std::string Read(const char* name) const { return folder_.Read(name); }

  testing::TempFolder folder_{"facility"};
  Screen screen_;
  HeadlessHost host_;
  Facility io_;
};

// Each case lists only the items it expects; any bytes left after them are not checked.
TEST_F(FacilityTest, ReadItemRules) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> items;
  };
  // The item rules: comma or line end between items, quotes keep blanks.
  const Case cases[] = {
      {"two lines", "Home\r\n 5 \r\n", {"Home", "5"}},
      {"one line", "Home,5\n", {"Home", "5"}},
      {"quoted with a comma", "\"Home, sweet\",3\r\n", {"Home, sweet", "3"}},
      {"blanks around", "   spaced out  ,  -7  ", {"spaced out", "-7"}},
      {"empty first line", "\r\n4\r\n", {"", "4"}},
      {"LF only", "a\nb\nc", {"a", "b", "c"}},
      {"quoted blanks kept", "\"  x  \"\n1", {"  x  ", "1"}},
  };
  // Every case rewrites the same file and reopens it, so CloseFile has to run before the next case
  // opens it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("items", c.bytes);
    io_.OpenForInput(Path("items"));
    for (const auto& item : c.items) EXPECT_EQ(io_.ReadItem(), item);
    io_.CloseFile();
  }
}

// The error for a file that cannot be opened must name that file.
TEST_F(FacilityTest, MissingAndShortFilesAreReported) {
  try {
    io_.OpenForInput(Path("nothing"));
    FAIL();
  } catch (const FacilityError& e) {
    EXPECT_NE(std::string(e.what()).find("nothing"), std::string::npos);
  }
  // An empty file and a one-item file both hold fewer than two items, so one of the two reads must
  // throw. The block does not pin down which read it is.
  for (const char* bytes : {"", "only one item\r\n"}) {
    Write("short", bytes);
    io_.OpenForInput(Path("short"));
    EXPECT_THROW(
        {
          io_.ReadItem();
          io_.ReadItem();
        },
        FacilityError);
    io_.CloseFile();
  }
}

TEST_F(FacilityTest, WritesLinesWithCrLf) {
  io_.OpenForOutput(Path("out"));
  io_.WriteLine("Home");
  io_.WriteLine(" 5 ");
  io_.CloseFile();
  EXPECT_EQ(Read("out"), "Home\r\n 5 \r\n");
}

// A 1024-byte file-size limit makes the 65,536-byte line fail to write. SIGXFSZ is ignored first,
// because its default action would end the test process instead of letting the write report an
// error.
TEST_F(FacilityTest, AFailedWriteOnAFullDiskKeepsTheOldFile) {
  // A file-size limit makes the write fail as a full disk does.
  Write("kept", "old\r\n");
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(
      {
        io_.OpenForOutput(Path("kept"));
        io_.WriteLine(std::string(1 << 16, 'x'));
        io_.CloseFile();
      },
      FacilityError);
  // The limit and the signal handler are put back before the checks, so later writes in the run
  // are not cut short.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  // The old contents survive, and the folder holds one entry only, so the failed write left no
  // second file beside it.
  EXPECT_EQ(Read("kept"), "old\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

// The backspace removes b, so the entry is "ac". Prompt and entry are drawn from row 3, column 10,
// which is string index 9. Enter then moves the cursor to the next row.
TEST_F(FacilityTest, LineEntryEditsAndRefusesBadNumbers) {
  screen_.SetGraphicsMode();
  host_.TypeKeys("ab\bc\r");
  screen_.SetTextPosition(3, 10);
  EXPECT_EQ(io_.ReadLine("Name: "), "ac");
  EXPECT_EQ(screen_.RowText(3).substr(9, 8), "Name: ac");
  EXPECT_EQ(screen_.CursorRow(), 4);

  // A refused number: the message stands in place until the next key, which
  // starts the entry again as its first key.
  host_.TypeKeys("1x\r");
  screen_.SetTextPosition(5, 60);
  host_.TypeKeys("7\b-2.5e1\r");
  const float value = io_.ReadNumber("Step: ");
  EXPECT_EQ(value, -25.0f);
  // Columns 60 to 80 hold the 12 characters of prompt and entry and then 9 blanks, so no trace of
  // the refusal message remains.
  EXPECT_EQ(screen_.RowText(5).substr(59), std::string("Step: -2.5e1") + std::string(9, ' '));

  // 1e39 is beyond the float range, so it is refused. The second Enter clears the message and, as
  // the first key of a fresh entry, submits an empty line.
  host_.TypeKeys("1e39\r\r");
  screen_.SetTextPosition(7, 1);
  EXPECT_EQ(io_.ReadNumber("N: "), 0.0f);  // refused, then an empty line is 0
  host_.TypeKeys(" 12 \r");
  // Blanks around the digits are accepted, and so is an empty prompt.
  EXPECT_EQ(io_.ReadNumber(""), 12.0f);
}

// Signs, a leading or trailing point, exponents and outer blanks are accepted. Hex, a lone point,
// a second point, a bare exponent and inner blanks are refused.
TEST(ParseDecimal, Forms) {
  // The decimal forms a number entry takes (sign, point, exponent, blanks).
  const std::pair<const char*, bool> cases[] = {
      {"5", true},      {"-5", true},    {"+.5", true}, {"1.", true},  {"2e3", true},
      {" 7 ", true},    {"", false},     {"-", false},  {"1e", false}, {"abc", false},
      {"5.5.5", false}, {"0x10", false}, {".", false},  {"1 2", false}};
  for (auto [text, ok] : cases) {
    SCOPED_TRACE(text);
    double v = 0;
    EXPECT_EQ(ParseDecimal(text, v), ok);
  }
}

// Sixteen vertical bands, each 40 pixels wide, one per colour 0 to 15, cover all 640 columns. The
// file read back must hold the same palette index at every pixel, not merely the same colours.
TEST_F(FacilityTest, PngReadsBackIndexForIndex) {
  screen_.SetGraphicsMode();
  for (int c = 0; c < 16; ++c) screen_.DrawLine(c * 40, 0, c * 40 + 39, 479, c);
  screen_.PrintText("Ringeye");
  WritePng(screen_, Path("s.png"));
  const IndexedImage image = ReadPng(Path("s.png"));
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  EXPECT_EQ(image.pixels, screen_.Pixels());
}

// EndProgram is expected to throw ProgramEnd carrying the status. std::cout is redirected to
// capture the text screen it writes.
TEST_F(FacilityTest, EndProgramWritesTheTextScreen) {
  screen_.SetTextMode();
  screen_.SetTextPosition(2, 3);
  screen_.PrintText("╔══╗   ");
  std::ostringstream out;
  auto* old = std::cout.rdbuf(out.rdbuf());
  try {
    io_.EndProgram(0);
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
  // The output shows the empty first row, then row 2 with its two leading blanks. The blanks
  // printed after the frame are trimmed.
  std::cout.rdbuf(old);
  EXPECT_EQ(out.str(), "\n  ╔══╗\n");
}

}  // namespace
}  // namespace ringeye
