// The sixteen colours of the screen by name, and their RGB values.
#pragma once

#include <array>
#include <cstdint>

namespace ringeye {

struct Rgb {
  std::uint8_t r, g, b;
};

// The 16 standard colours, indexed by palette number 0..15.
extern const std::array<Rgb, 16> kPalette;

// The night palette, which keeps an observer's eyes dark-adapted: each colour
// a shade of red on black, as bright as the colour's own luminance (so that
// the picture reads the same), never brighter than a dim red.
inline Rgb NightColour(const Rgb& c) {
  constexpr int kBrightest = 200;  // of 255: a dim red even for white
  const int luminance = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
  return {static_cast<std::uint8_t>(luminance == 0 ? 0 : 40 + luminance * (kBrightest - 40) / 255),
          0, 0};
}

// Palette numbers, 0..15. Light grey draws the globe, the rings' edges and
// ordinary text; dark grey the ring bands, the orbits and the shadow; white
// the frames and the plain moon marks.
namespace colour {
enum : int {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite
};
}  // namespace colour

}  // namespace ringeye
