// The line entry's cursor as a host shows it over the screen (never in the
// screen's pixels): a bar along the bottom of the entry cell, blinking.
#pragma once

#include "platform/palette.h"
#include "platform/screen.h"

namespace ringeye {

inline constexpr int kCursorBlinkMs = 265;                // ms shown, then as long hidden
inline constexpr int kCursorColour = colour::kLightGrey;  // palette colour of the bar, 0..15

// The bar in screen pixels.
struct CursorBar {
  int x, y;           // top-left corner, pixels
  int width, height;  // pixels
};

// The bar under the cell at row and column (1-based): its top three pixel
// rows above the cell's bottom, two rows high, the cell's width.
inline CursorBar CursorBarAt(int row, int column) {
  return {(column - 1) * Screen::kCellWidth, row * Screen::kCellHeight - 3, Screen::kCellWidth, 2};
}

}  // namespace ringeye
