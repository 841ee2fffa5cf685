// Fuzzes the reader of a time zone (--tz): any text is refused or read as an
// offset or a zone of the system's database, whose offsets are the world's
// and whose local times read back to the instant they came from.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "almanac/local_zone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto zone = ringeye::LocalZone::Read(text);
  if (!zone) return 0;
  if (zone->name().empty()) std::abort();
  // Instants from 1600 to 2500, a day's noon each, UT.
  for (const double jd : {2305447.5, 2440587.5, 2451545.0, 2461000.25, 2634166.5}) {
    const int minutes = zone->MinutesAt(jd);
    if (minutes < -16 * 60 || minutes > 16 * 60) std::abort();
    // A local time that no change is near reads back to its instant.
    const double local = jd + minutes / 1440.0;
    if (zone->MinutesAt(jd - 1) == minutes && zone->MinutesAt(jd + 1) == minutes &&
        std::fabs(zone->UtOf(local) - jd) > 1e-6) {
      std::abort();
    }
  }
  return 0;
}
