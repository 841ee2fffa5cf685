// The screen: rounding, lines, circles and arcs, flood fill, saved rectangles and text cells.
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace ringeye {
namespace {

// Pixels() holds one palette index per pixel, so this counts the pixels of one colour over the
// whole screen.
int Count(const Screen& s, int colour) {
  int n = 0;
  for (auto p : s.Pixels()) n += p == colour;
  return n;
}

// Ties go to the even neighbour: 239.5 to 240, 231.5 to 232, -1.5 to -2. Values like 119.75 and
// 439.3125 are not ties and go to the nearest whole number.
TEST(Screen, RoundsHalvesToEven) {
  // Rounding half to even, worked by hand.
  const std::pair<double, int> cases[] = {{239.5, 240}, {231.5, 232},  {0.5, 0},
                                          {1.5, 2},     {-0.5, 0},     {-1.5, -2},
                                          {2.4999, 2},  {119.75, 120}, {439.3125, 439}};
  for (auto [v, expected] : cases) {
    SCOPED_TRACE(v);
    EXPECT_EQ(Screen::Round(v), expected);
  }
  Screen s;
  // A zero-length line at y 239.5 lights a single pixel in row 240, so drawing coordinates go
  // through the same rounding.
  s.DrawLine(10, 239.5, 10, 239.5, 5);
  EXPECT_EQ(s.At(10, 240), 5);
  EXPECT_EQ(s.At(10, 239), 0);
}

// The text screen has 25 rows. Graphics mode has 30, clears every earlier pixel and sends the
// cursor to row 1, column 1.
TEST(Screen, StartsOnTheTextScreenAndModesClear) {
  Screen s;
  EXPECT_EQ(s.mode(), Screen::Mode::kText);
  EXPECT_EQ(s.Rows(), 25);
  s.DrawLine(0, 0, 639, 479, 7);
  s.SetTextPosition(5, 5);
  s.SetGraphicsMode();
  EXPECT_EQ(s.Rows(), 30);
  EXPECT_EQ(Count(s, 0), 640 * 480);
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorColumn(), 1);
}

// A line starting at x -100 is clipped at the left edge but still draws its end point (5,5) and
// nothing past it. The box edge at 231.5 rounds to 232, and the box is drawn unfilled.
TEST(Screen, LinesAndBoxesDrawTheirEndsAndClip) {
  Screen s;
  s.DrawLine(-100, 5, 5, 5, 4);
  EXPECT_EQ(s.At(0, 5), 4);
  EXPECT_EQ(s.At(5, 5), 4);
  EXPECT_EQ(s.At(6, 5), 0);
  s.DrawBox(3, 6, 635, 231.5, 15);
  EXPECT_EQ(s.At(3, 6), 15);
  EXPECT_EQ(s.At(635, 232), 15);
  EXPECT_EQ(s.At(300, 232), 15);
  EXPECT_EQ(s.At(300, 100), 0);
  // End points at plus or minus 1e9 must not break the pixel arithmetic, and the visible part of
  // the diagonal still passes through (100,100).
  s.DrawLine(-1e9, -1e9, 1e9, 1e9, 2);  // far off the screen: clipped, not an error
  EXPECT_EQ(s.At(100, 100), 2);
}

// Radius 0 lights only the centre. Radius 1 lights the four neighbours on the axes and leaves the
// centre dark.
TEST(Screen, RadiusZeroAndOneMarks) {
  Screen s;
  s.DrawCircle(100, 100, 0, 15);
  EXPECT_EQ(Count(s, 15), 1);
  EXPECT_EQ(s.At(100, 100), 15);
  s.DrawCircle(200, 200, 1, 9);
  EXPECT_EQ(Count(s, 9), 4);
  for (auto [x, y] : {std::pair{199, 200}, {201, 200}, {200, 199}, {200, 201}})
    EXPECT_EQ(s.At(x, y), 9);
  EXPECT_EQ(s.At(200, 200), 0);
}

// Every lit pixel must have mirror images about the centre, at 640 - x and at 480 - y. It must
// also lie within 0.8 of radius 50.
TEST(Screen, CircleOutlineIsThinAndSymmetric) {
  Screen s;
  s.DrawCircle(320, 240, 50, 7);
  EXPECT_EQ(s.At(370, 240), 7);
  EXPECT_EQ(s.At(270, 240), 7);
  EXPECT_EQ(s.At(320, 190), 7);
  EXPECT_EQ(s.At(320, 290), 7);
  EXPECT_EQ(s.At(320, 240), 0);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (s.At(x, y) != 7) continue;
      EXPECT_EQ(s.At(640 - x, y), 7);
      EXPECT_EQ(s.At(x, 480 - y), 7);
      const double r = std::hypot(x - 320, y - 240);
      EXPECT_NEAR(r, 50, 0.8);
    }
  }
}

// The upper arc runs from 0 to pi and lights (320,200), above the centre, so angles turn
// counter-clockwise with y pointing up. The lower arc runs from pi back round to 0.
TEST(Screen, HalfArcs) {
  CircleOptions upper;
  upper.arc = true;
  upper.start = 0;
  upper.end = 3.1415927f;
  CircleOptions lower = upper;
  lower.start = 3.1415927f;
  lower.end = 0;
  Screen a, b;
  a.DrawCircle(320, 240, 40, 7, upper);
  b.DrawCircle(320, 240, 40, 7, lower);
  for (const Screen* s : {&a, &b}) {
    EXPECT_EQ(s->At(360, 240), 7);  // both end points
    EXPECT_EQ(s->At(280, 240), 7);
  }
  EXPECT_EQ(a.At(320, 200), 7);
  EXPECT_EQ(a.At(320, 280), 0);
  EXPECT_EQ(b.At(320, 280), 7);
  EXPECT_EQ(b.At(320, 200), 0);
  // Row 240 holds both end points in each arc. The upper arc keeps every row below it dark, and
  // the lower arc every row above it.
  for (int x = 0; x < 640; ++x) {
    for (int y = 241; y < 480; ++y) EXPECT_EQ(a.At(x, y), 0);
    for (int y = 0; y < 240; ++y) EXPECT_EQ(b.At(x, y), 0);
  }
}

// For r 10.5 and aspect 0.25, the horizontal radius 10.5 rounds to 10 and the vertical radius
// 2.625 rounds to 3. For aspect 2, r 50 becomes vertical and the horizontal radius is 50 / 2 = 25.
// Aspect 0 flattens the ellipse to a line.
TEST(Screen, EllipseAspect) {
  struct Case {
    double r, aspect;
    int rx, ry;
  };
  // Below 1 the radius is horizontal, above 1 vertical; each radius rounds.
  const Case cases[] = {{100, 0.5, 100, 50},
                        {50, 2, 25, 50},
                        {100, 0.9, 100, 90},
                        {60, 0, 60, 0},
                        {10.5, 0.25, 10, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.r << " aspect " << c.aspect);
    Screen s;
    CircleOptions o;
    o.hasAspect = true;
    o.aspect = c.aspect;
    s.DrawCircle(320, 240, c.r, 7, o);
    EXPECT_EQ(s.At(320 + c.rx, 240), 7);
    EXPECT_EQ(s.At(320 - c.rx, 240), 7);
    EXPECT_EQ(s.At(320, 240 - c.ry), 7);
    // One pixel past each radius must stay dark, so a radius is rounded, never widened.
    EXPECT_EQ(s.At(320 + c.rx + 1, 240), 0);
    EXPECT_EQ(s.At(320, 240 - c.ry - 1), 0);
    if (c.ry == 0) {
      EXPECT_EQ(Count(s, 7), 2 * c.rx + 1);  // the horizontal diameter
    }
  }
}

// The arguments are FloodFill(x, y, fill, border): filling spreads from the seed until it meets
// the border colour.
TEST(Screen, FloodFillCases) {
  {
    SCOPED_TRACE("does not leak through a diagonal outline");
    Screen s;
    s.DrawCircle(320, 240, 60, 8);
    s.FloodFill(320, 240, 7, 8);
    EXPECT_EQ(s.At(320, 240), 7);
    EXPECT_EQ(s.At(10, 10), 0);
    // (365,285) lies about 63.6 from the centre, outside the radius-60 circle. It stays dark only
    // if the fill does not slip between diagonal steps of the outline.
    EXPECT_EQ(s.At(320 + 45, 240 + 45), 0);
  }
  {
    SCOPED_TRACE("passes through pixels already in the fill colour");
    Screen s;
    s.DrawBox(100, 100, 200, 200, 15);
    // The fill does not stop at pixels already in the fill colour; it passes through them and so
    // reaches the lower half of the box.
    s.DrawLine(101, 150, 199, 150, 7);  // splits the box in the fill colour
    s.FloodFill(150, 120, 7, 15);
    EXPECT_EQ(s.At(150, 180), 7);
    EXPECT_EQ(s.At(50, 50), 0);
  }
  {
    SCOPED_TRACE("a seed on the border fills nothing");
    Screen s;
    s.DrawBox(100, 100, 200, 200, 15);
    s.FloodFill(100, 150, 4, 15);
    EXPECT_EQ(Count(s, 4), 0);
  }
  {
    SCOPED_TRACE("the whole empty screen");
    Screen s;
    s.FloodFill(0, 0, 1, 15);
    EXPECT_EQ(Count(s, 1), 640 * 480);
  }
  {
    // The 3×3 inside alternates between colours 1 and 2. Fill 69,999, the last one, uses 1 + 69999
    // % 2 = 2. The outside fill must then cover everything except the 25 pixels of the 5×5 box.
    SCOPED_TRACE("fills go on being right after the fills' marks wrap around");
    Screen s;
    s.DrawBox(10, 10, 14, 14, 15);
    for (int i = 0; i < 70000; ++i) s.FloodFill(12, 12, 1 + i % 2, 15);
    s.FloodFill(100, 100, 4, 15);  // outside the box, after the last wrap
    EXPECT_EQ(s.At(12, 12), 2);    // the last of 70,000 fills inside
    EXPECT_EQ(Count(s, 2), 9);
    EXPECT_EQ(Count(s, 4), 640 * 480 - 25);
  }
  {
    // With fill and border the same colour, the fill still stops at the outline and leaves the
    // outside dark.
    SCOPED_TRACE("fill and border the same colour");
    Screen s;
    s.DrawCircle(320, 240, 30, 7);
    s.FloodFill(320, 240, 7, 7);
    EXPECT_EQ(s.At(320, 240), 7);
    EXPECT_EQ(s.At(0, 0), 0);
  }
}

// Columns and rows -10 to 10 make a 21×21 rectangle, so the first two entries are both 21. A
// 100-entry buffer cannot hold its 441 pixels, so SaveRect refuses it.
TEST(Screen, SaveAndRestoreAcrossAnEdge) {
  Screen s;
  s.DrawLine(0, 0, 20, 20, 5);
  std::array<std::uint16_t, 1001> saved{};
  ASSERT_TRUE(s.SaveRect(-10, -10, 10, 10, saved));
  EXPECT_EQ(saved[0], 21);
  EXPECT_EQ(saved[1], 21);
  std::array<std::uint16_t, 100> small{};
  EXPECT_FALSE(s.SaveRect(0, 0, 20, 20, small));
  // No pixel has colour 15, so this fill turns the whole screen, the line included, to colour 3.
  // Restoring then brings back only the on-screen part of the saved corner.
  s.FloodFill(0, 0, 3, 15);
  s.RestoreRect(-10, -10, saved);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(s.At(i, i), 5);
  EXPECT_EQ(s.At(10, 0), 0);
  EXPECT_EQ(s.At(11, 0), 3);  // outside the saved corner
}

// The whole cell is repainted, so pixel (0,0) of the white box turns black.
TEST(Screen, TextCellsArePaintedWholeAndReadBack) {
  Screen s;
  s.SetGraphicsMode();
  s.DrawBox(0, 0, 639, 479, 15);
  s.SetTextColour(14);
  s.SetTextPosition(1, 1);
  s.PrintText("Saturn 12.5°");
  EXPECT_EQ(s.RowText(1).substr(0, 13), "Saturn 12.5°");
  // The cell under the text is black wherever the glyph is not lit.
  EXPECT_EQ(s.At(0, 0), 0);
  // The degree sign takes one cell, so 12 characters leave the cursor at column 13. A tab to the
  // current column starts a new line first.
  EXPECT_EQ(s.CursorColumn(), 13);
  s.PrintTab(20);
  EXPECT_EQ(s.CursorColumn(), 20);
  s.PrintTab(20);  // already there: a new line first
  EXPECT_EQ(s.CursorRow(), 2);
}

// Printing on the last row leaves the cursor on that row. An explicit line end scrolls everything
// up by one row.
TEST(Screen, ALineEndOnTheLastRowScrolls) {
  Screen s;
  s.SetGraphicsMode();
  s.SetTextPosition(30, 1);
  s.PrintText("bottom");
  EXPECT_EQ(s.CursorRow(), 30);
  EXPECT_EQ(s.RowText(30).substr(0, 6), "bottom");
  s.PrintText("", true);
  EXPECT_EQ(s.RowText(29).substr(0, 6), "bottom");
  EXPECT_EQ(s.RowText(30).substr(0, 6), "      ");
  s.SetTextPosition(30, 75);
  // Six characters from column 75 fill columns 75 to 80. The cursor waits at the edge, and only
  // the next character wraps and scrolls.
  s.PrintText("ABCDEF");  // ends at the right edge: no new line yet
  EXPECT_EQ(s.RowText(30).substr(74, 6), "ABCDEF");
  s.PrintText("G");  // the full row wraps onto a new one
  EXPECT_EQ(s.RowText(30).substr(0, 1), "G");
  EXPECT_EQ(s.RowText(29).substr(74, 6), "ABCDEF");
}

// All 256 codes are painted in rows of 80 cells, each in a different colour from its neighbours,
// and then decoded back from the pixels. A blank glyph decodes to a space. A glyph shared by
// several codes may decode to any of them, but the first printable ASCII code with a given glyph
// must decode to itself.
TEST(Screen, EveryDistinctGlyphDecodes) {
  Screen s;
  s.SetGraphicsMode();
  std::set<Glyph> seen;
  for (int code = 0; code < 256; ++code) {
    s.SetTextColour(1 + code % 15);
    s.PaintCell(1 + code / 80, 1 + code % 80, static_cast<std::uint8_t>(code));
  }
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const int got = s.DecodeCell(1 + code / 80, 1 + code % 80);
    const Glyph& g = kFont[static_cast<std::size_t>(code)];
    if (g == Glyph{}) {
      EXPECT_EQ(got, ' ');
    } else {
      ASSERT_GE(got, 0);
      EXPECT_EQ(kFont[static_cast<std::size_t>(got)], g);  // a look-alike at most
      if (seen.insert(g).second && code >= 32 && code < 127) {
        EXPECT_EQ(got, code);
      }
    }
  }
  // The frame characters and the degree sign are real glyphs of their own.
  for (int code : {186, 187, 188, 200, 201, 205, 248}) {
    EXPECT_NE(kFont[static_cast<std::size_t>(code)], Glyph{});
    EXPECT_EQ(DecodeGlyph(kFont[static_cast<std::size_t>(code)]), code);
  }
  // The CP437 conversions must round-trip the frame characters and the degree sign.
  EXPECT_EQ(Cp437ToUtf8(Utf8ToCp437("╔═╗║╚╝°")), "╔═╗║╚╝°");
}

}  // namespace
}  // namespace ringeye
