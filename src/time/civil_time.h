// Dates and times as people type and read them: the one reader of every date
// and time on a command line, and Julian dates to and from the civil calendar
// (Gregorian from 1582-10-15, Julian before), to the second.
#pragma once

#include <string>

#include "platform/civil_calendar.h"
#include "platform/host.h"

namespace ringeye {

struct CivilTime {
  int year = 0, month = 0, day = 0;  // calendar date; month 1..12, day 1..31
  int hour = 0, minute = 0;          // 0..23, 0..59
  int second = 0;                    // 0..59

  bool operator==(const CivilTime&) const = default;
};

// Which calendar a typed date is checked against.
enum class Calendar {
  kCivil,    // Gregorian from 1582-10-15, Julian before
  kClassic,  // every fourth year a leap year, centuries included (a model's own)
};

// What a tool takes.
struct DateRules {
  int lowestYear = 1;  // the years taken, inclusive
  int highestYear = 9999;
  bool dateAlone = false;  // "YYYY-MM-DD" alone is taken (midnight)
  Calendar calendar = Calendar::kCivil;
};

// Which form was typed.
enum class DateForm { kDate, kMinute, kSecond };

// Reads "YYYY-MM-DD", "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS": a year of
// digits with an optional minus sign, every other field two digits, one space
// between the date and the time. False when the text is not such a date,
// names no day of the calendar, or lies outside the rules; out is then
// unchanged.
bool ReadCivilTime(const std::string& text, const DateRules& rules, CivilTime& out, DateForm& form);

// The headless runner's clock: "YYYY-MM-DD HH:MM:SS" (seconds optional),
// years 1 to 9999 of the civil calendar.
bool ParseClock(const std::string& text, ClockReading& clock);

// The Julian date (UT) of a calendar instant.
double JulianDayOf(const CivilTime& t);

// The calendar instant of a Julian date, rounded to the whole second.
CivilTime CivilTimeOf(double jd);

// "YYYY-MM-DD HH:MM", rounded to the nearest minute.
std::string MinuteText(double jd);

// "YYYY-MM-DDTHH:MM:SSZ".
std::string SecondText(double jd);

// Unix time: seconds since 1970-01-01 00:00 UT, the Julian date below.
inline constexpr double kUnixEpochJd = 2440587.5;
inline double JulianDateOfUnixTime(double seconds) { return kUnixEpochJd + seconds / 86400.0; }
inline double UnixTimeOf(double jd) { return (jd - kUnixEpochJd) * 86400; }

}  // namespace ringeye
