// Key d: a Universal Time date and time typed into the lower right panel.
#pragma once

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

// Asks for month, day, year, hour and minute (Universal Time), turns them into
// local time with utOffsetHours, seconds 0, and normalises.
void EnterUniversalTime(ObservationState& s, Facility& io);

}  // namespace ringeye
