// Labels over a copy of the screen's pixels.
#include "platform/label_overlay.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/palette.h"
#include "platform/screen.h"

namespace ringeye {

namespace {

void Put(std::vector<std::uint8_t>& pixels, int x, int y, std::uint8_t colour) {
  if (x >= 0 && x < Screen::kWidth && y >= 0 && y < Screen::kHeight) {
    pixels[static_cast<std::size_t>(y * Screen::kWidth + x)] = colour;
  }
}

}  // namespace

std::vector<std::uint8_t> WithLabels(const Screen& screen,
                                     const std::vector<OverlayLabel>& labels) {
  if (labels.empty()) return screen.Pixels();
  // The leaders drawn by the screen's own line rule, on a copy.
  Screen copy = screen;
  for (const OverlayLabel& l : labels) {
    if (!l.leader) continue;
    // To the box's side nearer the mark, level with the mark where it can be.
    const int toX = l.markX < l.left ? l.left : l.left + l.width - 1;
    const int toY = std::clamp(l.markY, l.top, l.top + l.height - 1);
    copy.DrawLine(l.markX, l.markY, toX, toY, colour::kDarkGrey);
  }
  std::vector<std::uint8_t> out = copy.Pixels();
  const auto text = static_cast<std::uint8_t>(colour::kWhite);
  for (const OverlayLabel& l : labels) {
    for (int y = l.top; y < l.top + l.height; ++y) {
      for (int x = l.left; x < l.left + l.width; ++x)
        Put(out, x, y, static_cast<std::uint8_t>(colour::kBlack));
    }
    const int textLeft = l.left + (l.width - static_cast<int>(l.text.size()) * kGlyphWidth) / 2;
    const int textTop = l.top + (l.height - kGlyphHeight) / 2;
    for (std::size_t c = 0; c < l.text.size(); ++c) {
      const Glyph& glyph = kFont[static_cast<std::uint8_t>(l.text[c])];
      for (int row = 0; row < kGlyphHeight; ++row) {
        for (int bit = 0; bit < kGlyphWidth; ++bit) {
          if (glyph[static_cast<std::size_t>(row)] & (0x80 >> bit)) {
            Put(out, textLeft + static_cast<int>(c) * kGlyphWidth + bit, textTop + row, text);
          }
        }
      }
    }
  }
  return out;
}

}  // namespace ringeye
