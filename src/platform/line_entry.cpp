// Line entry and the reading of numbers.
#include "platform/line_entry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace ringeye {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view kNotANumber = "Please type a number";

}  // namespace

// Trims blanks from both ends, checks the whole grammar in one scan, and only then hands the text
// to strtod, so anything else strtod would take (a hex form or a word) is refused first. For
// example, " -1.5e3 " gives begin at the '-', 2 digits, 1 exponent digit, and i equal to n, so the
// value is -1500.
bool ParseDecimal(std::string_view text, double& value) {
  std::size_t i = 0, n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  while (n > i && IsBlank(text[n - 1])) --n;
  if (i == n) return false;
  const std::size_t begin = i;
  if (text[i] == '+' || text[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  // Digits before and after the point count together, so ".5" and "5." pass but "." or "-" alone
  // is refused.
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++expDigits;
    // An 'e' with no digits after it, as in "1e" or "1e+", is refused rather than read as its
    // prefix.
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  // The span is copied into a std::string because strtod needs a NUL-terminated string; it runs
  // from the sign to the last kept character.
  value = std::strtod(std::string(text.substr(begin, n - begin)).c_str(), nullptr);
  return true;
}

std::string LineEntry::NextKey() {
  // A replayed key is handed out once, then cleared, before the keyboard is asked again.
  if (pendingFirstKey_) {
    std::string key = std::move(*pendingFirstKey_);
    pendingFirstKey_.reset();
    return key;
  }
  return waitForKey_();
}

std::string LineEntry::ReadLine(std::string_view prompt) {
  screen_.PrintText(prompt);
  std::string line;
  for (;;) {
    host_.ShowCursor(true, screen_.CursorRow(), screen_.CursorColumn());
    const std::string key = NextKey();
    host_.ShowCursor(false, 0, 0);
    if (key == "\r") {
      screen_.NewLine();
      return line;
    }
    if (key == "\b") {
      if (!line.empty()) {
        line.pop_back();
        // Backspace steps the text position back one cell and blanks that cell, so the next key is
        // echoed where the erased one stood.
        screen_.SetTextPosition(screen_.CursorRow(), screen_.CursorColumn() - 1);
        screen_.PaintCell(screen_.CursorRow(), screen_.CursorColumn(), ' ');
      }
      continue;
    }
    const bool printable = key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 &&
                           static_cast<unsigned char>(key[0]) < 127;
    // After a key is printed in the last column, the cursor column is kColumns + 1, so later keys
    // are dropped instead of wrapping. Named keys longer than one byte are dropped too.
    if (!printable || screen_.CursorColumn() > Screen::kColumns) continue;
    screen_.PrintText(key);
    line += key;
  }
}

float LineEntry::ReadNumber(std::string_view prompt) {
  screen_.PrintText(prompt);
  const int row = screen_.CursorRow(), column = screen_.CursorColumn();
  for (;;) {
    const std::string line = ReadLine("");
    double value = 0;
    if (line.find_first_not_of(" \t") == std::string::npos) return 0.0f;
    // The float must be finite as well: "1e39" parses to a finite double but is infinite as a
    // float, so it is refused.
    if (ParseDecimal(line, value) && std::isfinite(static_cast<float>(value))) {
      return static_cast<float>(value);
    }
    // Refused: the message stands where the answer was until the next key,
    // which starts the entry again and counts as its first key.
    screen_.SetTextPosition(row, column);
    // The cells from the answer's column to the right edge, both included: an answer starting at
    // column kColumns - 10 has 11 cells.
    const std::size_t room = static_cast<std::size_t>(Screen::kColumns - column + 1);
    const std::string message(kNotANumber.substr(0, room));
    // Pads the message with blanks so that a longer refused answer is hidden, up to the edge.
    // Typing 26 letters after a wide prompt gives covered 26: the 20-character message and 6
    // blanks.
    const std::size_t covered = std::max(message.size(), std::min(line.size(), room));
    screen_.PrintText(message + std::string(covered - message.size(), ' '));
    // This waits on the keyboard directly, not through NextKey. After the message is blanked, the
    // key is stored so that the next ReadLine takes it as its first key.
    const std::string first = waitForKey_();
    screen_.SetTextPosition(row, column);
    screen_.PrintText(std::string(covered, ' '));
    screen_.SetTextPosition(row, column);
    pendingFirstKey_ = first;
  }
}

}  // namespace ringeye
