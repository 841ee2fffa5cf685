// The screen as an indexed 16-colour PNG, and reading one back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "platform/screen.h"

namespace ringeye {

// Writes the screen's palette indices; the file is replaced only when written
// whole. Throws std::runtime_error naming the file on failure.
void WritePng(const Screen& screen, const std::string& path);

// A picture of palette indices: width, height and one index per pixel.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // palette indices 0..15, row by row
  std::vector<Rgb> palette;          // the 16 colours; empty: the screen's (kPalette)
};

// Writes any picture of palette indices 0..15 the same way.
void WritePng(const IndexedImage& image, const std::string& path);

// Writes the screen's top-left square of size pixels (1..480) with black
// transparent, as an icon.
void WritePngSquare(const Screen& screen, int size, const std::string& path);

// Reads an indexed PNG back.
IndexedImage ReadPng(const std::string& path);

}  // namespace ringeye
