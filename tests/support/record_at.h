// The shared record at a local date and time, normalised: what tests and
// benchmarks start from. No test framework needed.
#pragma once

#include "shell/observation_state.h"
#include "time/calendar.h"

namespace ringeye::testing {

struct LocalInstant {
  float year = 2000, month = 1, day = 1;   // local calendar date
  float hour = 0, minute = 0, second = 0;  // local time of day
};

// Sets the record's local time fields and the offset, then normalises.
inline void SetLocalTime(ObservationState& s, const LocalInstant& t, float offsetHours = 0) {
  s.utOffsetHours = offsetHours;
  s.localYear = t.year;
  s.localMonth = t.month;
  s.localDay = t.day;
  s.localHour = t.hour;
  s.minute = t.minute;
  s.second = t.second;
  NormaliseCalendar(s);
}

// A fresh record (InitialiseState) at the local instant.
inline ObservationState RecordAt(const LocalInstant& t, float offsetHours = 0) {
  ObservationState s;
  InitialiseState(s);
  SetLocalTime(s, t, offsetHours);
  return s;
}

}  // namespace ringeye::testing
