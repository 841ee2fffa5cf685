// Formatting rules of printed numbers and templates.
#include "platform/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/font.h"

namespace ringeye {

namespace {

// The expansion of |v| to `precision` decimal places, as printf's "%.*f"
// gives it: by std::to_chars where the library has it for floating point (a
// double's integer part has at most 309 digits), by snprintf where not (the
// page's library).
std::string Expansion(double v, int precision) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  std::string s(static_cast<std::size_t>(precision) + 320, '\0');
  const auto [end, error] = std::to_chars(s.data(), s.data() + s.size(), std::fabs(v),
                                          std::chars_format::fixed, precision);
  s.resize(error == std::errc() ? static_cast<std::size_t>(end - s.data()) : 0);
#else
  std::string s(
      static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", precision, std::fabs(v))) + 1,
      '\0');
  std::snprintf(s.data(), s.size(), "%.*f", precision, std::fabs(v));
  s.pop_back();  // the terminating zero
#endif
  return s;
}

// Digits of |v| rounded to `decimals` places, halves away from zero, judged on
// the exact binary value. Returns the integer digits and the fraction digits.
void RoundFixed(double v, int decimals, std::string& whole, std::string& fraction) {
  // The digit after the field decides, read from the expansion to 60 places,
  // as it always was, or in full (a double has at most 1074 fraction digits)
  // for longer fields, padded with zeros to one digit past the field. Four
  // digits more than the field's next give that digit just the same unless
  // they are all 0 from rounding (a carry may have come into it) or all 9
  // (one may at 60 places): only then is the long expansion made.
  const int precision = decimals < 60 ? 60 : 1100;
  constexpr int kGuard = 4;
  std::string s;
  if (decimals + 1 + kGuard < precision) {
    const int places = decimals + 1 + kGuard;
    s = Expansion(v, places);
    const std::string_view guard =
        s.size() < kGuard ? std::string_view() : std::string_view(s).substr(s.size() - kGuard);
    // Zeros are the value's own when it ends within these places (as whole
    // numbers and halves do): |v| times 2^places is whole.
    const double scaled = std::ldexp(std::fabs(v), places);
    const bool zeros = guard.find_first_not_of('0') == std::string_view::npos;
    const bool nines = guard.find_first_not_of('9') == std::string_view::npos;
    if (guard.empty() || (zeros && scaled != std::floor(scaled)) || nines) s.clear();
  }
  if (s.empty()) s = Expansion(v, precision);
  if (decimals + 1 > precision) s.append(static_cast<std::size_t>(decimals + 1 - precision), '0');
  const auto point = s.find('.');
  std::string digits = s.substr(0, point) + s.substr(point + 1, static_cast<std::size_t>(decimals));
  const char next = s[point + 1 + static_cast<std::size_t>(decimals)];
  if (next >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
      digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      digits = std::string("1") + digits;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  const std::size_t wholeLen = digits.size() - static_cast<std::size_t>(decimals);
  whole = digits.substr(0, wholeLen);
  fraction = digits.substr(wholeLen);
  const auto first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
}

std::string NumberField(double v, int places, bool point, int decimals) {
  const int width = places + (point ? 1 + decimals : 0);
  if (std::isfinite(v)) {
    std::string whole, fraction;
    RoundFixed(v, point ? decimals : 0, whole, fraction);
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    const std::string sign = (v < 0 && !zero) ? "-" : "";
    const std::string tail = point ? "." + fraction : "";
    std::string text = sign + whole + tail;
    if (static_cast<int>(text.size()) > width && whole == "0" && point) text = sign + tail;
    if (static_cast<int>(text.size()) <= width) {
      return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
    }
  }
  std::string marked = "%";
  marked += FormatShortest(static_cast<float>(v));
  return marked;
}

// The first n characters of a UTF-8 text, padded with blanks to n.
std::string FitText(std::string_view text, std::size_t n) {
  std::string out;
  std::size_t count = 0, i = 0;
  while (i < text.size() && count < n) {
    const std::size_t len =
        std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    out.append(text.substr(i, len));
    i += len;
    ++count;
  }
  out.append(n - count, ' ');
  return out;
}

}  // namespace

std::string FormatShortest(float x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
  char buf[64];
  if (x == std::floor(x) && std::fabs(x) < 1e7f) {
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(x));
    return std::string(buf) == "-0" ? "0" : buf;
  }
  for (int p = 1; p <= 9; ++p) {
    std::snprintf(buf, sizeof buf, "%.*G", p, static_cast<double>(x));
    if (std::strtof(buf, nullptr) == x) break;
  }
  return buf;
}

std::string FormatNumber(float x) {
  std::string digits = FormatShortest(x);
  if (digits[0] != '-') digits = std::string(" ") + digits;
  return digits + " ";
}

std::string FormatUsing(std::string_view t, const std::vector<FormatValue>& values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < t.size();) {
    const char c = t[i];
    const bool startsNumber = c == '#' || (c == '.' && i + 1 < t.size() && t[i + 1] == '#');
    if (startsNumber) {
      int places = 0, decimals = 0;
      bool point = false;
      while (i < t.size() && t[i] == '#') ++places, ++i;
      if (i + 1 < t.size() && t[i] == '.' && t[i + 1] == '#') {
        point = true;
        ++i;
        while (i < t.size() && t[i] == '#') ++decimals, ++i;
      }
      if (next >= values.size()) break;
      const FormatValue& v = values[next++];
      out += v.isText
                 ? FitText(v.text, static_cast<std::size_t>(places + (point ? 1 + decimals : 0)))
                 : NumberField(v.number, places, point, decimals);
    } else if (c == '\\') {
      const auto close = t.find('\\', i + 1);
      if (close == std::string_view::npos ||
          t.substr(i + 1, close - i - 1).find_first_not_of(' ') != std::string_view::npos) {
        out += c;
        ++i;
        continue;
      }
      if (next >= values.size()) break;
      const FormatValue& v = values[next++];
      out +=
          FitText(v.isText ? v.text : FormatShortest(static_cast<float>(v.number)), close - i + 1);
      i = close + 1;
    } else if (c == '!') {
      if (next >= values.size()) break;
      const FormatValue& v = values[next++];
      out += FitText(v.isText ? v.text : FormatShortest(static_cast<float>(v.number)), 1);
      ++i;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace ringeye
