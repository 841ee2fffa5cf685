// Carrying time fields by division, so that any finite value comes into range
// at once; a value one unit out of range takes the same single correction that
// a step of ten minutes or a clock reading needs.
#include "time/calendar.h"

#include <cmath>

namespace ringeye {

namespace {

// Days in four years of this calendar (one of them a leap year).
constexpr double kFourYearDays = 1461;

bool Finite(float v) { return std::isfinite(v); }

// Brings v into [0, size) and carries the whole units into next.
void Carry(float& v, float& next, float size) {
  if (!Finite(v)) return;
  if (v >= size && v < 2 * size) {
    v -= size;
    next += 1;
  } else if (v < 0 && v >= -size) {
    v += size;
    next -= 1;
  } else if (!(v >= 0 && v < size)) {
    double rest = std::fmod(static_cast<double>(v), static_cast<double>(size));
    if (rest < 0) rest += size;
    const double units = std::round((static_cast<double>(v) - rest) / size);
    v = static_cast<float>(rest);
    next = static_cast<float>(static_cast<double>(next) + units);
  }
  // A remainder a hair below zero can round up to the size itself.
  if (v >= size) {
    v = 0;
    next += 1;
  }
}

// Brings the month into [1, 13), carrying years.
void CarryMonth(float& month, float& year) {
  float zeroBased = month - 1;
  if (!Finite(zeroBased)) return;
  Carry(zeroBased, year, 12);
  month = zeroBased + 1;
  if (month >= 13) {  // rounding of a fraction just below 12
    month = 1;
    year += 1;
  }
}

// Brings the day into [1, month length + 1) with the month in range, carrying
// months and years; whole four-year blocks first, then month by month.
void CarryDay(float& day, float& month, float& year) {
  CarryMonth(month, year);
  if (!Finite(day) || !Finite(month) || !Finite(year)) return;
  if (day > kFourYearDays + 31) {
    const double blocks = std::floor((static_cast<double>(day) - 1) / kFourYearDays);
    day = static_cast<float>(static_cast<double>(day) - blocks * kFourYearDays);
    year = static_cast<float>(static_cast<double>(year) + 4 * blocks);
  } else if (day < -kFourYearDays) {
    const double blocks = std::ceil((1 - static_cast<double>(day)) / kFourYearDays);
    day = static_cast<float>(static_cast<double>(day) + blocks * kFourYearDays);
    year = static_cast<float>(static_cast<double>(year) - 4 * blocks);
  }
  // At most about fifty months remain either way; the cap only guards against
  // values that float rounding has made meaningless.
  for (int guard = 0; guard < 200; ++guard) {
    const float length = MonthLength(month, year);
    if (day >= length + 1) {
      day -= length;
      month += 1;
      CarryMonth(month, year);
    } else if (day < 1) {
      month -= 1;
      CarryMonth(month, year);
      day += MonthLength(month, year);
    } else {
      return;
    }
  }
}

}  // namespace

float MonthLength(float m, float y) {
  if (m == 4 || m == 6 || m == 9 || m == 11) return 30;
  if (m == 2) {
    const float quarter = y / 4;
    return quarter == std::floor(quarter) ? 29.0f : 28.0f;
  }
  return 31;
}

void NormaliseCalendar(ObservationState& s) {
  Carry(s.second, s.minute, 60);
  Carry(s.minute, s.localHour, 60);
  Carry(s.localHour, s.localDay, 24);
  CarryDay(s.localDay, s.localMonth, s.localYear);

  s.utMonth = s.localMonth;
  s.utYear = s.localYear;
  s.utDay = s.localDay;
  // A whole-hour offset goes into the hour; the part of an hour of a
  // half- or quarter-hour zone goes into Universal Time's own minute.
  const OffsetParts offset = SplitOffset(s.utOffsetHours);
  s.utHour = s.localHour + offset.hours;
  s.utMinute = s.minute;
  if (HasPartOfAnHour(s.utOffsetHours)) {
    s.utMinute = s.minute + offset.minutes;
    Carry(s.utMinute, s.utHour, 60);
  }
  Carry(s.utHour, s.utDay, 24);
  CarryDay(s.utDay, s.utMonth, s.utYear);
}

bool YearsInRange(const ObservationState& s) {
  const YearSpan span = SkyOf(s).Years();
  auto inRange = [&](float y) {
    return std::isfinite(y) && D(y) >= span.first && D(y) <= span.last;
  };
  return inRange(s.localYear) && inRange(s.utYear);
}

bool StepStaysInRange(const ObservationState& s, double deltaMinutes) {
  // A step of under a million minutes (less than two years) from a year well
  // inside the range cannot leave it: no need to try it.
  constexpr double kShortStep = 1e6;  // minutes
  constexpr double kSafeMargin = 3;   // years
  const YearSpan span = SkyOf(s).Years();
  auto wellInside = [&](float y) {
    return D(y) - kSafeMargin > span.first && D(y) + kSafeMargin < span.last;
  };
  if (std::fabs(deltaMinutes) < kShortStep && YearsInRange(s) && wellInside(s.localYear) &&
      wellInside(s.utYear) && std::isfinite(s.minute)) {
    return true;
  }
  ObservationState trial = s;
  trial.minute = static_cast<float>(static_cast<double>(trial.minute) + deltaMinutes);
  trial.second = 0;
  if (!std::isfinite(trial.minute)) return false;
  NormaliseCalendar(trial);
  return YearsInRange(trial);
}

}  // namespace ringeye
