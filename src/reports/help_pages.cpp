// The help pages.
#include "reports/help_pages.h"

#include <string>
#include <string_view>

#include "platform/palette.h"
#include "views/layout.h"

namespace ringeye {

namespace {

// A line of text placed relative to infoRow at a fixed column, padded by blanks on each side.
struct HelpLine {
  int row;   // text row, 1..30
  int lead;  // blanks before the text
  const char* text;
  int trail;  // blanks after the text
};

// Gives lead blanks, the text, then trail blanks: {7, 4, "Press any key.", 1} gives 4 + 14 + 1 =
// 19 characters.
std::string Compose(const HelpLine& l) {
  return std::string(static_cast<std::size_t>(l.lead), ' ') + l.text +
         std::string(static_cast<std::size_t>(l.trail), ' ');
}

// A page of text: its first line goes on row `row`, each further line on the
// next row (an empty line leaves what is there).
struct HelpPage {
  int row;  // text row of the first line, 1..30
  const char* text;
};

// Prints a page from the cursor's row down, each line ending the line (the
// last one only when endLast).
void PrintPage(Facility& io, const HelpPage& page, bool endLast = true) {
  while (io.screen().CursorRow() < page.row) io.PrintText("", true);
  // Walks the page one '\n'-separated line at a time through a view, without copying the text.
  std::string_view rest = page.text;
  for (;;) {
    const std::size_t end = rest.find('\n');
    const bool last = end == std::string_view::npos;
    // When no '\n' is left, substr takes the rest as the last line; an empty line prints nothing
    // but still moves down a row.
    io.PrintText(rest.substr(0, end), !last || endLast);
    if (last) return;
    // Skips the '\n' itself, so the next pass starts at the following line.
    rest.remove_prefix(end + 1);
  }
}

// Both headings and their paragraphs; the empty lines step the cursor down past rows where the
// frames drawn afterwards will stand.
const HelpPage kEarthText = {4, R"(                             E A R T H   V I E W

        Saturn and its moons are shown here as they appear though Earth
   based telescopes.  The celestial directions (North, South, East, West)
   are labeled at the sides of the box.  Titan is the easiest moon to see,
   followed by wide-ranging Iapetus.  A 4-inch telescope often shows Rhea
   and Dione and sometimes Tethys, but Enceladus usually requires at least
   a 10-inch.  Mimas and Hyperion require an even larger telescope.






                              P O L A R   V I E W

                              A view from above
                            Saturn's pole is shown
                            here with the Sun-Saturn-
                            Earth angle used to mark
                            the shadows on the planet
                            and rings.  Earth is
                            straight down in this
                            view.)"};

// Begins on row 17, the infoRow of graphics mode; after SetTextPosition(infoRow, 1) PrintPage adds
// no empty lines when infoRow is 17.
const HelpPage kPanelText = {17, R"(  Local time (LT) and
  Universal time (UT)
    are given here.



 Satellites are listed
   here in order of
  increasing orbital
        radii.)"};

// Starts on row 4, so PrintPage prints empty lines from the top row after ClearScreen to get
// there.
const HelpPage kKeysPage = {4, R"(    KEY      FUNCTION

     h - shows the help screens

     x - exits the program

     o - draws the orbital paths of the moons (toggles on/off)

     d - changes the date and time of observation
         (does not change the computer clock date and time)

     c - displays the current view of Saturn and its moons
         (use this after changing the date and time or after animation)

     t - displays a data table with Saturn's coordinates, ring
         inclination and other information

     a - animates the motion of Saturn's satellites

     p - paints the moons (toggles on/off)




                                                               Press any key.)"};

const HelpPage kMoreKeysPage = {4, R"(    KEY      FUNCTION

     i - inverts the images (4 possibilities)

             To find North in your eyepiece nudge the open end of your
          telescope toward the South horizon and the Saturn will appear to
          move North in your eyepiece.  To find East in your eyepiece move
          the end of your telescope toward the West horizon and the Saturn
          will appear to move East in your eyepiece.  This technique will
          work independent of the number of mirrors or lenses you have in
          your telescope.

     f - increments the time by 10 minutes

     b - decrements the time by 10 minutes

   Z/z - changes the zoom setting; includes 8 settings which allow
         the orbits of each moon path to fit in the polar view box

   1-8 - press any number between 1 and 8 and the corresponding satellite
         will be identified; use the zoom command if the moon is not in
         the field of view



                                                               Press any key.)"};

}  // namespace

// Three pages in turn; each WaitForKey consumes the key that ends its page.
void ShowHelpScreens(const ObservationState& s, Facility& io) {
  io.ClearScreen();
  // Graphics mode is set before anything is drawn, so the Earth frame and polar box can be drawn
  // over the text of the first page.
  io.SetGraphicsMode();
  io.SetTextColour(colour::kLightGrey);
  io.SetTextPosition(1, 1);
  // The cursor is put on row 1 first; PrintPage then steps it down to row 4.
  PrintPage(io, kEarthText);
  DrawEarthFrame(s, io);
  DrawPolarBox(s, io);
  io.SetTextPosition(s.infoRow, 1);
  PrintPage(io, kPanelText);
  // Rows are offsets from infoRow at column 58, beside the panel: with infoRow 17 they land on
  // rows 18, 19 and 24.
  const HelpLine kKeyList[] = {
      {1, 2, "A list of commands", 0}, {2, 5, "is given here.", 0}, {7, 4, "Press any key.", 1}};
  for (const auto& l : kKeyList) {
    io.SetTextPosition(s.infoRow + static_cast<float>(l.row), 58);
    io.PrintText(Compose(l));
  }
  io.WaitForKey();

  io.ClearScreen();
  PrintPage(io, kKeysPage);
  io.WaitForKey();

  io.ClearScreen();
  // The last line is not ended, so the cursor stays after "Press any key." instead of moving to
  // the next row.
  PrintPage(io, kMoreKeysPage, false);
  io.WaitForKey();
}

}  // namespace ringeye
