// The 8 x 16 code page 437 glyphs (Terminus Font) and the conversion between
// code page 437 and UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ringeye {

// A character's cell, pixels.
inline constexpr int kGlyphWidth = 8, kGlyphHeight = 16;

// kGlyphHeight rows of kGlyphWidth pixels, the leftmost pixel in the high bit.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

extern const std::array<Glyph, 256> kFont;

// Unicode code point shown by a code page 437 character.
char32_t Cp437ToUnicode(std::uint8_t code);

// Bytes in the UTF-8 sequence that starts with this byte (1 to 4).
inline std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}

// UTF-8 text to code page 437 bytes; a character the code page lacks becomes "?".
std::string Utf8ToCp437(std::string_view utf8);

// Code page 437 bytes to UTF-8.
std::string Cp437ToUtf8(std::string_view cp437);

// The character a cell's 16 rows show, with every lit pixel as 1: a code page
// 437 code, a space for a blank cell, or -1 when the cell shows no glyph of the
// font. Glyphs that look the same decode to one chosen code.
int DecodeGlyph(const Glyph& cell);

}  // namespace ringeye
