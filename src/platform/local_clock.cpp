// The system's local wall clock.
#include <chrono>
#include <ctime>

#include "platform/host.h"

namespace ringeye {

ClockReading ReadLocalClock() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  // Fills the broken-down local time from the same instant that gives the milliseconds below.
  localtime_r(&t, &local);
  ClockReading c;
  // The struct tm counts years from 1900 and months from 0; these become the calendar year and
  // 1..12.
  c.year = local.tm_year + 1900;
  c.month = local.tm_mon + 1;
  c.day = local.tm_mday;
  c.hour = local.tm_hour;
  c.minute = local.tm_min;
  c.second = local.tm_sec;
  // tm_gmtoff is seconds east of UTC.
  c.zoneMinutes = static_cast<int>(local.tm_gmtoff / 60);
  c.millisecond = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  return c;
}

}  // namespace ringeye
