// Line entry: a typed line echoed on the screen with Backspace editing, and a
// number read from it, refused in place when it is not one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/screen.h"

namespace ringeye {

class LineEntry {
 public:
  // waitForKey: the keyboard's next key, waiting for it.
  LineEntry(Screen& screen, Host& host, std::function<std::string()> waitForKey)
      : screen_(screen), host_(host), waitForKey_(std::move(waitForKey)) {}

  // Prints the prompt as it stands, echoes the typed line with Backspace
  // editing, and returns it at Enter (the cursor then on the next line).
  // Typing stops at the right edge; keys that print nothing are ignored.
  std::string ReadLine(std::string_view prompt);

  // As ReadLine, read as a number: empty is 0; text that is not a decimal
  // number, or whose single value is not finite, is refused in place and
  // entered again.
  float ReadNumber(std::string_view prompt);

  // The key the next entry takes as its first, before the keyboard's.
  void Replay(std::string key) { pendingFirstKey_ = std::move(key); }

 private:
  std::string NextKey();

  Screen& screen_;
  Host& host_;
  std::function<std::string()> waitForKey_;
  std::optional<std::string> pendingFirstKey_;  // a key that restarts a refused entry
};

// True when the text is a decimal number: optional sign, digits, optional
// point and fraction, optional exponent, blanks around.
bool ParseDecimal(std::string_view text, double& value);

}  // namespace ringeye
