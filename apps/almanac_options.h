// The options the almanac tools (ringeye-events, ringeye-chart) share, each
// read in one place and refused with one message.
#pragma once

#include <optional>
#include <string>

#include "almanac/local_zone.h"
#include "almanac/site.h"
#include "command_line.h"

namespace ringeye {

// Each reads its option when the line gives it and returns the problem, or ""
// when the option is well formed or not given (the value then left as it is).

// --tz: a fixed offset or a zone's name.
std::string ReadZoneOption(const CommandLine& line, std::optional<LocalZone>& zone);
// --site LAT,LON[,HEIGHT].
std::string ReadSiteOption(const CommandLine& line, std::optional<Site>& site);
// --twilight civil|nautical|astronomical.
std::string ReadTwilightOption(const CommandLine& line, Twilight& twilight);

}  // namespace ringeye
