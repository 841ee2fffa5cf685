// Keyboard, line entry, clock texts, item files and program end.
#include "platform/facility.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

namespace ringeye {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& s) {
  const auto end = s.find_last_not_of(" \t");
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}

constexpr std::string_view kNotANumber = "Please type a number";

}  // namespace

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
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  value = std::strtod(std::string(text.substr(begin, n - begin)).c_str(), nullptr);
  return true;
}

void Facility::ShowIfChanged() {
  if (screen_.Generation() != shownGeneration_) {
    shownGeneration_ = screen_.Generation();
    host_.Present(screen_);
  }
}

std::optional<std::string> Facility::NextKey() {
  if (pendingFirstKey_) {
    auto key = std::move(pendingFirstKey_);
    pendingFirstKey_.reset();
    return key;
  }
  ShowIfChanged();
  auto key = host_.PollKey();
  if (host_.QuitRequested()) throw QuitRequest{};
  return key;
}

std::string Facility::ReadKey() { return NextKey().value_or(""); }

std::string Facility::WaitForKey() {
  for (;;) {
    if (auto key = NextKey()) return *key;
    host_.WaitEvent(-1);
  }
}

void Facility::WaitForKeyOrTimeout(int timeoutMs) {
  ShowIfChanged();
  host_.WaitEvent(timeoutMs);
  if (host_.QuitRequested()) throw QuitRequest{};
}

void Facility::WaitFrame() {
  ShowIfChanged();
  host_.WaitFrame();
  if (host_.QuitRequested()) throw QuitRequest{};
}

void Facility::Pause(int milliseconds) {
  ShowIfChanged();
  host_.Pause(milliseconds);
  if (host_.QuitRequested()) throw QuitRequest{};
}

std::string Facility::ReadLine(std::string_view prompt) {
  screen_.PrintText(prompt);
  std::string line;
  for (;;) {
    host_.ShowCursor(true, screen_.CursorRow(), screen_.CursorColumn());
    const std::string key = WaitForKey();
    host_.ShowCursor(false, 0, 0);
    if (key == "\r") {
      screen_.NewLine();
      return line;
    }
    if (key == "\b") {
      if (!line.empty()) {
        line.pop_back();
        screen_.SetTextPosition(screen_.CursorRow(), screen_.CursorColumn() - 1);
        screen_.PaintCell(screen_.CursorRow(), screen_.CursorColumn(), ' ');
      }
      continue;
    }
    const bool printable = key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 &&
                           static_cast<unsigned char>(key[0]) < 127;
    if (!printable || screen_.CursorColumn() > Screen::kColumns) continue;
    screen_.PrintText(key);
    line += key;
  }
}

float Facility::ReadNumber(std::string_view prompt) {
  screen_.PrintText(prompt);
  const int row = screen_.CursorRow(), column = screen_.CursorColumn();
  for (;;) {
    const std::string line = ReadLine("");
    double value = 0;
    if (line.find_first_not_of(" \t") == std::string::npos) return 0.0f;
    if (ParseDecimal(line, value) && std::isfinite(static_cast<float>(value))) {
      return static_cast<float>(value);
    }
    // Refused: the message stands where the answer was until the next key,
    // which starts the entry again and counts as its first key.
    screen_.SetTextPosition(row, column);
    const std::size_t room = static_cast<std::size_t>(Screen::kColumns - column + 1);
    const std::string message(kNotANumber.substr(0, room));
    const std::size_t covered = std::max(message.size(), std::min(line.size(), room));
    screen_.PrintText(message + std::string(covered - message.size(), ' '));
    const std::string first = WaitForKey();
    screen_.SetTextPosition(row, column);
    screen_.PrintText(std::string(covered, ' '));
    screen_.SetTextPosition(row, column);
    pendingFirstKey_ = first;
  }
}

std::string Facility::SystemDate() {
  const ClockReading c = host_.LocalClock();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", c.month, c.day, c.year);
  return buf;
}

std::string Facility::SystemTime() {
  const ClockReading c = host_.LocalClock();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", c.hour, c.minute, c.second);
  return buf;
}

void Facility::OpenForInput(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw FacilityError(name + ": cannot open the file: " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw FacilityError(name + ": cannot read the file");
  inputName_ = name;
  inputText_ = text.str();
  inputPos_ = 0;
  inputOpen_ = true;
}

std::string Facility::ReadItem() {
  const std::string& t = inputText_;
  std::size_t& i = inputPos_;
  if (!inputOpen_ || i >= t.size()) {
    throw FacilityError(inputName_ + ": the file ends before all its items were read");
  }
  while (i < t.size() && IsBlank(t[i])) ++i;
  std::string item;
  if (i < t.size() && t[i] == '"') {
    const auto close = t.find('"', i + 1);
    const std::size_t end = close == std::string::npos ? t.size() : close;
    item = t.substr(i + 1, end - i - 1);
    i = close == std::string::npos ? t.size() : close + 1;
    while (i < t.size() && t[i] != ',' && t[i] != '\n' && t[i] != '\r') ++i;
  } else {
    while (i < t.size() && t[i] != ',' && t[i] != '\n' && t[i] != '\r') item += t[i++];
    item = Trimmed(item);
  }
  if (i < t.size()) {
    if (t[i] == ',') {
      ++i;
    } else if (t[i] == '\r') {
      ++i;
      if (i < t.size() && t[i] == '\n') ++i;
    } else {
      ++i;
    }
  }
  return item;
}

void Facility::OpenForOutput(const std::string& name) {
  outputName_ = name;
  outputTemp_ = name + ".new";
  output_.open(outputTemp_, std::ios::binary | std::ios::trunc);
  if (!output_) throw FacilityError(name + ": cannot write the file: " + std::strerror(errno));
  outputOpen_ = true;
}

void Facility::WriteLine(std::string_view text) {
  if (!outputOpen_) return;
  output_ << text << "\r\n";
}

void Facility::CloseFile() {
  inputOpen_ = false;
  if (!outputOpen_) return;
  outputOpen_ = false;
  output_.flush();
  const bool written = static_cast<bool>(output_);
  output_.close();
  if (!written || output_.fail() || std::rename(outputTemp_.c_str(), outputName_.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(outputTemp_.c_str());
    throw FacilityError(outputName_ + ": cannot write the file: " + reason);
  }
}

void Facility::EndProgram(int status) {
  ShowIfChanged();
  std::vector<std::string> rows;
  for (int row = 1; row <= screen_.Rows(); ++row) rows.push_back(screen_.TrimmedRowText(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  for (const auto& row : rows) std::cout << row << '\n';
  std::cout.flush();
  throw ProgramEnd{status};
}

}  // namespace ringeye
