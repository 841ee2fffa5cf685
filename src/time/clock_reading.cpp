// Clock texts to time fields.
#include "time/clock_reading.h"

#include "platform/facility.h"
#include "time/calendar.h"

namespace ringeye {

namespace {

// Value of the character at 1-based position k; a missing one counts as code 0.
float Digit(std::string_view text, std::size_t k) {
  // k counts from 1, so k = 1 reads text[0]; a position past the end yields -48 rather than
  // failing, which makes any field read from a short text come out negative.
  const int code = k <= text.size() ? static_cast<unsigned char>(text[k - 1]) : 0;
  return static_cast<float>(code - 48);
}

}  // namespace

void SetClockFields(ObservationState& s, const ClockReading& clock) {
  s.localMonth = static_cast<float>(clock.month);
  s.localDay = static_cast<float>(clock.day);
  s.localYear = static_cast<float>(clock.year);
  s.localHour = static_cast<float>(clock.hour);
  s.minute = static_cast<float>(clock.minute);
  s.second = static_cast<float>(clock.second);
  // Normalised only once all six fields hold the same reading.
  NormaliseCalendar(s);
}

void SetClockFields(ObservationState& s, std::string_view date, std::string_view time) {
  auto pair = [](std::string_view text, std::size_t k) {
    // Tens then units: "07" gives 10 * 0 + 7 = 7; two missing characters give 10 * -48 - 48 =
    // -528.
    return static_cast<int>(10 * Digit(text, k) + Digit(text, k + 1));
  };
  ClockReading clock;
  clock.month = pair(date, 1);
  clock.day = pair(date, 4);
  // The year is two pairs, century then the rest: "2024" at positions 7 to 10 gives 100 * 20 + 24.
  clock.year = 100 * pair(date, 7) + pair(date, 9);
  clock.hour = pair(time, 1);
  clock.minute = pair(time, 4);
  clock.second = pair(time, 7);
  SetClockFields(s, clock);
}

void SetOffsetFromZone(ObservationState& s, int zoneMinutes) {
  // Divided as a float, so 330 gives -5.5 and not -5.
  s.utOffsetHours = zoneMinutes == 0 ? 0.0f : static_cast<float>(-zoneMinutes) / 60;
}

void ReadSystemClock(ObservationState& s, Facility& io) {
  const ClockReading clock = io.ReadClock();
  // The offset is taken from this same reading and set before SetClockFields normalises the new
  // fields.
  if (s.offsetFromClock) SetOffsetFromZone(s, clock.zoneMinutes);
  SetClockFields(s, clock);
}

}  // namespace ringeye
