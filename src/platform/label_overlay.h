// Names written over a picture of palette indices, as the hosts add them to
// the program's screen: each in the program's font, white on a black box,
// with a dark grey leader line from its mark when it stands away from it.
// The screen itself is never drawn on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ringeye {

class Screen;

struct OverlayLabel {
  std::string text;           // code page 437 bytes (ASCII names)
  int left = 0, top = 0;      // the box's upper-left corner, screen pixels
  int width = 0, height = 0;  // the box, pixels
  bool leader = false;        // a line from the mark to the box
  int markX = 0, markY = 0;   // the mark, screen pixels
};

// The screen's pixels (palette indices) with the labels drawn over them,
// clipped to the screen; the screen itself is left as it is.
std::vector<std::uint8_t> WithLabels(const Screen& screen, const std::vector<OverlayLabel>& labels);

}  // namespace ringeye
