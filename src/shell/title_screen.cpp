// Title screen and configuration file.
#include "shell/title_screen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/palette.h"
#include "platform/safe_file.h"
#include "time/clock_reading.h"
#include "time/offset_text.h"

namespace ringeye {

namespace {

constexpr const char* kHowToMake =
    " (make it with two lines: any text, then the hours you add to local time to get Universal "
    "Time)";
constexpr std::string_view kRefusal = "Please type hours from -24 to 24, or quarters such as 5:30.";
constexpr const char* kNotAnOffset =
    " is not hours from -24 to 24 (whole, or quarter hours such as 5.5 or 5:30)";
constexpr int kPromptRow = 15;
constexpr int kMessageRow = 16;
constexpr int kMessageColumn = 17;

}  // namespace

std::optional<float> ParseOffsetAnswer(std::string_view answer) {
  constexpr int kMostWholeHours = 24;    // whole offsets, as typed since the first version
  constexpr int kMostQuarters = 14 * 4;  // offsets with a part of an hour: the world's zones
  const std::optional<int> quarters = ReadQuarterHours(answer);
  if (!quarters) return std::nullopt;
  const int q = *quarters;
  if (q % 4 == 0 ? std::abs(q / 4) > kMostWholeHours : std::abs(q) > kMostQuarters) {
    return std::nullopt;
  }
  return static_cast<float>(q) / 4;
}

std::string QuoteConfigItem(const std::string& item) {
  const bool needsQuotes = item.empty() || item.find(',') != std::string::npos ||
                           item.find('"') != std::string::npos || item.front() == ' ' ||
                           item.back() == ' ' || item.front() == '\t' || item.back() == '\t';
  if (!needsQuotes) return item;
  // Quotes close before the item's first quote; the rest follows the closing
  // quote, where the reader keeps it (it holds no comma: the reader ended an
  // item at one).
  const std::size_t quote = std::min(item.find('"'), item.size());
  return "\"" + item.substr(0, quote) + "\"" + item.substr(quote);
}

void ShowTitleAndConfigure(ObservationState& s, Facility& io) {
  io.ClearScreen();
  io.SetTextColour(colour::kLightGrey);
  s.configFileName = s.programBaseName + ".CFG";

  std::string firstItem, storedOffset, afterOffset;
  try {
    io.OpenForInput(s.configFileName);
    firstItem = io.ReadItem();
    storedOffset = io.ReadItem();
    afterOffset = io.RestOfItemLine();
    io.CloseFile();
  } catch (const FacilityError& e) {
    throw FacilityError(e.what() + std::string(kHowToMake));
  }
  // An offset read whole: "-5,5" (a decimal comma) is not the offset -5.
  const bool decimalComma = !afterOffset.empty() && afterOffset[0] >= '0' && afterOffset[0] <= '9';
  if (decimalComma) storedOffset += "," + afterOffset;
  const auto offset = decimalComma ? std::nullopt : ParseOffsetAnswer(storedOffset);
  if (!offset) {
    throw FacilityError(s.configFileName + ": the offset \"" + EscapeControls(storedOffset) + "\"" +
                        kNotAnOffset + kHowToMake);
  }
  s.utOffsetHours = *offset;
  // Started for a user (the menu, the page): the computer's zone now, not the
  // stored offset, unless an offset is typed below.
  if (s.offsetFromClock) SetOffsetFromZone(s, io.ReadClock().zoneMinutes);

  io.SetTextPosition(9, 23);
  io.PrintText("      Ringeye ", true);
  io.SetTextPosition(10, 23);
  io.PrintText("           Version 2.0", true);
  for (int i = 0; i < 3; ++i) io.PrintText("", true);
  io.PrintTab(17);
  io.PrintText("Enter the number of hours that you add to your ", true);
  io.PrintTab(17);
  io.PrintText("local time to get Universal Time (Default ->");
  io.PrintNumber(s.utOffsetHours);
  io.PrintText(") : ");

  Screen& screen = io.screen();
  const int column = screen.CursorColumn();
  for (;;) {
    const std::string answer = io.ReadLine("");
    if (answer.find_first_not_of(" \t") == std::string::npos) break;  // keep the stored offset
    if (const auto value = ParseOffsetAnswer(answer)) {
      s.utOffsetHours = *value;
      s.offsetFromClock = false;  // the typed offset holds for this run
      // A file that cannot be kept (read-only, a full disk) costs only the
      // keeping: the offset holds for this run, and the user is told.
      try {
        io.OpenForOutput(s.configFileName);
        io.WriteLine(QuoteConfigItem(firstItem));
        io.WriteLine(FormatNumber(s.utOffsetHours));
        io.CloseFile();
      } catch (const FacilityError& e) {
        std::string hours = FormatNumber(s.utOffsetHours);
        hours.erase(0, hours.find_first_not_of(' '));
        hours.erase(hours.find_last_not_of(' ') + 1);
        WriteErr(std::string("ringeye: ") + e.what() + "; the offset " + hours +
                 " holds for this run only, the file could not be kept\n");
      }
      break;
    }
    screen.SetTextPosition(kPromptRow, column);
    screen.PrintText(std::string(static_cast<std::size_t>(Screen::kColumns - column + 1), ' '));
    screen.SetTextPosition(kMessageRow, kMessageColumn);
    screen.PrintText(kRefusal);
    screen.SetTextPosition(kPromptRow, column);
  }

  EnterMainScreenMode(s, io);
}

void EnterMainScreenMode(ObservationState& s, Facility& io) {
  s.screenMaxX = 639;
  s.screenMaxY = 479;
  s.pixelAspect = 1;
  io.SetGraphicsMode();
  s.infoRow = 17;
  io.SetTextColour(colour::kLightGrey);
}

}  // namespace ringeye
