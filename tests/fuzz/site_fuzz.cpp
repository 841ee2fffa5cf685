// Fuzzes the reader of an observer's site (--site, the page's Tonight): any
// text is refused or read as a place on the Earth.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "almanac/site.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto site = ringeye::ReadSite(text);
  if (!site) return 0;
  // A site read is a place: finite, on the globe, within the heights taken,
  // and written with nothing but decimal numbers and commas.
  if (!(site->latitude >= -90 && site->latitude <= 90)) std::abort();
  if (!(site->longitude >= -180 && site->longitude <= 180)) std::abort();
  if (!(site->height >= -500 && site->height <= 10000)) std::abort();
  if (text.find_first_not_of("0123456789.,+-") != std::string::npos) std::abort();
  return 0;
}
