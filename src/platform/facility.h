// The program's facility: the one object the program calls. It joins the
// screen and its drawing (taking the record's single-precision numbers), the
// keyboard over a host, line entry, clock texts, the configuration file's
// items and the program's end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/failures.h"
#include "platform/host.h"
#include "platform/item_file.h"
#include "platform/line_entry.h"
#include "platform/screen.h"
#include "platform/text_format.h"

namespace ringeye {

class Facility {
 public:
  Facility(Screen& screen, Host& host);
  Facility(const Facility&) = delete;
  Facility& operator=(const Facility&) = delete;

  Screen& screen() { return screen_; }
  Host& host() { return host_; }

  // ---- Drawing and text (the screen's operations) ----
  void SetGraphicsMode() { screen_.SetGraphicsMode(); }
  void SetTextMode() { screen_.SetTextMode(); }
  void ClearScreen() { screen_.ClearScreen(); }
  void SetTextPosition(float row, float column) {
    screen_.SetTextPosition(static_cast<int>(row), static_cast<int>(column));
  }
  void SetTextColour(float c) { screen_.SetTextColour(static_cast<int>(c)); }
  void PrintText(std::string_view text, bool newline = false) { screen_.PrintText(text, newline); }
  void PrintTab(int column) { screen_.PrintTab(column); }
  void PrintNumber(float x) { screen_.PrintText(FormatNumber(x)); }
  void PrintFormatted(std::string_view templ, const std::vector<FormatValue>& values,
                      bool newline = false) {
    screen_.PrintText(FormatUsing(templ, values), newline);
  }
  void DrawLine(double x1, double y1, double x2, double y2, float colour) {
    screen_.DrawLine(x1, y1, x2, y2, static_cast<int>(colour));
  }
  void DrawBox(double x1, double y1, double x2, double y2, float colour) {
    screen_.DrawBox(x1, y1, x2, y2, static_cast<int>(colour));
  }
  void DrawCircle(double cx, double cy, double r, float colour, const CircleOptions& o = {}) {
    screen_.DrawCircle(cx, cy, r, static_cast<int>(colour), o);
  }
  void FloodFill(double x, double y, float fill, float border) {
    screen_.FloodFill(x, y, static_cast<int>(fill), static_cast<int>(border));
  }

  // ---- Keyboard ----
  // The oldest key waiting, or "" at once when none waits.
  std::string ReadKey();
  // Waits (without spinning) until a key comes and returns it.
  std::string WaitForKey();
  // Waits for a key or until timeoutMs have passed, whichever comes first.
  void WaitForKeyOrTimeout(int timeoutMs);
  // Waits for the next animation frame.
  void WaitFrame();
  // Lets about `milliseconds` pass, keys typed meanwhile kept for later.
  void Pause(int milliseconds);

  // ---- Line entry (platform/line_entry.h) ----
  std::string ReadLine(std::string_view prompt) { return lineEntry_.ReadLine(prompt); }
  float ReadNumber(std::string_view prompt) { return lineEntry_.ReadNumber(prompt); }
  // The key the next line entry takes as its first.
  void ReplayKey(std::string key) { lineEntry_.Replay(std::move(key)); }

  // ---- Clock ----
  // One reading of the host's local clock: the date, the time and the
  // zone's offset at that instant, all of one moment.
  ClockReading ReadClock() { return host_.LocalClock(); }

  // ---- The configuration file (platform/item_file.h) ----
  void OpenForInput(const std::string& name) { items_.OpenForInput(name); }
  std::string ReadItem() { return items_.ReadItem(); }
  std::string RestOfItemLine() const { return items_.RestOfLine(); }
  void OpenForOutput(const std::string& name) { items_.OpenForOutput(name); }
  void WriteLine(std::string_view text) { items_.WriteLine(text); }
  void CloseFile() { items_.Close(); }

  // ---- End ----
  // Writes the text screen to standard output and ends the program.
  [[noreturn]] void EndProgram(int status = 0);

 private:
  std::optional<std::string> NextKey();
  void ShowIfChanged();

  Screen& screen_;
  Host& host_;
  std::uint64_t shownGeneration_ = ~std::uint64_t{0};
  LineEntry lineEntry_;
  ItemFile items_;
};

}  // namespace ringeye
