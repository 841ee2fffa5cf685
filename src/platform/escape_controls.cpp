// Control characters made visible for messages.
#include <cstdio>

#include "platform/safe_file.h"

namespace ringeye {

// Each byte below 0x20 and DEL (0x7F) becomes visible. CR, LF and tab become backslash letters;
// the rest become \xNN in uppercase hex, so 0x1B gives \x1B. Bytes 0x80 and up pass unchanged.
std::string EscapeControls(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace ringeye
