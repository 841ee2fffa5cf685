// The screen: a 640 x 480 buffer of palette indices with the 16-colour palette,
// the text and graphics modes, the text cursor, and every drawing and printing
// operation with its exact rules. Backend-independent: hosts only show it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/palette.h"

namespace ringeye {

// A saved rectangle is held in a buffer of 16-bit words: its width, its
// height, then one word a pixel, row by row: the palette index, or
// kOffScreen for a pixel beyond the screen's edge, which RestoreRect leaves.
inline constexpr std::uint16_t kOffScreen = 0xFFFF;

// Options of DrawCircle: an arc from start to end (radians, counter-clockwise
// on the screen) and an aspect (vertical radius / horizontal radius).
struct CircleOptions {
  bool arc = false;
  double start = 0;
  double end = 0;
  bool hasAspect = false;
  double aspect = 1;
};

class Screen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kColumns = 80;
  static constexpr int kCellWidth = kGlyphWidth;
  static constexpr int kCellHeight = kGlyphHeight;

  enum class Mode { kText, kGraphics };

  Screen();  // starts on the text screen, blank, cursor at row 1, column 1

  // ---- Modes ----
  void SetGraphicsMode();  // 640 x 480, text grid 80 x 30; clears
  void SetTextMode();      // text screen 80 x 25 (top 400 rows); clears
  Mode mode() const { return mode_; }
  int Rows() const { return mode_ == Mode::kGraphics ? 30 : 25; }

  // ---- Pixels ----
  std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Changes whenever a pixel or the mode may have changed.
  std::uint64_t Generation() const { return generation_; }

  // ---- Drawing (coordinates taken to the nearest pixel, halves to even; clipped) ----
  void DrawLine(double x1, double y1, double x2, double y2, int colour);
  void DrawBox(double x1, double y1, double x2, double y2, int colour);
  void DrawCircle(double cx, double cy, double r, int colour, const CircleOptions& options = {});
  void FloodFill(double x, double y, int fill, int border);
  // Copies the rectangle, corners included, into the buffer; false (and
  // nothing copied) when the buffer has no room for it.
  bool SaveRect(double x1, double y1, double x2, double y2, std::span<std::uint16_t> buffer) const;
  // Puts a saved rectangle back with its upper-left corner at (x, y).
  void RestoreRect(double x, double y, std::span<const std::uint16_t> buffer);

  // ---- Text ----
  void ClearScreen();
  void SetTextPosition(int row, int column);
  void SetTextColour(int colour) { colour_ = colour & 15; }
  int TextColour() const { return colour_; }
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  // Prints UTF-8 text at the cursor; a line end moves to column 1 of the next
  // row, scrolling when on the last row.
  void PrintText(std::string_view utf8, bool newline = false);
  void PrintTab(int column);
  void NewLine();
  // Paints one code page 437 character at a cell without moving the cursor.
  void PaintCell(int row, int column, std::uint8_t code);

  // ---- Reading back ----
  // The character a cell shows (see DecodeGlyph): a code, ' ' or -1.
  int DecodeCell(int row, int column) const;
  // A text row as UTF-8, every cell that shows no glyph written as a space.
  std::string RowText(int row) const;
  // The same with the blanks at the end of the row removed.
  std::string TrimmedRowText(int row) const;

  static int Round(double v);  // nearest whole number, halves to even, clamped

 private:
  static std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
  }
  void Plot(int x, int y, int colour) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
      pixels_[Index(x, y)] = static_cast<std::uint8_t>(colour);
  }
  void LineInt(long x1, long y1, long x2, long y2, int colour);
  // An ellipse too large to walk point by point: only its part on the screen,
  // column by column and row by row.
  void LargeEllipse(double cx, double cy, double rx, double ry, int colour, const CircleOptions& o);
  void Scroll();
  void Touch() { ++generation_; }

  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> visited_;           // scratch of FloodFill: == fillStamp_ when visited
  std::uint8_t fillStamp_ = 0;                  // the current fill's mark in visited_
  std::vector<std::pair<int, int>> fillStack_;  // scratch of FloodFill: runs still to look at
  Mode mode_ = Mode::kText;
  int row_ = 1;
  int column_ = 1;
  int colour_ = 7;
  std::uint64_t generation_ = 0;
};

// Where row y of the screen differs from `shown`, a host's copy of the
// pixels it last showed: the changed columns [x0, x1), then copied into
// `shown`. False when the row is as shown.
bool TakeRowChange(const std::vector<std::uint8_t>& now, std::vector<std::uint8_t>& shown, int y,
                   int& x0, int& x1);
bool TakeRowChange(const Screen& screen, std::vector<std::uint8_t>& shown, int y, int& x0, int& x1);

}  // namespace ringeye
