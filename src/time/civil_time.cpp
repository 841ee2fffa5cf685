// Typed dates and Julian dates.
#include "time/civil_time.h"

#include <cmath>
#include <cstdio>

#include "time/calendar.h"

namespace ringeye {

namespace {

// Two digits exactly; false otherwise.
bool TwoDigits(const std::string& text, std::size_t at, int& out) {
  // Checks that both characters exist before reading them, so a date cut short ends in false
  // instead of reading past the end.
  if (at + 2 > text.size()) return false;
  const char a = text[at], b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return false;
  out = (a - '0') * 10 + (b - '0');
  return true;
}

// Outside the civil calendar, a day is checked only against MonthLength, so February has 29 days
// whenever the year divides by 4.
bool DayExists(const CivilTime& t, Calendar calendar) {
  if (calendar == Calendar::kCivil) return CivilDayExists(t.year, t.month, t.day);
  return t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         static_cast<float>(t.day) <=
             MonthLength(static_cast<float>(t.month), static_cast<float>(t.year));
}

}  // namespace

bool ReadCivilTime(const std::string& text, const DateRules& rules, CivilTime& out,
                   DateForm& form) {
  CivilTime t;
  // The year: an optional minus sign and up to six digits, then "-".
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t digits = i;
  long year = 0;
  // Stops after six digits, so a seventh digit reaches the check below and fails because it is not
  // "-".
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - digits < 6) {
    year = year * 10 + (text[i] - '0');
    ++i;
  }
  // i == digits means no digit was read, as with "-" alone or "-03".
  if (i == digits || i >= text.size() || text[i] != '-') return false;
  t.year = static_cast<int>(digits == 1 ? -year : year);
  // For "2024-03-05", i is 4: the month is read at 5, "-" must sit at 7 and the day is read at 8.
  if (!TwoDigits(text, i + 1, t.month) || text.size() <= i + 3 || text[i + 3] != '-' ||
      !TwoDigits(text, i + 4, t.day)) {
    return false;
  }
  // Skips the whole "-MM-DD", leaving i just past the day.
  i += 6;
  DateForm shape = DateForm::kDate;
  if (i < text.size()) {
    if (text[i] != ' ' || !TwoDigits(text, i + 1, t.hour) || text.size() <= i + 3 ||
        text[i + 3] != ':' || !TwoDigits(text, i + 4, t.minute)) {
      return false;
    }
    i += 6;
    shape = DateForm::kMinute;
    if (i < text.size()) {
      if (text[i] != ':' || !TwoDigits(text, i + 1, t.second)) return false;
      i += 3;
      shape = DateForm::kSecond;
    }
  }
  // Anything after the seconds, or after a shorter form, rejects the whole text.
  if (i != text.size()) return false;
  if (shape == DateForm::kDate && !rules.dateAlone) return false;
  // Only upper bounds are needed, because TwoDigits yields 0 to 99.
  if (t.year < rules.lowestYear || t.year > rules.highestYear || !DayExists(t, rules.calendar) ||
      t.hour > 23 || t.minute > 59 || t.second > 59) {
    return false;
  }
  out = t;
  form = shape;
  return true;
}

bool ParseClock(const std::string& text, ClockReading& clock) {
  CivilTime t;
  DateForm form;
  if (!ReadCivilTime(text, DateRules{}, t, form)) return false;
  clock = {t.year, t.month, t.day, t.hour, t.minute, t.second, 0};
  return true;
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
  // For 2000-01-01, y is 1999, a is 19 and b is 2 - 19 + 4 = -13.
  if (GregorianDate(t.year, t.month, t.day)) {
    const int a = static_cast<int>(std::floor(y / 100.0));
    b = 2 - a + static_cast<int>(std::floor(a / 4.0));
  }
  // For 2000-01-01 this gives 2452653 + 428 + 1 - 13 - 1524.5 = 2451544.5, the Julian date at
  // midnight.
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
  // The Gregorian correction applies only from day number 2299161 on.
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
  // An e of 14 or 15 gives January or February, which are counted in the next year.
  t.month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  t.year = static_cast<int>(t.month > 2 ? c - 4716 : c - 4715);
  t.hour = inDay / 3600;
  t.minute = inDay / 60 % 60;
  t.second = inDay % 60;
  return t;
}

std::string MinuteText(double jd) {
  // Adding 30 seconds before the minute is cut off rounds to the nearest minute, so 12:34:30
  // prints as 12:35.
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

}  // namespace ringeye
