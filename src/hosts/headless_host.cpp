// Scripted runs of the program without a display.
#include "hosts/headless_host.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "platform/civil_calendar.h"
#include "platform/font.h"
#include "platform/keys.h"
#include "platform/png_file.h"
#include "platform/safe_file.h"
#include "platform/screen.h"

namespace ringeye {

std::vector<std::string> ParseKeyScript(const std::string& text) {
  static const std::pair<const char*, std::string> kNamed[] = {
      {"Up", ExtendedKey(key_code::kUp)},       {"Down", ExtendedKey(key_code::kDown)},
      {"Left", ExtendedKey(key_code::kLeft)},   {"Right", ExtendedKey(key_code::kRight)},
      {"Home", ExtendedKey(key_code::kHome)},   {"End", ExtendedKey(key_code::kEnd)},
      {"PgUp", ExtendedKey(key_code::kPageUp)}, {"PgDn", ExtendedKey(key_code::kPageDown)},
      {"Ins", ExtendedKey(key_code::kInsert)},  {"Del", ExtendedKey(key_code::kDelete)},
  };
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < text.size();) {
    // Only the letters r, b, t, e and a second backslash make an escape; an unknown escape or a
    // backslash at the very end falls through and the backslash is typed as an ordinary character.
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char c = text[i + 1];
      const std::string key = c == 'r'    ? "\r"
                              : c == 'b'  ? "\b"
                              : c == 't'  ? "\t"
                              : c == 'e'  ? "\x1b"
                              : c == '\\' ? "\\"
                                          : "";
      if (!key.empty()) {
        keys.push_back(key);
        i += 2;
        continue;
      }
    }
    // A brace with no closing brace, or with a name that is neither a function key nor in kNamed,
    // falls through so that the '{' is typed as itself.
    if (text[i] == '{') {
      const auto close = text.find('}', i);
      if (close != std::string::npos) {
        const std::string name = text.substr(i + 1, close - i - 1);
        std::string key;
        if (name.size() >= 2 && name[0] == 'F') {
          int n = 0;
          const char* last = name.data() + name.size();
          const auto [end, error] = std::from_chars(name.data() + 1, last, n);
          // The round trip through to_string rejects spellings that from_chars would still accept,
          // such as "F01", so only F1..F12 written plainly become function keys.
          if (error == std::errc() && end == last && n >= 1 && n <= 12 &&
              name == "F" + std::to_string(n)) {
            key = FunctionKey(n);
          }
        }
        for (const auto& [label, code] : kNamed) {
          if (name == label) key = code;
        }
        if (!key.empty()) {
          keys.push_back(key);
          i = close + 1;
          continue;
        }
      }
    }
    // One whole UTF-8 character per key, its length taken from the lead byte; the clamp keeps a
    // sequence cut short at the end of the text from reaching past it.
    const std::size_t len =
        std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    keys.push_back(text.substr(i, len));
    i += len;
  }
  return keys;
}

void AdvanceOneSecond(ClockReading& c) {
  if (++c.second < 60) return;
  c.second = 0;
  if (++c.minute < 60) return;
  c.minute = 0;
  if (++c.hour < 24) return;
  c.hour = 0;
  ++c.day;
  // A day that is within the month's length yet not a civil day is the Gregorian gap, so
  // 1582-10-04 23:59:59 steps to day 5, which does not exist, and becomes 10-15.
  if (!CivilDayExists(c.year, c.month, c.day) && c.day <= DaysInMonth(c.year, c.month)) {
    c.day = 15;  // the Gregorian calendar begins: 1582-10-04 is followed by 10-15
  }
  if (c.day <= DaysInMonth(c.year, c.month)) return;
  c.day = 1;
  if (++c.month <= 12) return;
  c.month = 1;
  ++c.year;
}

void WriteScreenText(const Screen& screen, const std::string& path) {
  std::string text;
  for (int row = 1; row <= screen.Rows(); ++row) text += screen.TrimmedRowText(row) + '\n';
  // A failed write is reported with the path in front of the file problem's own message.
  try {
    WriteWholeFile(path, text);
  } catch (const FileProblem& e) {
    throw std::runtime_error(path + ": cannot write the text: " + e.what());
  }
}

namespace {

// The clock with the zone that the TZ setting gives at its local time (the
// offset in force that day, summer time included).
ClockReading WithZone(ClockReading c) {
  std::tm local{};
  local.tm_year = c.year - 1900;
  local.tm_mon = c.month - 1;
  local.tm_mday = c.day;
  local.tm_hour = c.hour;
  local.tm_min = c.minute;
  local.tm_sec = c.second;
  local.tm_isdst = -1;  // as the zone's rules say for that day
  // mktime fills in tm_gmtoff for the zone in force at that local time; if the time cannot be
  // represented, the reading keeps the zone it came with.
  if (std::mktime(&local) != static_cast<std::time_t>(-1)) {
    c.zoneMinutes = static_cast<int>(local.tm_gmtoff / 60);
  }
  return c;
}

}  // namespace

HeadlessHost::HeadlessHost(const Screen& screen, ClockReading clock,
                           std::vector<ScriptAction> script)
    : screen_(screen), clock_(WithZone(clock)), script_(std::move(script)) {}

void HeadlessHost::TypeKeys(const std::string& escaped) {
  for (auto& k : ParseKeyScript(escaped)) keys_.push_back(std::move(k));
}

bool HeadlessHost::RunPicture(const ScriptAction& action) {
  if (action.kind == ScriptAction::Kind::kPng) {
    WritePng(screen_, action.argument);
    return true;
  }
  if (action.kind == ScriptAction::Kind::kText) {
    WriteScreenText(screen_, action.argument);
    return true;
  }
  if (action.kind == ScriptAction::Kind::kCall) {
    // A kCall with no function still counts as done, and the script moves on.
    if (action.call) action.call();
    return true;
  }
  return false;
}

std::optional<std::string> HeadlessHost::PollKey() {
  if (keys_.empty()) {
    // The program found the keyboard empty: the script goes on from here.
    for (;;) {
      // Waiting polls are used up before waiting seconds, and each returns one empty poll.
      if (pendingPolls_ > 0) {
        --pendingPolls_;
        return std::nullopt;
      }
      if (pendingSeconds_ > 0) {
        --pendingSeconds_;
        AdvanceOneSecond(clock_);
        // The zone is worked out again after every second, because the offset changes when summer
        // time begins or ends.
        clock_ = WithZone(clock_);
        return std::nullopt;
      }
      if (next_ >= script_.size()) throw ScriptFinished{};
      const ScriptAction& action = script_[next_++];
      // Pictures, texts and calls run at once, and the loop carries on without handing back a
      // poll.
      if (RunPicture(action)) continue;
      if (action.kind == ScriptAction::Kind::kKeys) {
        TypeKeys(action.argument);
        // A keys action that parses to nothing leaves the keyboard empty, so the loop goes on to
        // the next action.
        if (!keys_.empty()) break;
      } else if (action.kind == ScriptAction::Kind::kWait) {
        // atol gives 0 for an argument that is not a number, which waits no seconds at all.
        pendingSeconds_ = std::atol(action.argument.c_str());
      } else if (action.kind == ScriptAction::Kind::kPolls) {
        pendingPolls_ = std::atol(action.argument.c_str());
      }
    }
  }
  return TakeOldestKey(keys_);
}

void HeadlessHost::FinishScript() {
  while (next_ < script_.size()) RunPicture(script_[next_++]);
}

}  // namespace ringeye
