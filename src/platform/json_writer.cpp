// Commas by nesting level, escapes by character.
#include "platform/json_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ringeye {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
          out += code;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Runs before every key and value. A value right after its key adds nothing, and neither does a
// top-level value. Inside a container every item but the first gets a comma, and line-per-item
// arrays start each item on a new line.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.empty) text_ += ',';
  if (level.layout == Layout::kLinePerItem) text_ += '\n';
  level.empty = false;
}

JsonWriter& JsonWriter::Plain(const std::string& token) {
  BeforeValue();
  text_ += token;
  return *this;
}

JsonWriter& JsonWriter::OpenObject() {
  Plain("{");
  // The level is pushed after the brace, so the brace counts as an item of the enclosing level.
  levels_.push_back({});
  return *this;
}

JsonWriter& JsonWriter::CloseObject() {
  // Object levels are always inline, so the brace follows the last member directly. levels_ is a
  // stack, and each close pops the level its open pushed.
  levels_.pop_back();
  text_ += '}';
  return *this;
}

JsonWriter& JsonWriter::OpenArray(Layout layout) {
  Plain("[");
  levels_.push_back({true, layout});
  return *this;
}

JsonWriter& JsonWriter::CloseArray() {
  // Integers 1 and 2 in a line-per-item array give "[\n1,\n2\n]", and an empty one gives "[\n]".
  if (levels_.back().layout == Layout::kLinePerItem) text_ += '\n';
  levels_.pop_back();
  text_ += ']';
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  text_ += JsonString(name) + ':';
  // The key's comma came from its own BeforeValue; afterKey_ makes the value's BeforeValue add
  // nothing.
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) { return Plain(JsonString(text)); }

JsonWriter& JsonWriter::Number(double v) {
  // NaN and infinities become null, since JSON has no form for them.
  if (!std::isfinite(v)) return Null();
  char digits[48];
  // 17 significant digits; 0.1 prints as 0.10000000000000001.
  std::snprintf(digits, sizeof digits, "%.17g", v);
  return Plain(digits);
}

JsonWriter& JsonWriter::Number(float v) {
  if (!std::isfinite(v)) return Null();
  char digits[48];
  // 9 significant digits; 0.1f prints as 0.100000001.
  std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(v));
  return Plain(digits);
}

JsonWriter& JsonWriter::Fixed(double v, int decimals) {
  if (!std::isfinite(v)) return Null();
  // The largest finite double printed with %f has 309 integer digits; with a sign, a point, at
  // most 9 decimals and the terminator, that fits.
  char digits[352];
  // decimals outside 0..9 are clamped, so Fixed(2.5, 12) gives 2.500000000.
  std::snprintf(digits, sizeof digits, "%.*f", std::clamp(decimals, 0, 9), v);
  return Plain(digits);
}

JsonWriter& JsonWriter::Integer(long long v) { return Plain(std::to_string(v)); }

JsonWriter& JsonWriter::Bool(bool v) { return Plain(v ? "true" : "false"); }

JsonWriter& JsonWriter::Null() { return Plain("null"); }

}  // namespace ringeye
