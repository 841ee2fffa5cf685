// Reading the local date and time into the record from the clock's texts.
#pragma once

#include <string_view>

#include "shell/observation_state.h"

namespace ringeye {

class Facility;

// Sets localMonth, localDay, localYear from the date text "MM-DD-YYYY" and
// localHour, minute, second from the time text "HH:MM:SS" (each character
// counts as its code minus 48; separators are not looked at), then normalises.
void SetClockFields(ObservationState& s, std::string_view date, std::string_view time);

// Reads the host's local clock once and sets the time fields from it; when
// the offset follows the computer's zone (offsetFromClock), the offset too.
void ReadSystemClock(ObservationState& s, Facility& io);

// The hours added to the host's local time to get Universal Time, from the
// zone the host gives with its clock: -5.5 in India, 4 in New York in summer.
float ZoneOffsetHours(Facility& io);

}  // namespace ringeye
