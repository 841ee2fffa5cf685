// The text of the main screen's lower half: time lines, moon list, key list.
#pragma once

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

void DrawInfoPanel(const ObservationState& s, Facility& io);

// The "LT:" and "UT:" lines at rows infoRow and infoRow + 1.
void PrintTimeLines(const ObservationState& s, Facility& io);

}  // namespace ringeye
