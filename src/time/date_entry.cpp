// Date and time entry.
#include "time/date_entry.h"

#include "time/calendar.h"
#include "views/layout.h"

namespace ringeye {

void EnterUniversalTime(ObservationState& s, Facility& io) {
  ClearCommandPanel(s, io);
  io.SetTextPosition(s.infoRow, 58);
  io.PrintText("Enter Universal Date", true);
  io.SetTextPosition(s.infoRow + 2, 60);
  s.utMonth = io.ReadNumber("Month (MM) : ");
  io.SetTextPosition(s.infoRow + 3, 60);
  s.utDay = io.ReadNumber("Day (DD) : ");
  io.SetTextPosition(s.infoRow + 4, 60);
  s.utYear = io.ReadNumber("Year (YYYY) : ");
  io.SetTextPosition(s.infoRow + 6, 58);
  io.PrintText("Enter Universal Time", true);
  io.SetTextPosition(s.infoRow + 8, 60);
  s.utHour = io.ReadNumber("Hour : ");
  io.SetTextPosition(s.infoRow + 9, 60);
  s.minute = io.ReadNumber("Minute : ");

  s.localHour = s.utHour - s.utOffsetHours;
  s.localDay = s.utDay;
  s.localYear = s.utYear;
  s.localMonth = s.utMonth;
  s.second = 0;
  NormaliseCalendar(s);
}

}  // namespace ringeye
