// The civil calendar, as astronomers reckon it and as the command-line tools
// and the headless runner's clock read dates: Gregorian from 1582-10-15,
// Julian before (every fourth year a leap year). The classic model keeps a
// calendar of its own (MonthLength in time/calendar.h).
#pragma once

namespace ringeye {

// True when the date (year, month 1..12, day) falls on or after the first
// day of the Gregorian calendar, 1582-10-15.
inline bool GregorianDate(int year, int month, int day) {
  return year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
}

// Days in a month (1..12) of the civil calendar that year.
inline int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return kDays[month - 1];
  const bool leap =
      year > 1582 ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) : year % 4 == 0;
  return leap ? 29 : 28;
}

// True when the civil calendar has this day: the month's length, and none of
// the ten days dropped in October 1582.
inline bool CivilDayExists(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  return !(year == 1582 && month == 10 && day > 4 && day < 15);
}

}  // namespace ringeye
