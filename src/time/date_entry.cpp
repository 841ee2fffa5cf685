// Date and time entry.
#include "time/date_entry.h"

#include <string>

#include "time/calendar.h"
#include "views/layout.h"

namespace ringeye {

namespace {
// Shown where the minute was typed when the date lies beyond the years'
// limit; the next key starts the entry again.
constexpr const char* kTooFar = "Date out of range";
}  // namespace

void EnterUniversalTime(ObservationState& s, Facility& io) {
  for (;;) {
    ClearCommandPanel(s, io);
    io.SetTextPosition(s.infoRow, 58);
    io.PrintText("Enter Universal Date", true);
    io.SetTextPosition(s.infoRow + 2, 60);
    const float month = io.ReadNumber("Month (MM) : ");
    io.SetTextPosition(s.infoRow + 3, 60);
    const float day = io.ReadNumber("Day (DD) : ");
    io.SetTextPosition(s.infoRow + 4, 60);
    const float year = io.ReadNumber("Year (YYYY) : ");
    io.SetTextPosition(s.infoRow + 6, 58);
    io.PrintText("Enter Universal Time", true);
    io.SetTextPosition(s.infoRow + 8, 60);
    const float hour = io.ReadNumber("Hour : ");
    io.SetTextPosition(s.infoRow + 9, 60);
    const float minute = io.ReadNumber("Minute : ");

    ObservationState trial = s;
    trial.utMonth = month;
    trial.utDay = day;
    trial.utYear = year;
    trial.utHour = hour;
    // The offset's whole hours come off the hour, its part of an hour off the
    // minute; NormaliseCalendar carries both into range.
    const OffsetParts offset = SplitOffset(trial.utOffsetHours);
    trial.minute = minute - offset.minutes;
    trial.localHour = trial.utHour - offset.hours;
    trial.localDay = trial.utDay;
    trial.localYear = trial.utYear;
    trial.localMonth = trial.utMonth;
    trial.second = 0;
    NormaliseCalendar(trial);
    if (YearsInRange(trial)) {
      s = std::move(trial);
      return;
    }
    // Refused: the message stands on the minute's line until the next key,
    // which starts the entry again and counts as its first key.
    io.SetTextPosition(s.infoRow + 9, 60);
    io.PrintText(std::string(kTooFar) + std::string(20 - std::string(kTooFar).size(), ' '));
    io.ReplayKey(io.WaitForKey());
  }
}

}  // namespace ringeye
