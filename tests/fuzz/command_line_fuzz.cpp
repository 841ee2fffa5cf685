// Fuzzes the readers of numbers and dates typed on a command line. The first
// byte picks the reader and its rules, the rest is the text. Oracles: what is
// taken lies in range and reads back the same from its plain form; what is
// refused leaves the result untouched; a value's own plain form is taken
// exactly when it is in range.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "command_line.h"
#include "platform/civil_calendar.h"
#include "time/calendar.h"
#include "time/civil_time.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void FuzzWholeNumber(const std::string& text, std::uint8_t rules) {
  const long long low = (rules & 1) ? -12 : 0, high = (rules & 2) ? 4000 : 14;
  long long out = 777777;
  if (ringeye::WholeNumber(text, low, high, out)) {
    Check(out >= low && out <= high);
    long long again = 0;
    Check(ringeye::WholeNumber(std::to_string(out), low, high, again) && again == out);
    Check(!text.empty() && text[0] != '+');
  } else {
    Check(out == 777777);
  }
  // The text's first eight bytes as a value: its plain form is taken exactly
  // when it is in range, as a long long and as an int.
  long long value = 0;
  for (std::size_t i = 0; i < text.size() && i < 8; ++i) {
    value = static_cast<long long>((static_cast<unsigned long long>(value) << 8) |
                                   static_cast<unsigned char>(text[i]));
  }
  long long read = 0;
  Check(ringeye::WholeNumber(std::to_string(value), low, high, read) ==
        (value >= low && value <= high));
  int small = 0;
  Check(ringeye::WholeNumber(std::to_string(value), -12, 14, small) ==
        (value >= -12 && value <= 14));
}

std::string Plain(const ringeye::CivilTime& t, ringeye::DateForm form) {
  char text[64];
  const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  std::string out(text, static_cast<std::size_t>(n));
  if (form == ringeye::DateForm::kDate) return out;
  std::snprintf(text, sizeof text, " %02d:%02d", t.hour, t.minute);
  out += text;
  if (form == ringeye::DateForm::kMinute) return out;
  std::snprintf(text, sizeof text, ":%02d", t.second);
  return out + text;
}

void FuzzCivilTime(const std::string& text, std::uint8_t rules) {
  const ringeye::DateRules kinds[] = {
      {1, 9999, false, ringeye::Calendar::kCivil},         // the headless clock
      {-9999, 99999, false, ringeye::Calendar::kClassic},  // the ephemeris
      {1600, 2500, true, ringeye::Calendar::kCivil},       // the almanac
  };
  const ringeye::DateRules& r = kinds[rules % 3];
  ringeye::CivilTime t{7, 7, 7, 7, 7, 7};
  ringeye::DateForm form = ringeye::DateForm::kSecond;
  if (!ringeye::ReadCivilTime(text, r, t, form)) {
    Check(t == ringeye::CivilTime{7, 7, 7, 7, 7, 7});
    return;
  }
  Check(t.year >= r.lowestYear && t.year <= r.highestYear);
  Check(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.hour >= 0 && t.hour <= 23 &&
        t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59);
  if (r.calendar == ringeye::Calendar::kCivil) {
    Check(ringeye::CivilDayExists(t.year, t.month, t.day));
  } else {
    Check(static_cast<double>(t.day) <=
          static_cast<double>(
              ringeye::MonthLength(static_cast<float>(t.month), static_cast<float>(t.year))));
  }
  Check(form != ringeye::DateForm::kDate || r.dateAlone);
  for (char c : text) Check(c == '-' || c == ':' || c == ' ' || (c >= '0' && c <= '9'));
  ringeye::CivilTime back{};
  ringeye::DateForm backForm{};
  Check(ringeye::ReadCivilTime(Plain(t, form), r, back, backForm));
  Check(back == t && backForm == form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 0x80) {
    FuzzCivilTime(text, data[0]);
  } else {
    FuzzWholeNumber(text, data[0]);
  }
  return 0;
}
