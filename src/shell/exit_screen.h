// Key x: the notice of the ring-plane crossings and the credits, then the end.
#pragma once

#include "ephemeris/sky_source.h"
#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

// The credits name the theories of the model that placed the moons.
[[noreturn]] void ShowExitScreen(Facility& io, const SkySource& sky);

}  // namespace ringeye
