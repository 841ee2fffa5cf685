// The moon chart drawn: as palette pixels for a PNG, and as SVG text. Both
// draw the same shapes in the same order with the same colours.
#pragma once

#include <string>

#include "almanac/chart.h"
#include "platform/png_file.h"

namespace ringeye {

// The chart as palette indices (black behind), text in the program's font.
IndexedImage ChartPixels(const Chart& chart);

// The chart as an SVG document.
std::string ChartSvg(const Chart& chart);

}  // namespace ringeye
