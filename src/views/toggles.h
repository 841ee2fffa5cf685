// Display toggles: orbits, painted moons, the four orientations, the zoom.
#pragma once

#include <string_view>

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

void ToggleOrbits(ObservationState& s, Facility& io);  // swaps the pair, then redraws
void TogglePaint(ObservationState& s);                 // the caller redraws
void CycleInvert(ObservationState& s, Facility& io);   // next orientation, then redraws
// Z zooms in, z zooms out; clamps to 1..satelliteCount; redraws only when the
// level changed.
void ChangeZoom(ObservationState& s, Facility& io, std::string_view key);

}  // namespace ringeye
