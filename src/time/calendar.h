// Calendar arithmetic: carrying the local time fields into range and deriving
// Universal Time from local time with the user's offset.
#pragma once

#include "ephemeris/sky_source.h"
#include "shell/observation_state.h"

namespace ringeye {

// Days of month m in year y: 30 for 4, 6, 9, 11; February 29 when y/4 is whole
// (every fourth year, centuries included), else 28; every other value 31
// (month 0 stands for the December before).
float MonthLength(float m, float y);

// Brings second and minute into [0, 60), localHour into [0, 24), localDay into
// [1, month length + 1) and localMonth into [1, 13), carrying into the larger
// fields in both directions; then derives utHour, utDay, utMonth and utYear
// from the local fields and utOffsetHours. Bounded time for any finite input;
// fractions are kept.
void NormaliseCalendar(ObservationState& s);

// The years the program goes to: local and Universal Time years finite and
// within the years the record's model goes to. Beyond, the sky is not
// computed.
bool YearsInRange(const ObservationState& s);

// True when adding deltaMinutes to the minute (seconds to 0) and normalising
// leaves the years in range; the record itself is not changed.
bool StepStaysInRange(const ObservationState& s, double deltaMinutes);

}  // namespace ringeye
