// Reading the local clock into the record: the date, the time and, when the
// offset follows the computer's zone, the offset, all from one reading.
#pragma once

#include <string_view>

#include "platform/host.h"
#include "shell/observation_state.h"

namespace ringeye {

class Facility;

// Sets localYear, localMonth, localDay, localHour, minute and second from a
// reading of the clock, then normalises.
void SetClockFields(ObservationState& s, const ClockReading& clock);

// The same from the clock as texts, the date "MM-DD-YYYY" and the time
// "HH:MM:SS": each character counts as its code minus 48; separators are not
// looked at.
void SetClockFields(ObservationState& s, std::string_view date, std::string_view time);

// Sets the record's offset (utOffsetHours, the hours added to local time to
// get Universal Time) from a zone's offset in minutes, local time minus UT,
// as the clock and the almanac's zones give it: -5.5 for India's 330, 4 for
// New York's -240 in summer. The one place the record's offset is made
// from a zone's.
void SetOffsetFromZone(ObservationState& s, int zoneMinutes);

// Reads the host's local clock once and sets the time fields from it; when
// the offset follows the computer's zone (offsetFromClock), the offset too.
void ReadSystemClock(ObservationState& s, Facility& io);

}  // namespace ringeye
