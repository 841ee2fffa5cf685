// The configuration file and the runner's pictures as files on a real disk:
// quoted items and line ends, files that are not regular, a planted
// temporary link, modes and links kept, a read-only file for an ordinary
// user, pictures into FIFOs and devices.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using ringeye::testing::Result;
using ringeye::testing::RunCommand;

const std::string kHeadless = RINGEYE_HEADLESS;

class FilesTest : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return folder_.Path(name); }
  void Write(const std::string& name, const std::string& bytes) const {
    folder_.Write(name, bytes);
  }
  std::string Read(const std::string& name) const { return folder_.Read(name); }
  // The runner in the test's folder with keys typed at the title screen; it
  // must end within 20 seconds.
  Result Run(const std::string& keys) const {
    return RunCommand("timeout 20 " + kHeadless + " --clock '2000-01-01 00:00:00' --dir " +
                      dir_.string() + " keys '" + keys + "' keys x");
  }

  ringeye::testing::TempFolder folder_{"files"};
  const fs::path& dir_ = folder_.path();
};

// Files the program must refuse at once, with one clear line.
TEST_F(FilesTest, WhatIsNotASmallRegularFileIsRefused) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    const char* message;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { mkfifo(p.c_str(), 0600); },
       "RINGEYE.CFG: not a regular file (a FIFO)"},
      {"a directory", [](const fs::path& p) { fs::create_directory(p); },
       "RINGEYE.CFG: not a regular file (a directory)"},
      {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "RINGEYE.CFG: not a regular file (a device)"},
      {"too large",
       [](const fs::path& p) { std::ofstream(p) << "Home\r\n5\r\n"
                                                << std::string(70000, ' '); },
       "RINGEYE.CFG: the file is larger than 64 KB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Path("RINGEYE.CFG"));
    c.make(Path("RINGEYE.CFG"));
    const Result r = Run("\\r");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              std::string("ringeye: ") + c.message +
                  " (make it with two lines: any text, then the hours you add to local time to "
                  "get Universal Time)");
  }
}

TEST_F(FilesTest, ControlCharactersInTheFileAreShownEscaped) {
  Write("RINGEYE.CFG", "Home\r\n\x1b[2J\x07\r\n");
  const Result r = Run("\\r");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("the offset \"\\x1B[2J\\x07\" is not hours from -24"), std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
}

// An offset written with a decimal comma (a locale's) is refused whole, not
// read as the hours before the comma.
TEST_F(FilesTest, AnOffsetWithADecimalCommaIsRefused) {
  Write("RINGEYE.CFG", "My observatory\r\n-5,5\r\n");
  Result r = Run("\\r");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("RINGEYE.CFG: the offset \"-5,5\" is not hours from -24 to 24"),
            std::string::npos)
      << r.out;
  // Both items on one line, and a third item after the offset, still read.
  Write("RINGEYE.CFG", "Home,5,anything\r\n");
  r = Run("\\r");
  EXPECT_EQ(r.status, 0) << r.out;
}

// A file the program accepts and rewrites is accepted again with the same
// first item; items end at the line's end.
TEST_F(FilesTest, QuotedItemsAndLineEnds) {
  struct Case {
    const char* what;
    std::string bytes;
    int status;
    std::string rewritten;  // after typing 7, when accepted
  };
  const Case cases[] = {
      {"a quote open at the line's end", "\"Ho\r\n5\r\n", 0, "Ho\r\n 7 \r\n"},
      {"text after the closing quote", "\"Ho\"me,5\n", 0, "Home\r\n 7 \r\n"},
      {"a comma kept in quotes", "\"Home, sweet\",5\n", 0, "\"Home, sweet\"\r\n 7 \r\n"},
      {"a quote after the closing quote", "\"a\"\"b,5\n", 0, "\"a\"\"b\r\n 7 \r\n"},
      {"a quote never crosses the line", "\"Ho\nme\",5\n", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("RINGEYE.CFG", c.bytes);
    Result r = Run("7\\r");
    EXPECT_EQ(r.status, c.status) << r.out;
    if (c.status != 0) {
      EXPECT_EQ(Read("RINGEYE.CFG"), c.bytes);
      continue;
    }
    EXPECT_EQ(Read("RINGEYE.CFG"), c.rewritten);
    r = Run("\\r");  // read again: accepted, unchanged
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(Read("RINGEYE.CFG"), c.rewritten);
  }
}

TEST_F(FilesTest, WritingKeepsLinksAndModesAndIgnoresAPlantedName) {
  // A link planted where a fixed temporary name would be is not followed.
  Write("victim", "precious\n");
  fs::create_symlink(Path("victim"), Path("RINGEYE.CFG.new"));
  Write("RINGEYE.CFG", "Home\r\n5\r\n");
  chmod(Path("RINGEYE.CFG").c_str(), 0600);
  Result r = Run("7\\r");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(Read("victim"), "precious\n");
  EXPECT_EQ(Read("RINGEYE.CFG"), "Home\r\n 7 \r\n");
  EXPECT_EQ(fs::status(Path("RINGEYE.CFG")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // A configuration that is a link stays one; its target is replaced.
  fs::remove(Path("RINGEYE.CFG"));
  fs::create_directory(Path("real"));
  std::ofstream(Path("real") / "ringeye.cfg", std::ios::binary) << "Home\r\n5\r\n";
  fs::create_symlink("real/ringeye.cfg", Path("RINGEYE.CFG"));
  r = Run("-3\\r");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::is_symlink(Path("RINGEYE.CFG")));
  EXPECT_EQ(Read("real/ringeye.cfg"), "Home\r\n-3 \r\n");
  // Nothing left behind beside either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("real")), fs::directory_iterator()), 1);
}

// As an ordinary user, a read-only configuration is not replaced.
TEST_F(FilesTest, AReadOnlyFileIsNotReplacedForAnOrdinaryUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  fs::copy_file(kHeadless, Path("ringeye-headless"));
  Write("RINGEYE.CFG", "Home\r\n5\r\n");
  chmod(Path("RINGEYE.CFG").c_str(), 0444);
  chmod(dir_.c_str(), 0777);  // the folder is the user's to write in
  const Result r = RunCommand("cd " + dir_.string() +
                              " && ASAN_OPTIONS=detect_leaks=0 timeout 20 setpriv --reuid=65534 "
                              "--regid=65534 --clear-groups ./ringeye-headless keys '7\\r' keys x");
  // The offset typed holds for the run, which ends as usual, and the user
  // is told the file could not be kept.
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("ringeye: RINGEYE.CFG: cannot write the file: Permission denied; the "
                       "offset 7 holds for this run only, the file could not be kept"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("ring plane"), std::string::npos) << r.out;  // the exit screen
  EXPECT_EQ(Read("RINGEYE.CFG"), "Home\r\n5\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, PicturesGoStraightIntoFifosAndDevices) {
  Write("RINGEYE.CFG", "Home\r\n0\r\n");
  Result r =
      RunCommand(kHeadless + " --dir " + dir_.string() + " png /dev/stdout | head -c 8 | od -c");
  EXPECT_NE(r.out.find("211   P   N   G"), std::string::npos) << r.out;

  mkfifo(Path("screen.fifo").c_str(), 0600);
  r = RunCommand("cd " + dir_.string() + " && (cat screen.fifo > screen.txt &) && timeout 20 " +
                 kHeadless + " keys '\\r' text screen.fifo && sleep 0.2");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(Read("screen.txt").find("SATELLITE"), std::string::npos);
  EXPECT_TRUE(fs::is_fifo(Path("screen.fifo")));
}

// A name for one of the process's descriptors is written through it:
// appended to where the shell opened it for appending, into a pipe as well.
TEST_F(FilesTest, ADescriptorsNameIsWrittenThroughTheDescriptor) {
  Write("RINGEYE.CFG", "Home\r\n0\r\n");
  const std::string run = "cd " + dir_.string() + " && " + kHeadless +
                          " --clock '2000-01-01 00:00:00' keys '\\r' text ";
  for (const char* name : {"/dev/fd/1", "/dev/stdout", "/proc/self/fd/1"}) {
    SCOPED_TRACE(name);
    Write("out.txt", "earlier line\n");
    Result r = RunCommand(run + name + " keys x >> out.txt");
    EXPECT_EQ(r.status, 0) << r.out;
    const std::string out = Read("out.txt");
    EXPECT_EQ(out.rfind("earlier line\n", 0), 0u) << out.substr(0, 200);
    // The screen's text, then the exit screen's, both kept.
    EXPECT_NE(out.find("SOUTH"), std::string::npos);
    EXPECT_NE(out.find("ring plane"), std::string::npos);
    r = RunCommand(run + name + " keys x | grep -c SOUTH");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "1\n");
  }
  // Nothing but the file written and the configuration in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// A temporary file a killed run left beside an output is removed by the next
// write of that output; one newer than the writing process is not its to take.
TEST_F(FilesTest, APartialFileAKilledRunLeftIsRemovedByTheNextWrite) {
  Write("RINGEYE.CFG", "Home\r\n0\r\n");
  Write("main.png.ringeye-partial-AbC123", "half a picture");
  Write("other.png.ringeye-partial-AbC123", "another output's");
  Write("main.png.ringeye-partial-Fresh1", "being written now");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(Path("main.png.ringeye-partial-AbC123"), old);
  fs::last_write_time(Path("other.png.ringeye-partial-AbC123"), old);
  fs::last_write_time(Path("main.png.ringeye-partial-Fresh1"),
                      fs::file_time_type::clock::now() + std::chrono::hours(1));
  const Result r = RunCommand("cd " + dir_.string() + " && " + kHeadless + " png main.png");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::exists(Path("main.png")));
  EXPECT_FALSE(fs::exists(Path("main.png.ringeye-partial-AbC123")));
  EXPECT_TRUE(fs::exists(Path("other.png.ringeye-partial-AbC123")));
  EXPECT_TRUE(fs::exists(Path("main.png.ringeye-partial-Fresh1")));
}

}  // namespace
