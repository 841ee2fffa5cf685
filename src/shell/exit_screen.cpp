// The exit screen.
#include "shell/exit_screen.h"

#include <string>

#include "ephemeris/sky_source.h"
#include "platform/palette.h"

namespace ringeye {

namespace {

// Concatenates unit n times, which works for multi-byte UTF-8 units such as "═"; n of 0 or less
// gives an empty string.
std::string Repeat(const char* unit, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += unit;
  return out;
}

// One framed row: a blank, the frame, 76 inner characters, the frame.
std::string Framed(int lead, const std::string& text) {
  // The right padding is 76 minus lead minus text.size(). size() counts bytes, so the inner width
  // comes to 76 characters when the text is ASCII.
  return " ║" + std::string(static_cast<std::size_t>(lead), ' ') + text +
         std::string(static_cast<std::size_t>(76 - lead) - text.size(), ' ') + "║";
}

}  // namespace

void ShowExitScreen(Facility& io, const SkySource& sky) {
  io.SetTextMode();
  io.ClearScreen();
  io.SetTextColour(colour::kLightGrey);
  io.PrintText("", true);
  const std::string empty = Framed(0, "");
  // The top and bottom edges have 76 "═" units, matching the inner width that Framed pads to.
  const std::string rows[] = {
      " ╔" + Repeat("═", 76) + "╗",
      empty,
      Framed(3, "The Earth will pass through Saturn's ring plane on the following days:"),
      empty,
      Framed(31, "May 22, 1995"),
      Framed(30, "August 11, 1995"),
      Framed(29, "February 12, 1996"),
      empty,
      Framed(7, "The Sun will pass through the ring plane on November 19, 1995."),
      empty,
      " ╚" + Repeat("═", 76) + "╝",
  };
  for (const auto& row : rows) io.PrintText(row, true);
  for (int i = 0; i < 3; ++i) io.PrintText("", true);

  const std::string_view credits[] = {
      "Ringeye 2.0",
      "Saturn, its rings and its eight classical moons",
      "as they stand at any instant, for the telescope",
      sky.Credits(),
      "Clear skies!",
  };
  for (const std::string_view line : credits) {
    io.PrintTab(16);
    const int length = static_cast<int>(line.size());
    // Centres each line on 80 columns, less 15 because PrintTab(16) has already moved right:
    // "Clear skies!" (12) gives 34 - 15 = 19 blanks. Lines too long for that get no blanks.
    const int lead = (80 - length) / 2 - 15;
    io.PrintText(
        std::string(static_cast<std::size_t>(lead > 0 ? lead : 0), ' ') + std::string(line), true);
  }
  io.PrintText("", true);
  io.PrintText("", true);
  // Ends the run with status 0; the function is declared noreturn, so nothing follows it.
  io.EndProgram(0);
}

}  // namespace ringeye
