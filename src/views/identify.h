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

// The moon a tap or a click at screen pixel (x, y) names while the main
// screen shows: the one whose mark is nearest, wherever it is; 0 otherwise.
int MoonNamedAt(const ObservationState& s, const Screen& screen, double x, double y);

// Where moon k (1..8) stands, in words, as the record has it now: "Titan,
// 3.2 radii west (41″), in front of the globe". The distance in Saturn
// radii (and arcseconds where the model places the moons in space), east or
// west, in front of the globe or behind it, or in Saturn's shadow, and
// ", casting its shadow on the globe" while it does.
std::string DescribeMoon(const ObservationState& s, int k);

// The key a tap or a click at screen pixel (x, y) stands for: the digit of
// the moon whose mark is within a few pixels while the main screen shows
// (its key list in the command panel), else "".
std::string IdentifyKeyAt(const ObservationState& s, const Screen& screen, double x, double y);

}  // namespace ringeye
