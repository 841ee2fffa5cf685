// Finding a moon on the screen: flashing rings around its marks, or a blinking
// notice when its mark lies outside the Earth view.
#pragma once

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

void IdentifySatellite(ObservationState& s, Facility& io);  // moon selectedSatellite, 1..8
void ShowOutsideWindow(ObservationState& s, Facility& io);
void RefreshMoonMarks(const ObservationState& s, Facility& io);  // every mark at its stored place

}  // namespace ringeye
