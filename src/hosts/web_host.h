// The web page host (emscripten): the program runs as it does in the window,
// its waits handed back to the browser (Asyncify).
//
// Implements: Present (palette indices to RGBA, put into the page's canvas),
// PollKey (keys the page queued from its keyboard events), WaitEvent, Pause
// and WaitFrame (awaiting a key, a time-out or the page's next animation
// frame, so an idle page uses no processor), LocalClock (the browser's Date),
// ShowCursor (a blinking bar over the canvas), QuitRequested (the page's
// close button). The page itself (web/) keeps RINGEYE.CFG in localStorage.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace ringeye {

class WebHost : public Host {
 public:
  WebHost();
  ~WebHost() override;

  // What the page shows.
  void Present(const Screen& screen) override;
  void ShowCursor(bool visible, int row, int column) override;
  // Keys, and waits that hand the page back to the browser.
  std::optional<std::string> PollKey() override;
  void WaitEvent(int timeoutMs) override;
  void Pause(int milliseconds) override;
  void WaitFrame() override;
  // The browser's clock, and the close button.
  ClockReading LocalClock() override;
  bool QuitRequested() override;

 private:
  std::vector<unsigned char> rgba_;  // 640 x 480 x 4 bytes for the canvas
  std::vector<std::uint8_t> shown_;  // the palette indices the canvas shows
};

}  // namespace ringeye
