// Offsets typed in hours and quarters.
#include "time/offset_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace ringeye {

std::optional<int> ReadQuarterHours(std::string_view text) {
  constexpr int kMostHours = 99;  // beyond any zone; keeps the sum small
  std::size_t i = 0, n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (n > i && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
  bool negative = false;
  // Only '-' makes the value negative; a '+' is consumed and changes nothing.
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  auto digit = [&](std::size_t k) {
    return k < n && std::isdigit(static_cast<unsigned char>(text[k]));
  };
  // At least one digit must follow the sign, so "", "+" and ".5" are refused.
  if (!digit(i)) return std::nullopt;
  int hours = 0;
  for (; digit(i); ++i) {
    hours = hours * 10 + (text[i] - '0');
    // Checked after every digit, so a long run of digits is refused at its third digit ("100")
    // before the int can overflow.
    if (hours > kMostHours) return std::nullopt;
  }
  int quarters = 0;
  // Whatever follows the digits must match one suffix exactly, trailing blanks already trimmed:
  // "5:3", "5.3" and "5 30" are refused.
  if (i < n) {
    const std::string_view part = text.substr(i, n - i);
    constexpr std::pair<std::string_view, int> kParts[] = {
        {".0", 0},  {".00", 0}, {".25", 1}, {".5", 2},  {".50", 2},
        {".75", 3}, {":00", 0}, {":15", 1}, {":30", 2}, {":45", 3}};
    const auto* found = std::find_if(std::begin(kParts), std::end(kParts),
                                     [&](const auto& p) { return p.first == part; });
    if (found == std::end(kParts)) return std::nullopt;
    quarters = found->second;
  }
  // "-3:30" gives 3 * 4 + 2 = 14, returned as -14.
  const int total = hours * 4 + quarters;
  return negative ? -total : total;
}

std::string UtOffsetText(int minutes) {
  if (minutes == 0) return "UT";
  char text[24];
  const int whole = std::abs(minutes);
  // Whole hours print with a forced sign: -300 gives "UT-5". Otherwise the sign is written by hand
  // from the absolute value, so -30 gives "UT-0:30" and -210 gives "UT-3:30".
  if (whole % 60 == 0) {
    std::snprintf(text, sizeof text, "UT%+d", minutes / 60);
  } else {
    std::snprintf(text, sizeof text, "UT%c%d:%02d", minutes < 0 ? '-' : '+', whole / 60,
                  whole % 60);
  }
  return text;
}

}  // namespace ringeye
