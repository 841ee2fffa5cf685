// The eight classical moons: names, orbits, brightness and their marks, in
// one table. InitialiseState copies it into the shared record; the almanac
// reads it directly. Indexed 1..8 in order of orbital radius; row 0 is spare.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/palette.h"

namespace ringeye {

struct MoonFacts {
  const char* name = "";        // the moon's name as printed
  float orbitRadiusKm = 0;      // radius of the classic circular orbit, km
  float magnitude = 0;          // visual magnitude
  float plainDotRadius = 0;     // radius of the plain white mark, pixels, 0 or 1
  int paintedColour = 0;        // palette colour of the painted mark, 0..15
  double periodDays = 0;        // orbital period, days
  float epochLongitudeDeg = 0;  // orbital longitude at the classic epoch, degrees
  double radiusKm = 0;          // mean radius of the moon itself, km
};

inline constexpr int kMoonCount = 8;

// Moons named where the program treats them apart.
inline constexpr int kMimas = 1;
inline constexpr int kDione = 4;
inline constexpr int kRhea = 5;
inline constexpr int kTitan = 6;
inline constexpr int kHyperion = 7;
inline constexpr int kIapetus = 8;

// Radii: the IAU's mean radii of the moons.
inline constexpr std::array<MoonFacts, kMoonCount + 1> kMoonTable = {{
    {},
    {"Mimas", 185600, 13.0f, 0, colour::kRed, 0.9425049, 18.2919f, 198.2},
    {"Enceladus", 238100, 11.8f, 0, colour::kBrown, 1.3703731, 174.2135f, 252.1},
    {"Tethys", 294700, 10.3f, 0, colour::kYellow, 1.8880926, 172.8546f, 531.1},
    {"Dione", 377500, 10.2f, 0, colour::kGreen, 2.7375218, 76.8438f, 561.4},
    {"Rhea", 527200, 9.8f, 1, colour::kLightBlue, 4.5191631, 37.2555f, 763.8},
    {"Titan", 1221600, 8.4f, 1, colour::kMagenta, 15.9669028, 57.7005f, 2574.7},
    {"Hyperion", 1483000, 14.3f, 0, colour::kLightMagenta, 21.3174647, 266.6977f, 135.0},
    {"Iapetus", 3560100, 11.2f, 0, colour::kWhite, 79.9208313, 197.7663f, 734.5},
}};

// The facts of moon k, 1..8.
inline const MoonFacts& MoonOf(int k) { return kMoonTable[static_cast<std::size_t>(k)]; }

// The moon of that name, in any case ("titan", "Titan"): 1..8, or 0 for none.
inline int MoonNamed(std::string_view name) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (int k = 1; k <= kMoonCount; ++k) {
    const std::string_view moon = MoonOf(k).name;
    if (moon.size() == name.size() &&
        std::equal(moon.begin(), moon.end(), name.begin(),
                   [&](char a, char b) { return lower(a) == lower(b); })) {
      return k;
    }
  }
  return 0;
}

// "Mimas, Enceladus, ..., Iapetus", for messages.
inline std::string MoonNames() {
  std::string names;
  for (int k = 1; k <= kMoonCount; ++k) names += (k > 1 ? ", " : "") + std::string(MoonOf(k).name);
  return names;
}

// The palette colour (0..15) of moon k (1..8) when the marks are painted;
// white for any other number.
inline int PaintedMoonColour(int k) {
  return k >= 1 && k <= kMoonCount ? MoonOf(k).paintedColour : colour::kWhite;
}

}  // namespace ringeye
