// The headless host: scripted keys, a virtual clock that stands still until a
// script moves it, pictures and text of the screen on request. No SDL.
//
// Implements: Present (nothing to show), PollKey (runs the script whenever the
// program finds the keyboard empty), WaitEvent, WaitFrame and Pause (return at
// once, the clock unmoved), LocalClock (the virtual clock), QuitRequested
// (never).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace ringeye {

struct ScriptAction {
  enum class Kind { kKeys, kWait, kPolls, kPng, kText, kCall };
  Kind kind;
  std::string argument;
  std::function<void()> call = {};  // kCall: run in place of a picture (tests look at the screen)
};

// The script has run out: the runner stops the program where it stands.
struct ScriptFinished {};

// Parses the runner's key escapes: \r \b \t \e \\ and {F1}..{F12}, {Up},
// {Down}, {Left}, {Right}, {Home}, {End}, {PgUp}, {PgDn}, {Ins}, {Del}.
std::vector<std::string> ParseKeyScript(const std::string& text);

// Moves a clock reading one second on, carrying into the date (of the civil
// calendar).
void AdvanceOneSecond(ClockReading& clock);

class HeadlessHost : public Host {
 public:
  HeadlessHost(const Screen& screen, ClockReading clock, std::vector<ScriptAction> script);

  void Present(const Screen&) override {}
  std::optional<std::string> PollKey() override;
  void WaitEvent(int) override {}
  void WaitFrame() override {}
  void Pause(int) override {}
  // The virtual clock, with the zone that the TZ setting gives at that local time.
  ClockReading LocalClock() override { return clock_; }
  bool QuitRequested() override { return false; }

  // After the program has ended: the remaining pictures and texts are taken
  // of the final screen; keys and waits have nothing left to act on.
  void FinishScript();

  // Queues keys directly (tests).
  void TypeKeys(const std::string& escaped);

 private:
  bool RunPicture(const ScriptAction& action);

  const Screen& screen_;
  ClockReading clock_;
  std::vector<ScriptAction> script_;
  std::size_t next_ = 0;
  std::deque<std::string> keys_;
  long pendingSeconds_ = 0;
  long pendingPolls_ = 0;
};

// Writes the screen's text, one UTF-8 line per text row, blanks at the ends
// of rows trimmed.
void WriteScreenText(const Screen& screen, const std::string& path);

}  // namespace ringeye
