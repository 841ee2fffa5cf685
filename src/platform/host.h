// The seam between the program and what shows it: everything a host must
// provide, and nothing else. The hosts live in src/hosts/, each a library of
// its own that the core never includes. A new host implements, in one file,
// a class derived from Host with:
//   Present(screen)      show the 640 x 480 palette indices (kPalette gives RGB)
//   PollKey()            the oldest key typed, without waiting (codes: platform/keys.h)
//   WaitEvent(ms)        sleep until a key, a quit or the time-out (ms < 0: none)
//   WaitFrame()          sleep until the display's next refresh
//   Pause(ms)            let ms pass, keys typed meanwhile kept
//   LocalClock()         the local wall clock
//   QuitRequested()      true once the user has closed the program
//   ShowCursor(...)      optional: the line entry's blinking cursor
// and a main that builds a Screen, the host, a Facility over both and an
// ObservationState, then calls RunProgram (shell/main_loop.h). Hosts: the
// SDL2 window (hosts/sdl_host, with hosts/x11_window), the headless host
// (hosts/headless_host), the web page (hosts/web_host). The headless host is
// the smallest complete example.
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
  int zoneMinutes = 0;  // local time minus Universal Time, minutes, as the system
                        // gives it for this instant (summer time included)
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
