// Local time for the almanac: fixed offsets and the time-zone database.
#include "almanac/local_zone.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "time/civil_time.h"
#include "time/offset_text.h"

namespace ringeye {

namespace {

constexpr int kWestmostHours = -12, kEastmostHours = 14;  // the world's zones

date::sys_seconds SecondsOf(double jdUt) {
  return date::sys_seconds{
      std::chrono::seconds{static_cast<long long>(std::floor(UnixTimeOf(jdUt)))}};
}

}  // namespace

std::optional<LocalZone> LocalZone::Read(const std::string& text) {
  LocalZone zone;
  if (const std::optional<int> quarters = ReadQuarterHours(text)) {
    if (*quarters < kWestmostHours * 4 || *quarters > kEastmostHours * 4) return std::nullopt;
    zone.minutes_ = *quarters * 15;
    zone.name_ = UtOffsetText(zone.minutes_);
    return zone;
  }
  if (text.empty() || text.find_first_of(" \t") != std::string::npos) return std::nullopt;
  try {
    zone.zone_ = date::locate_zone(text);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  zone.name_ = text;
  return zone;
}

std::string NotAZone(const std::string& text) {
  return "not whole hours from -12 to 14: " + text +
         " (nor quarter hours such as 5:30, nor a zone's name such as Europe/Berlin)";
}

int LocalZone::MinutesAt(double jdUt) const {
  if (!zone_) return minutes_;
  const auto* tz = static_cast<const date::time_zone*>(zone_);
  const date::sys_info info = tz->get_info(SecondsOf(jdUt));
  return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(info.offset).count());
}

double LocalZone::UtOf(double jdLocal) const {
  double ut = jdLocal - MinutesAt(jdLocal) / 1440.0;
  ut = jdLocal - MinutesAt(ut) / 1440.0;
  return ut;
}

}  // namespace ringeye
