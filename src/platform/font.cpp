// Code page 437 mapping and glyph decoding.
#include "platform/font.h"

#include <cstdint>
#include <unordered_map>

namespace ringeye {

namespace {

// Code points for codes 0..31, indexed by the code itself; Cp437ToUtf8 writes code 0 as a space
// rather than through this table.
const char32_t kLow[32] = {0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                           0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                           0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                           0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Code points for codes 128..255, indexed by the code minus 128.
const char32_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Picks 1 to 4 bytes by the code point's range. For example, 0xE9 is below 0x800, so it gives
// 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Mixes the 16 glyph rows one byte at a time. The final fold xors the high half into the low, so a
// 32-bit size_t still depends on all 64 bits.
struct GlyphHash {
  std::size_t operator()(const Glyph& g) const {
    std::uint64_t h = 1469598103934665603ull;  // 64-bit FNV-1a, on 32-bit machines too
    for (auto b : g) h = (h ^ b) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
};

// Built once, on first use. The blank glyph is set to a space first, and emplace never replaces an
// entry, so the first code inserted for a pattern wins.
const std::unordered_map<Glyph, int, GlyphHash>& DecodeTable() {
  static const auto table = [] {
    std::unordered_map<Glyph, int, GlyphHash> t;
    t[Glyph{}] = ' ';
    // Printable ASCII first, so that a look-alike decodes to the plain character.
    for (int c = 32; c < 127; ++c) t.emplace(kFont[static_cast<std::size_t>(c)], c);
    // Codes outside 32..126 then fill only the patterns still missing, the lowest code first.
    for (int c = 0; c < 256; ++c) t.emplace(kFont[static_cast<std::size_t>(c)], c);
    return t;
  }();
  return table;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) {
  // Code 127 has its own point, codes 32..126 map to themselves, and the two tables cover the
  // other ranges.
  if (code < 32) return kLow[code];
  if (code == 127) return 0x2302;
  if (code < 128) return code;
  return kHigh[code - 128];
}

std::string Utf8ToCp437(std::string_view utf8) {
  // Built once. Going from 255 down to 1, a later assignment replaces an earlier one, so a code
  // point shown by two codes maps to the lower code. The ASCII pass runs last, so 32..126 map to
  // themselves; code 0 is never a target.
  static const auto reverse = [] {
    std::unordered_map<char32_t, char> m;
    for (int c = 255; c >= 1; --c)
      m[Cp437ToUnicode(static_cast<std::uint8_t>(c))] = static_cast<char>(c);
    for (int c = 32; c < 127; ++c) m[static_cast<char32_t>(c)] = static_cast<char>(c);
    return m;
  }();
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // A continuation byte, or a byte 0xF8 or above, cannot start a sequence; it gives one '?' and
    // only that byte is skipped.
    if ((b & 0xC0) == 0x80 || b >= 0xF8) {  // not the start of a sequence
      out += '?';
      ++i;
      continue;
    }
    const std::size_t len = Utf8Length(b);
    // Keeps the lead byte's payload bits: the mask 0x7F >> len is 0x1F for two bytes, 0x0F for
    // three and 0x07 for four.
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    // A sequence cut off by the end of the text gives one '?' and ends the conversion.
    if (i + len > utf8.size()) {
      out += '?';
      break;
    }
    // Only the low six bits of each following byte are taken; for example, C3 A9 gives (0x03 << 6)
    // | 0x29 = 0xE9.
    for (std::size_t k = 1; k < len; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += len;
    // Values below 0x80, control characters included, pass through as that byte; the rest use the
    // reverse map or become '?'.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      auto it = reverse.find(c);
      out += it == reverse.end() ? '?' : it->second;
    }
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  for (char ch : cp437) {
    const auto code = static_cast<std::uint8_t>(ch);
    if (code < 32 || code == 127) {
      // Only code 0 differs from the other branch, written as a space instead of its table entry.
      AppendUtf8(out, code == 0 ? U' ' : Cp437ToUnicode(code));
    } else {
      AppendUtf8(out, Cp437ToUnicode(code));
    }
  }
  return out;
}

int DecodeGlyph(const Glyph& cell) {
  const auto& table = DecodeTable();
  // -1 when no code's glyph has exactly these rows.
  auto it = table.find(cell);
  return it == table.end() ? -1 : it->second;
}

}  // namespace ringeye
