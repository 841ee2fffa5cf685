// Time lines, moon list and key list.
#include "views/info_panel.h"

#include "ephemeris/sky_source.h"
#include "platform/palette.h"

namespace ringeye {

void PrintTimeLines(const ObservationState& s, Facility& io) {
  io.SetTextPosition(s.infoRow, 1);
  // The values follow the template's fields in order: time first, then month, day and year.
  io.PrintFormatted("LT: ##:##:##  ##/##/####",
                    {s.localHour, s.minute, s.second, s.localMonth, s.localDay, s.localYear}, true);
  io.SetTextPosition(s.infoRow + 1, 1);
  // The UT minute comes from UtMinuteOf, while the second is the same value shown on the local
  // line.
  io.PrintFormatted("UT: ##:##:##  ##/##/####",
                    {s.utHour, UtMinuteOf(s), s.second, s.utMonth, s.utDay, s.utYear}, true);
}

void DrawInfoPanel(const ObservationState& s, Facility& io) {
  PrintTimeLines(s, io);
  if (const std::string_view label = SkyOf(s).ScreenLabel(); !label.empty()) {
    // Under the time lines, where a screen without a label leaves the row empty and
    // no view reaches.
    io.SetTextPosition(s.infoRow + 2, 1);
    io.PrintText(std::string(label));
  }
  io.SetTextPosition(s.infoRow + 4, 1);
  // The header sits at infoRow + 4, so moon k's row is infoRow + 4 + k.
  io.PrintText("No. SATELLITE  MAGNITUDE", true);
  for (int k = 1; k <= static_cast<int>(s.satelliteCount); ++k) {
    const float row = s.infoRow + 4 + static_cast<float>(k);
    io.SetTextPosition(row, 1);
    // The whole row is printed first in the current colour; when plainMoons is 0, the name alone
    // is printed again at column 5 in the moon's colour.
    io.PrintFormatted(" #  \\         \\   ##.#", {k, s.satelliteName[Ix(k)], s.magnitude[Ix(k)]},
                      true);
    io.SetTextPosition(row, 5);
    if (s.plainMoons == 0) {
      io.SetTextColour(s.moonColour[Ix(k)]);
      io.PrintFormatted("\\         \\", {s.satelliteName[Ix(k)]});
    }
    // Reset after every row, so the next row and the key list print in light grey.
    io.SetTextColour(colour::kLightGrey);
  }
  struct KeyLine {
    float row;
    float column;
    const char* text;
  };
  // Rows are counted from infoRow. Entries with wider keys start at 58, so each function word
  // lines up at column 64: "h    help" from 59 and "Z/z   zoom in/out" from 58.
  const KeyLine kKeys[] = {
      {0, 58, "KEY  FUNCTION"},
      {1, 59, "h    help"},
      {2, 59, "x    exit"},
      {3, 59, "o    draw orbits"},
      {4, 59, "d    set date"},
      {5, 59, "c    current view"},
      {6, 59, "t    show table"},
      {7, 59, "a    animate"},
      {8, 59, "p    paint moons"},
      {9, 59, "i    invert display"},
      {10, 59, "f    forward 10 min"},
      {11, 59, "b    backward 10 min"},
      {12, 58, "Z/z   zoom in/out"},
      {13, 58, "1-8   identify"},
  };
  for (const auto& line : kKeys) {
    io.SetTextPosition(s.infoRow + line.row, line.column);
    io.PrintText(line.text);
  }
}

}  // namespace ringeye
