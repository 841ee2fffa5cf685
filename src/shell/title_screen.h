// The title screen and the offset to Universal Time kept in the configuration file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

// Reads the configuration file, shows the title, asks for the offset with the
// stored one as the default, writes a new answer back, enters graphics mode.
void ShowTitleAndConfigure(ObservationState& s, Facility& io);

// Enters the main screen's graphics mode and sets its dimensions: 640 x 480
// pixels, square pixels, the panel from text row 17, light grey text.
void EnterMainScreenMode(ObservationState& s, Facility& io);

// The offset typed or stored: a whole number of hours from -24 to +24, or a
// multiple of a quarter hour from -14 to +14 written "5.5", "5.75", "5:30",
// "-3:30"; an optional sign, blanks around it; nullopt for anything else.
std::optional<float> ParseOffsetAnswer(std::string_view answer);

// The first configuration item as written so that it reads back the same:
// quoted when it holds a comma, has blanks at either end, or is empty.
std::string QuoteConfigItem(const std::string& item);

}  // namespace ringeye
