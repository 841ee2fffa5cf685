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

// The second an instant falls in. A Julian date holds an instant to about
// 20 microseconds: one a hair short of a whole second is that second.
date::sys_seconds SecondsOf(double jdUt) {
  constexpr double kHair = 0.001;  // s
  return date::sys_seconds{
      std::chrono::seconds{static_cast<long long>(std::floor(UnixTimeOf(jdUt) + kHair))}};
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
  if (!zone_) return jdLocal - minutes_ / 1440.0;
  // A wall clock names a whole second; read it as one, so that a Julian
  // date a hair short of it cannot fall on the other side of a change.
  const auto* tz = static_cast<const date::time_zone*>(zone_);
  const date::local_seconds wall{std::chrono::seconds{std::llround(UnixTimeOf(jdLocal))}};
  // Unique, or the earlier of two (an overlap), or the offset before a gap
  // (which moves a time in the gap forward by the gap): the first reading.
  const date::local_info info = tz->get_info(wall);
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(info.first.offset).count();
  return jdLocal - static_cast<double>(minutes) / 1440.0;
}

}  // namespace ringeye
