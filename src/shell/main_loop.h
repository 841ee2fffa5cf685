// The program's top level: start-up, the clock-following loop and the key
// dispatch, and the run of the whole program with its endings.
#pragma once

#include "ephemeris/sky_source.h"
#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

// Follows the clock and dispatches keys until the program ends (key x).
[[noreturn]] void RunMainLoop(ObservationState& s, Facility& io);

// The whole program: InitialiseState, the title screen, the main loop. Returns
// the exit status: 0 after the exit screen (key x or a closed window), 1
// after a fatal facility error (its message on standard error). The moons
// follow the given model of the sky; with computerZone the offset to Universal Time
// follows the computer's time zone unless one is typed at the title; a
// fieldArcmin above 0 draws an eyepiece's field of that many arcminutes
// around Saturn in the telescope view.
int RunProgram(ObservationState& s, Facility& io, const SkySource& sky = ClassicSky(),
               bool computerZone = false, float fieldArcmin = 0);

}  // namespace ringeye
