// Number and template formatting for printed text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ringeye {

// One value for a template: a number (as stored, float or double) or a text.
struct FormatValue {
  FormatValue(float v) : number(static_cast<double>(v)) {}
  FormatValue(double v) : number(v) {}
  FormatValue(int v) : number(v) {}
  FormatValue(const char* t) : isText(true), text(t) {}
  FormatValue(std::string t) : isText(true), text(std::move(t)) {}
  bool isText = false;
  double number = 0;
  std::string text;
};

// A single in its shortest form that reads back as the same single, with no
// blanks: "5", "-8", "0.5", "1E+30".
std::string FormatShortest(float x);

// The free number format: a blank or a minus sign, the digits, a blank.
std::string FormatNumber(float x);

// Fills a template: runs of '#' with at most one '.' are number fields (the
// value rounded to the decimals shown, halves away from zero, right-aligned;
// "%" and the whole number when too wide); '\' n blanks '\' is a text field of
// n + 2 characters; '!' takes the first character of a text; anything else is
// literal. UTF-8 in and out.
std::string FormatUsing(std::string_view templ, const std::vector<FormatValue>& values);

}  // namespace ringeye
