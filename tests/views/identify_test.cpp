// Finding a moon: the flashes, the notice, and what is left afterwards.
#include "views/identify.h"

#include <gtest/gtest.h>

#include "ephemeris/sky_geometry.h"
#include "hosts/headless_host.h"
#include "support/headless_run.h"
#include "support/main_screen_scene.h"
#include "time/calendar.h"
#include "views/whole_screen.h"

namespace ringeye {
namespace {

// A headless host that keeps a copy of the screen at every pause.
class RecordingHost : public HeadlessHost {
 public:
  explicit RecordingHost(const Screen& screen)
      : HeadlessHost(screen, ClockReading{}, {}), screen_(screen) {}
  void Pause(int ms) override {
    pauses.push_back(ms);
    frames.push_back(screen_.Pixels());
  }
  std::vector<int> pauses;
  std::vector<std::vector<std::uint8_t>> frames;

 private:
  const Screen& screen_;
};

struct Scene {
  Screen screen;
  RecordingHost host{screen};
  Facility io{screen, host};
  ObservationState s;
  Scene() {
    testing::PrepareMainScreen(s, io, 2000, 1, 1);
    DrawWholeScreen(s, io);
  }
  bool Inside(std::size_t k) const {
    const float x = s.moonScreenX[1][k], y = s.moonScreenY[1][k];
    return x - 10 > 0 && x + 10 < 639 && y < 229.5f && y > 10;
  }
};

std::vector<std::uint8_t> Square(const std::vector<std::uint8_t>& pixels, int cx, int cy) {
  std::vector<std::uint8_t> out;
  for (int y = cy - 10; y <= cy + 10; ++y) {
    for (int x = cx - 10; x <= cx + 10; ++x)
      out.push_back(pixels[static_cast<std::size_t>(y * 640 + x)]);
  }
  return out;
}

TEST(Identify, AMoonInsideTheWindowFlashesAndItsSquareComesBack) {
  int flashed = 0;
  for (std::size_t k = 1; k <= 8; ++k) {
    Scene scene;
    if (!scene.Inside(k)) continue;
    SCOPED_TRACE(k);
    ++flashed;
    const int cx = Screen::Round(scene.s.moonScreenX[1][k]),
              cy = Screen::Round(scene.s.moonScreenY[1][k]);
    // What the square should hold afterwards: the picture with every mark
    // drawn again on top.
    Scene expected;
    RefreshMoonMarks(expected.s, expected.io);
    scene.s.selectedSatellite = static_cast<float>(k);
    IdentifySatellite(scene.s, scene.io);
    EXPECT_EQ(scene.host.pauses, std::vector<int>(12, 100));
    // At the first pause a ring of radius 5 stands around the mark.
    const auto& first = scene.host.frames.front();
    EXPECT_EQ(first[static_cast<std::size_t>(cy * 640 + cx + 5)], scene.s.moonColour[k]);
    EXPECT_EQ(first[static_cast<std::size_t>((cy - 5) * 640 + cx)], scene.s.moonColour[k]);
    if (k <= 5) {
      const int px = Screen::Round(scene.s.moonScreenX[2][k]),
                py = Screen::Round(scene.s.moonScreenY[2][k]);
      EXPECT_EQ(first[static_cast<std::size_t>(py * 640 + px + 5)], scene.s.moonColour[k]);
    }
    EXPECT_EQ(Square(scene.screen.Pixels(), cx, cy), Square(expected.screen.Pixels(), cx, cy));
  }
  EXPECT_GT(flashed, 0);
}

TEST(Identify, AMoonOutsideTheWindowGivesTheNotice) {
  Scene scene;
  scene.s.zoomLevel = 1;  // a large scale puts the outer moons off the screen
  DrawWholeScreen(scene.s, scene.io);
  std::size_t outside = 0;
  for (std::size_t k = 8; k >= 1 && !outside; --k) {
    if (!scene.Inside(k)) outside = k;
  }
  ASSERT_NE(outside, 0u);
  scene.s.selectedSatellite = static_cast<float>(outside);
  IdentifySatellite(scene.s, scene.io);
  EXPECT_EQ(scene.host.pauses, (std::vector<int>{1000, 200, 1000, 200, 1000, 200}));
  Screen shown;
  for (std::size_t i = 0; i < scene.host.frames.size(); ++i) {
    const std::string row = [&] {
      // Decode row 2 of the recorded frame.
      Screen copy;
      copy.SetGraphicsMode();
      for (int x = 0; x < 640; ++x) {
        for (int y = 16; y < 32; ++y) {
          copy.DrawLine(x, y, x, y, scene.host.frames[i][static_cast<std::size_t>(y * 640 + x)]);
        }
      }
      return testing::Cells(copy, 2, 3, 14);
    }();
    EXPECT_EQ(row, i % 2 == 0 ? "OUTSIDE WINDOW" : std::string(14, ' '));
  }
  EXPECT_EQ(testing::Cells(scene.screen, 2, 3, 14), std::string(14, ' '));
}

TEST(Identify, KeyZeroRedrawsEveryMark) {
  Scene scene;
  RefreshMoonMarks(scene.s, scene.io);
  for (std::size_t k = 1; k <= 8; ++k) {
    if (scene.s.moonScreenY[1][k] >= 229.5f) continue;
    const int x = Screen::Round(scene.s.moonScreenX[1][k]),
              y = Screen::Round(scene.s.moonScreenY[1][k]);
    if (x < 1 || x > 638 || y < 1) continue;
    SCOPED_TRACE(k);
    // Also the marks that the globe had covered are on top now.
    EXPECT_EQ(scene.screen.At(x + (scene.s.moonDotRadius[k] == 1 ? 1 : 0), y), 15);
  }
}

}  // namespace
}  // namespace ringeye
