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
