// Fuzzes the number and template printers: any template with any values, and
// any single read back from its free format.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  // The first four bytes: a single for the free format.
  float x = 0;
  std::memcpy(&x, data, sizeof x);
  const std::string free = ringeye::FormatNumber(x);
  if (std::isfinite(x) && std::strtof(free.c_str(), nullptr) != x) std::abort();
  // The rest: a template up to a zero byte, then values, eight bytes each
  // (a double, or a text when its first byte is 't').
  const std::string rest(reinterpret_cast<const char*>(data) + 4, size - 4);
  const std::size_t end = std::min(rest.find('\0'), rest.size());
  const std::string templ = rest.substr(0, end);
  std::vector<ringeye::FormatValue> values;
  for (std::size_t i = end + 1; i + 8 <= rest.size(); i += 8) {
    if (rest[i] == 't') {
      values.emplace_back(rest.substr(i + 1, 7));
    } else {
      double v = 0;
      std::memcpy(&v, rest.data() + i, sizeof v);
      values.emplace_back(v);
    }
  }
  const std::string out = ringeye::FormatUsing(templ, values);
  if (out.size() > 16 * (templ.size() + 8 * values.size()) + 4096) std::abort();
  return 0;
}
