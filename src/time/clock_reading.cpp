// Clock texts to time fields.
#include "time/clock_reading.h"

#include "platform/facility.h"
#include "time/calendar.h"

namespace ringeye {

namespace {

// Value of the character at 1-based position k; a missing one counts as code 0.
float Digit(std::string_view text, std::size_t k) {
  const int code = k <= text.size() ? static_cast<unsigned char>(text[k - 1]) : 0;
  return static_cast<float>(code - 48);
}

}  // namespace

void SetClockFields(ObservationState& s, std::string_view date, std::string_view time) {
  s.localMonth = 10 * Digit(date, 1) + Digit(date, 2);
  s.localDay = 10 * Digit(date, 4) + Digit(date, 5);
  s.localYear =
      1000 * Digit(date, 7) + 100 * Digit(date, 8) + 10 * Digit(date, 9) + Digit(date, 10);
  s.localHour = 10 * Digit(time, 1) + Digit(time, 2);
  s.minute = 10 * Digit(time, 4) + Digit(time, 5);
  s.second = 10 * Digit(time, 7) + Digit(time, 8);
  NormaliseCalendar(s);
}

float ZoneOffsetHours(Facility& io) {
  const int minutes = io.host().LocalClock().zoneMinutes;
  return minutes == 0 ? 0.0f : static_cast<float>(-minutes) / 60;
}

void ReadSystemClock(ObservationState& s, Facility& io) {
  if (s.offsetFromClock) s.utOffsetHours = ZoneOffsetHours(io);
  const std::string date = io.SystemDate();
  const std::string time = io.SystemTime();
  SetClockFields(s, date, time);
}

}  // namespace ringeye
