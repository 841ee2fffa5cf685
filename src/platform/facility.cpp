// The keyboard, the clock texts and the program's end; line entry and the
// configuration file are joined in from their own modules.
#include "platform/facility.h"

#include <cstdio>

#include "platform/console.h"

namespace ringeye {

// lineEntry_ gets a callback to WaitForKey, so line entry waits on the same path that presents the
// screen and turns a host quit into QuitRequest.
Facility::Facility(Screen& screen, Host& host)
    : screen_(screen), host_(host), lineEntry_(screen, host, [this] { return WaitForKey(); }) {}

void Facility::ShowIfChanged() {
  // shownGeneration_ starts at all ones, so the first call presents the screen unless its
  // generation already has that value; later calls present only after the generation has changed.
  if (screen_.Generation() != shownGeneration_) {
    shownGeneration_ = screen_.Generation();
    host_.Present(screen_);
  }
}

std::optional<std::string> Facility::NextKey() {
  ShowIfChanged();
  auto key = host_.PollKey();
  // The key is taken before the quit check, so a key polled in this call is lost when a quit is
  // reported.
  if (host_.QuitRequested()) throw QuitRequest{};
  return key;
}

std::string Facility::ReadKey() { return NextKey().value_or(""); }

std::string Facility::WaitForKey() {
  for (;;) {
    if (auto key = NextKey()) return *key;
    // A negative time-out waits for the next event instead of spinning, then the loop polls again.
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

void Facility::EndProgram(int status) {
  ShowIfChanged();
  std::vector<std::string> rows;
  for (int row = 1; row <= screen_.Rows(); ++row) rows.push_back(screen_.TrimmedRowText(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const auto& row : rows) text += row + '\n';
  WriteOut(text);
  throw ProgramEnd{status};
}

}  // namespace ringeye
