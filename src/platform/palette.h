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

// Palette numbers.
namespace colour {
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;  // the globe, the rings' edges, ordinary text
inline constexpr int kDarkGrey = 8;   // the ring bands, orbits, the shadow
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;  // frames, plain moon marks
}  // namespace colour

}  // namespace ringeye
