// Finding a moon on the screen: flashing rings around its marks, or a blinking
// notice when its mark lies outside the Earth view.
#pragma once

#include <string>

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

void IdentifySatellite(ObservationState& s, Facility& io);  // moon selectedSatellite, 1..8
void ShowOutsideWindow(ObservationState& s, Facility& io);
void RefreshMoonMarks(const ObservationState& s, Facility& io);  // every mark at its stored place

// The moon whose mark lies nearest the screen point (x, y), pixels, within
// reach: in the Earth view where the mark is shown, or in the polar view for
// the moons it shows; 0 when none is. What a tap or a click names.
int MoonNearPoint(const ObservationState& s, double x, double y, double reach);

// Whether the main screen shows, with its key list in the command panel (not
// a prompt, the table or the help).
bool MainScreenShows(const Screen& screen);

// The key a tap or a click at screen pixel (x, y) stands for: the digit of
// the moon whose mark is within a few pixels while the main screen shows
// (its key list in the command panel), else "".
std::string IdentifyKeyAt(const ObservationState& s, const Screen& screen, double x, double y);

}  // namespace ringeye
