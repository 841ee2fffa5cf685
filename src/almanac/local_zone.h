// The almanac's local time: a fixed offset from Universal Time in quarter
// hours, or a zone of the system's time-zone database (through Howard
// Hinnant's date library), whose offset follows the zone's rules, summer
// time included.
#pragma once

#include <optional>
#include <string>

namespace ringeye {

class LocalZone {
 public:
  // "5.5", "5:30", "-3:30", "1" (hours from UT, -12 to 14, in quarters) or a
  // zone's name ("Europe/Berlin", "Asia/Kolkata"); nullopt for anything else.
  static std::optional<LocalZone> Read(const std::string& text);

  // Universal Time itself.
  LocalZone() = default;

  // Local time minus UT at the instant, minutes.
  int MinutesAt(double jdUt) const;
  // The UT Julian date of a local wall-clock Julian date. A time a change
  // skips (a gap) moves forward by the gap; a time a change repeats (an
  // overlap) is its first, earlier instant: both read with the offset in
  // force before the change.
  double UtOf(double jdLocal) const;
  // The zone's name, "Europe/Berlin", or its offset, "UT+5:30".
  const std::string& name() const { return name_; }
  // Whether the offset never changes.
  bool fixed() const { return zone_ == nullptr; }

 private:
  std::string name_ = "UT";
  int minutes_ = 0;             // a fixed offset, minutes east of Greenwich
  const void* zone_ = nullptr;  // the database's zone, when named
};

// Why a --tz was refused, naming it.
std::string NotAZone(const std::string& text);

}  // namespace ringeye
