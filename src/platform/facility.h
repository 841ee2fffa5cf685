// The program's facility: the screen and its drawing, plus keyboard, line
// entry, clock texts, configuration-file items and program end, over a host.
#pragma once

#include <deque>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/screen.h"
#include "platform/text_format.h"

namespace ringeye {

// A failure of the facility that ends the program (a missing or short file,
// a failed write); the message names the file.
class FacilityError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user asked to close the program (the window closed).
struct QuitRequest {};

// The program has ended with this exit status.
struct ProgramEnd {
  int status = 0;
};

class Facility {
 public:
  Facility(Screen& screen, Host& host) : screen_(screen), host_(host) {}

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

  // ---- Line entry ----
  // Prints the prompt as it stands, echoes the typed line with Backspace
  // editing, and returns it at Enter (the cursor then on the next line).
  std::string ReadLine(std::string_view prompt);
  // As ReadLine, read as a number: empty is 0; text that is not a decimal
  // number, or whose single value is not finite, is refused in place and
  // entered again.
  float ReadNumber(std::string_view prompt);

  // ---- Clock ----
  std::string SystemDate();  // "MM-DD-YYYY", local
  std::string SystemTime();  // "HH:MM:SS", local

  // ---- Files (names relative to the working directory) ----
  void OpenForInput(const std::string& name);
  std::string ReadItem();
  void OpenForOutput(const std::string& name);
  void WriteLine(std::string_view text);
  void CloseFile();

  // ---- End ----
  // Writes the text screen to standard output and ends the program.
  [[noreturn]] void EndProgram(int status = 0);

 private:
  std::optional<std::string> NextKey();
  void ShowIfChanged();

  Screen& screen_;
  Host& host_;
  std::uint64_t shownGeneration_ = ~std::uint64_t{0};
  std::optional<std::string> pendingFirstKey_;  // a key that restarts a refused entry

  std::string inputName_;
  std::string inputText_;
  std::size_t inputPos_ = 0;
  bool inputOpen_ = false;

  std::string outputName_;
  std::string outputTemp_;
  std::ofstream output_;
  bool outputOpen_ = false;
};

// True when the text is a decimal number: optional sign, digits, optional
// point and fraction, optional exponent, blanks around.
bool ParseDecimal(std::string_view text, double& value);

}  // namespace ringeye
