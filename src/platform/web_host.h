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

#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace ringeye {

class WebHost : public Host {
 public:
  WebHost();
  ~WebHost() override;

  void Present(const Screen& screen) override;
  std::optional<std::string> PollKey() override;
  void WaitEvent(int timeoutMs) override;
  void WaitFrame() override;
  void Pause(int milliseconds) override;
  ClockReading LocalClock() override;
  void ShowCursor(bool visible, int row, int column) override;
  bool QuitRequested() override;

 private:
  std::vector<unsigned char> rgba_;  // 640 x 480 x 4 bytes for the canvas
};

}  // namespace ringeye
