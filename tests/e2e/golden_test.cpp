// Whole screens compared index by index with pictures a person has looked at.
// UPDATE_GOLDENS=1 writes them anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/png_file.h"
#include "support/goldens.h"
#include "support/headless_run.h"

namespace ringeye::testing {
namespace {

// Compares a whole screen with its stored picture by palette index, counting every differing pixel
// rather than stopping at the first; when UpdatingGoldens() holds it writes the screen to the
// golden path instead and checks nothing, so an update run always passes.
void CompareWithGolden(const Screen& screen, const std::string& name) {
  const std::string path = GoldenPath(name);
  if (UpdatingGoldens()) {
    WritePng(screen, path);
    return;
  }
  // A missing picture fails here with its path printed, before ReadPng is tried.
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const IndexedImage golden = ReadPng(path);
  ASSERT_EQ(golden.width, Screen::kWidth);
  ASSERT_EQ(golden.height, Screen::kHeight);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < golden.pixels.size(); ++i)
    differing += golden.pixels[i] != screen.Pixels()[i];
  EXPECT_EQ(differing, 0u) << name;
}

TEST(Golden, MainScreen) {
  struct Case {
    const char* clock;
    const char* keys;
    const char* file;
  };
  const Case cases[] = {
      {"2000-01-01 00:00:00", "\\r", "main-2000-01-01.png"},
      {"1995-08-10 00:00:00", "\\rZZopi", "edge-on-orbits-painted-mirrored.png"},
  };
  // Each case gets a fresh run at its own clock with a stored offset of 0, then compares the
  // screen after its keys.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    HeadlessRun run(c.clock);
    run.Config("Home\r\n 0 \r\n").Keys(c.keys).Look([&](const Screen& s, const ObservationState&) {
      CompareWithGolden(s, c.file);
    });
    EXPECT_EQ(run.Go(), 0);
  }
}

}  // namespace
}  // namespace ringeye::testing
