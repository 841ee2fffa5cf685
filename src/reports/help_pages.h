// Key h: three pages explaining the screen and the keys.
#pragma once

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

// Shows the three pages, each until a key is pressed (the key is consumed).
void ShowHelpScreens(const ObservationState& s, Facility& io);

}  // namespace ringeye
