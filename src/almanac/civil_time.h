// Universal Time as the almanac tools read and print it: Julian dates and
// calendar dates (Gregorian from 1582-10-15, Julian before), to the second.
#pragma once

#include <string>

namespace ringeye {

struct CivilTime {
  int year = 0, month = 0, day = 0;  // calendar date; month 1..12, day 1..31
  int hour = 0, minute = 0;          // 0..23, 0..59
  int second = 0;                    // 0..59
};

// The Julian date (UT) of a calendar instant.
double JulianDayOf(const CivilTime& t);

// The calendar instant of a Julian date, rounded to the whole second.
CivilTime CivilTimeOf(double jd);

// Days in a month of the calendar in use that year (1..12).
int DaysInMonth(int year, int month);

// "YYYY-MM-DD HH:MM", rounded to the nearest minute.
std::string MinuteText(double jd);

// "YYYY-MM-DDTHH:MM:SSZ".
std::string SecondText(double jd);

// Reads "YYYY-MM-DD" or "YYYY-MM-DD HH:MM" (years 1600..2500); false when the
// text is not such a date or names no day of the calendar. dateOnly tells
// which form it was.
bool ParseCivilTime(const std::string& text, CivilTime& out, bool& dateOnly);

}  // namespace ringeye
