// Calendar dates and Julian dates for the almanac tools.
#include "almanac/civil_time.h"

#include <cmath>
#include <cstdio>

namespace ringeye {

namespace {

// Returns true from the first Gregorian day, 1582-10-15. Earlier dates, including the skipped 5 to
// 14 October, take the Julian reckoning.
bool GregorianDate(int y, int m, int d) {
  return y > 1582 || (y == 1582 && (m > 10 || (m == 10 && d >= 15)));
}

}  // namespace

// month must be 1 to 12 because it indexes the table unchecked. After 1582 the Gregorian century
// rule applies (1900 has 28 days in February, 2000 has 29); before it, every fourth year is a leap
// year.
int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return kDays[month - 1];
  const bool leap =
      year > 1582 ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) : year % 4 == 0;
  return leap ? 29 : 28;
}

double JulianDayOf(const CivilTime& t) {
  // The usual reckoning from March: January and February count as months
  // 13 and 14 of the year before.
  int y = t.year, m = t.month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  int b = 0;  // the Gregorian correction
  if (GregorianDate(t.year, t.month, t.day)) {
    // floor on doubles rounds negative years down, not toward zero.
    const int a = static_cast<int>(std::floor(y / 100.0));
    b = 2 - a + static_cast<int>(std::floor(a / 4.0));
  }
  // For 2000-01-01 12:00, y is 1999, m is 13, a is 19 and b is -13. That gives 2452653 + 428 + 1 -
  // 13 - 1524.5 = 2451544.5, and the half day makes 2451545.0.
  const double day =
      std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + t.day + b - 1524.5;
  return day + (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0;
}

CivilTime CivilTimeOf(double jd) {
  // Whole seconds first, so that 23:59:59.7 carries into the next day.
  const double seconds = std::round((jd + 0.5) * 86400.0);  // from JD -0.5
  const double z = std::floor(seconds / 86400.0);           // the day's number
  const int inDay = static_cast<int>(seconds - z * 86400.0);
  double a = z;
  // The Gregorian correction applies from day number 2299161, matching the switch in
  // GregorianDate.
  if (z >= 2299161) {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::floor(alpha / 4);
  }
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  CivilTime t;
  t.day = static_cast<int>(b - d - std::floor(30.6001 * e));
  // An e of 14 or 15 means January or February, reckoned as months 13 and 14, so the year is one
  // more than for the other months.
  t.month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  t.year = static_cast<int>(t.month > 2 ? c - 4716 : c - 4715);
  t.hour = inDay / 3600;
  t.minute = inDay / 60 % 60;
  t.second = inDay % 60;
  return t;
}

std::string MinuteText(double jd) {
  // Adding half a minute before the format truncates the seconds rounds the time: 12:34:30 prints
  // as 12:35.
  const CivilTime t = CivilTimeOf(jd + 30.0 / 86400.0);  // to the nearest minute
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute);
  return text;
}

std::string SecondText(double jd) {
  const CivilTime t = CivilTimeOf(jd);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// The date-and-time form is tried first. %n gives the characters consumed, and requiring that to
// equal the length rejects trailing text such as seconds. A bare date yields only 3 fields here
// and falls back to the second form.
bool ParseCivilTime(const std::string& text, CivilTime& out, bool& dateOnly) {
  CivilTime t;
  int used = 0;
  const char* c = text.c_str();
  dateOnly = false;
  if (std::sscanf(c, "%4d-%2d-%2d %2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                  &used) != 5 ||
      static_cast<std::size_t>(used) != text.size()) {
    used = 0;
    if (std::sscanf(c, "%4d-%2d-%2d%n", &t.year, &t.month, &t.day, &used) != 3 ||
        static_cast<std::size_t>(used) != text.size()) {
      return false;
    }
    dateOnly = true;
  }
  // The hyphens must sit at positions 4 and 7, so the year has four digits and the month and day
  // two each, as the format needs.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
  // The day is checked against the calendar: 1900-02-29 fails, since DaysInMonth gives 28. out is
  // written only on success.
  if (t.year < 1600 || t.year > 2500 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
      t.minute > 59) {
    return false;
  }
  out = t;
  return true;
}

}  // namespace ringeye
