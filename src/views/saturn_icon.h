// Saturn alone, drawn by the Earth view's own drawing: the program's icon.
#pragma once

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

inline constexpr int kSmallestIcon = 16;  // pixels
inline constexpr int kLargestIcon = 256;  // pixels

// Clears the screen to black and draws Saturn with its rings open, filling
// the top-left square of size pixels (kSmallestIcon..kLargestIcon). Sets up
// the record for it (InitialiseState first).
void DrawSaturnIcon(ObservationState& s, Facility& io, int size);

}  // namespace ringeye
