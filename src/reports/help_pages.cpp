// The help pages.
#include "reports/help_pages.h"

#include <string>

#include "platform/palette.h"
#include "views/layout.h"

namespace ringeye {

namespace {

struct HelpLine {
  int row;   // text row, 1..30
  int lead;  // blanks before the text
  const char* text;
  int trail;  // blanks after the text
};

std::string Compose(const HelpLine& l) {
  return std::string(static_cast<std::size_t>(l.lead), ' ') + l.text +
         std::string(static_cast<std::size_t>(l.trail), ' ');
}

// Prints lines from the cursor's row down, each ending the line; rows between
// them receive empty lines, which leave what is there.
template <std::size_t N>
void PrintLines(Facility& io, const HelpLine (&lines)[N], bool endLast = true) {
  for (std::size_t i = 0; i < N; ++i) {
    while (io.screen().CursorRow() < lines[i].row) io.PrintText("", true);
    io.PrintText(Compose(lines[i]), endLast || i + 1 < N);
  }
}

const HelpLine kEarthText[] = {
    {4, 29, "E A R T H   V I E W", 0},
    {6, 8, "Saturn and its moons are shown here as they appear though Earth", 0},
    {7, 3, "based telescopes.  The celestial directions (North, South, East, West)", 0},
    {8, 3, "are labeled at the sides of the box.  Titan is the easiest moon to see,", 0},
    {9, 3, "followed by wide-ranging Iapetus.  A 4-inch telescope often shows Rhea", 0},
    {10, 3, "and Dione and sometimes Tethys, but Enceladus usually requires at least", 0},
    {11, 3, "a 10-inch.  Mimas and Hyperion require an even larger telescope.", 0},
    {18, 30, "P O L A R   V I E W", 7},
    {20, 30, "A view from above", 2},
    {21, 28, "Saturn's pole is shown", 6},
    {22, 28, "here with the Sun-Saturn-", 3},
    {23, 28, "Earth angle used to mark", 4},
    {24, 28, "the shadows on the planet", 3},
    {25, 28, "and rings.  Earth is", 4},
    {26, 28, "straight down in this", 0},
    {27, 28, "view.", 2},
};

const HelpLine kPanelText[] = {
    {17, 2, "Local time (LT) and", 0},
    {18, 2, "Universal time (UT)", 1},
    {19, 4, "are given here.", 0},
    {23, 1, "Satellites are listed", 0},
    {24, 3, "here in order of", 0},
    {25, 2, "increasing orbital", 0},
    {26, 8, "radii.", 0},
};

const HelpLine kKeysPage[] = {
    {4, 4, "KEY      FUNCTION", 0},
    {6, 5, "h - shows the help screens", 0},
    {8, 5, "x - exits the program", 2},
    {10, 5, "o - draws the orbital paths of the moons (toggles on/off)", 0},
    {12, 5, "d - changes the date and time of observation", 0},
    {13, 9, "(does not change the computer clock date and time)", 0},
    {15, 5, "c - displays the current view of Saturn and its moons", 0},
    {16, 9, "(use this after changing the date and time or after animation)", 0},
    {18, 5, "t - displays a data table with Saturn's coordinates, ring", 0},
    {19, 9, "inclination and other information", 0},
    {21, 5, "a - animates the motion of Saturn's satellites", 0},
    {23, 5, "p - paints the moons (toggles on/off)", 0},
    {28, 63, "Press any key.", 0},
};

const HelpLine kMoreKeysPage[] = {
    {4, 4, "KEY      FUNCTION", 0},
    {6, 5, "i - inverts the images (4 possibilities)", 0},
    {8, 13, "To find North in your eyepiece nudge the open end of your", 1},
    {9, 10, "telescope toward the South horizon and the Saturn will appear to", 0},
    {10, 10, "move North in your eyepiece.  To find East in your eyepiece move", 0},
    {11, 10, "the end of your telescope toward the West horizon and the Saturn", 0},
    {12, 10, "will appear to move East in your eyepiece.  This technique will", 0},
    {13, 10, "work independent of the number of mirrors or lenses you have in", 0},
    {14, 10, "your telescope.", 1},
    {16, 5, "f - increments the time by 10 minutes", 0},
    {18, 5, "b - decrements the time by 10 minutes", 0},
    {20, 3, "Z/z - changes the zoom setting; includes 8 settings which allow", 0},
    {21, 9, "the orbits of each moon path to fit in the polar view box", 0},
    {23, 3, "1-8 - press any number between 1 and 8 and the corresponding satellite", 0},
    {24, 9, "will be identified; use the zoom command if the moon is not in", 0},
    {25, 9, "the field of view", 0},
    {29, 63, "Press any key.", 0},
};

}  // namespace

void ShowHelpScreens(const ObservationState& s, Facility& io) {
  io.ClearScreen();
  io.SetGraphicsMode();
  io.SetTextColour(colour::kLightGrey);
  io.SetTextPosition(1, 1);
  PrintLines(io, kEarthText);
  DrawEarthFrame(s, io);
  DrawPolarBox(s, io);
  io.SetTextPosition(s.infoRow, 1);
  PrintLines(io, kPanelText);
  const HelpLine kKeyList[] = {
      {1, 2, "A list of commands", 0}, {2, 5, "is given here.", 0}, {7, 4, "Press any key.", 1}};
  for (const auto& l : kKeyList) {
    io.SetTextPosition(s.infoRow + static_cast<float>(l.row), 58);
    io.PrintText(Compose(l));
  }
  io.WaitForKey();

  io.ClearScreen();
  PrintLines(io, kKeysPage);
  io.WaitForKey();

  io.ClearScreen();
  PrintLines(io, kMoreKeysPage, false);
  io.WaitForKey();
}

}  // namespace ringeye
