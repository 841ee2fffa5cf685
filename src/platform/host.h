// The thin part a backend implements: show a frame, give key events without
// waiting, wait for an event up to a time-out, the local wall clock, and a
// quit request. Two hosts: the SDL2 window and the headless host.
#pragma once

#include <optional>
#include <string>

namespace ringeye {

class Screen;

// A reading of the local wall clock.
struct ClockReading {
  int year = 2000;      // calendar year
  int month = 1;        // 1..12
  int day = 1;          // 1..31
  int hour = 0;         // 0..23
  int minute = 0;       // 0..59
  int second = 0;       // 0..59
  int millisecond = 0;  // 0..999
};

// The system's local wall clock, now.
ClockReading ReadLocalClock();

class Host {
 public:
  virtual ~Host() = default;
  // Shows the screen as it stands now.
  virtual void Present(const Screen& screen) = 0;
  // The oldest key waiting, without waiting; nullopt when none. Keys use the
  // codes of the keyboard convention ("\r", "\b", "\x1b", "\0" + code).
  virtual std::optional<std::string> PollKey() = 0;
  // Waits until an event arrives or timeoutMs milliseconds have passed
  // (negative: no time-out).
  virtual void WaitEvent(int timeoutMs) = 0;
  // Waits for the next animation frame (the display's refresh) while staying
  // responsive.
  virtual void WaitFrame() = 0;
  // Lets milliseconds pass while staying responsive; keys are kept.
  virtual void Pause(int milliseconds) = 0;
  virtual ClockReading LocalClock() = 0;
  // Shows or hides the line entry's cursor at a text cell (row, column).
  virtual void ShowCursor(bool /*visible*/, int /*row*/, int /*column*/) {}
  // True once the user has asked to close the program (the window closed).
  virtual bool QuitRequested() = 0;
};

}  // namespace ringeye
