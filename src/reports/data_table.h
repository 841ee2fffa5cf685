// Key t: a page of numbers for the current instant.
#pragma once

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

// Prints the table, stores saturnAngularDiameter, waits for any key.
void ShowDataTable(ObservationState& s, Facility& io);

}  // namespace ringeye
