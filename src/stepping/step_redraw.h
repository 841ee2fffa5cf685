// Moving the moons' marks after a step of time without redrawing the screen.
#pragma once

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

// Normalises, recomputes the sky, moves every mark from its stored position to
// its new one in both views and reprints the time lines.
void RedrawAfterStep(ObservationState& s, Facility& io);

// Keys f and b: delta minutes (+10 or -10), seconds to 0, the clock no longer
// followed, then the step redraw.
void StepTime(ObservationState& s, Facility& io, float delta);

// Key a: asks for a step in minutes and moves the moons until a key comes.
void RunAnimation(ObservationState& s, Facility& io);

}  // namespace ringeye
