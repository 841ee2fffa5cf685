// The record made ready for drawing the main screen at a local date (offset 0),
// without the title screen: constants, graphics mode, the time and the sky.
// Shared by tests and benchmarks; no test framework needed.
#pragma once

#include "ephemeris/sky_geometry.h"
#include "platform/facility.h"
#include "shell/observation_state.h"
#include "shell/title_screen.h"
#include "support/record_at.h"
#include "time/calendar.h"

namespace ringeye::testing {

inline void PrepareMainScreen(ObservationState& s, Facility& io, float year, float month,
                              float day) {
  InitialiseState(s);
  EnterMainScreenMode(s, io);
  SetLocalTime(s, {year, month, day});
  ComputeSkyGeometry(s);
}

}  // namespace ringeye::testing
