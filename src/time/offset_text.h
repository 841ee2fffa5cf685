// Offsets between local time and Universal Time as people type them: whole
// hours ("5", "-8"), or hours and a part of an hour in quarters ("5.5",
// "5.75", "5:30", "-3:30"). One reader for the title's question and the
// almanac's --tz; each caller sets the range it takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ringeye {

// The offset in quarter hours: blanks around it, an optional sign, hours of
// (up to 99), then nothing, or ".0", ".00", ".25", ".5", ".50", ".75",
// ":00", ":15", ":30" or ":45". nullopt for anything else.
std::optional<int> ReadQuarterHours(std::string_view text);

// "UT", "UT+1", "UT-5", "UT+5:30", "UT-3:30": a zone's offset from UT in minutes.
std::string UtOffsetText(int minutes);

}  // namespace ringeye
