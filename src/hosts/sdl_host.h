// The SDL2 window host.
//
// Implements: Present (the screen scaled by the largest whole factor that
// fits, centred on black, drawn into the window's own surface: only the rows
// that changed are sent; nothing while the window is minimised or hidden),
// ShowCursor (a blinking bar over a line entry), PollKey (text-input and key
// events), WaitEvent, WaitFrame (paced at the display's refresh rate, 60 per
// second when unknown; waits while the window cannot be seen), Pause (stays
// responsive), LocalClock (the system's local time), QuitRequested (the
// window closed). Alt+Enter toggles full screen (no mouse pointer there); F9
// the night palette; F10 the moons' names over the picture. The window is at
// least 640 x 480.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/label_overlay.h"

namespace ringeye {

class SdlHost : public Host {
 public:
  // Opens the window; throws std::runtime_error with a one-line reason when
  // no real display is available.
  explicit SdlHost(const std::string& title = "Ringeye");
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  void Present(const Screen& screen) override;
  std::optional<std::string> PollKey() override;
  void WaitEvent(int timeoutMs) override;
  void WaitFrame() override;
  void Pause(int milliseconds) override;
  ClockReading LocalClock() override;
  bool QuitRequested() override { return quit_; }

  void ShowCursor(bool visible, int row, int column) override;

  // The window's icon: the screen's top-left square of size pixels, black
  // transparent.
  void SetIcon(const Screen& screen, int size);

  // The window's title, as the window manager shows it (UTF-8).
  void SetTitle(const std::string& title);

  // What a click at a screen pixel stands for: a key to queue, or "" for
  // nothing.
  void SetClickKey(std::function<std::string(int x, int y)> clickKey) {
    clickKey_ = std::move(clickKey);
  }

  // The names written over the picture, asked for at each frame (none: the
  // picture as the program drew it); on: F10's names shown from the start;
  // changed: told each time F10 turns them on or off.
  void SetLabels(std::function<std::vector<OverlayLabel>()> labels, bool on,
                 std::function<void(bool)> changed);

 private:
  struct Impl;
  void Handle(const void* event);
  void Render();
  void ToggleFullScreen();
  void NoteWindowState();  // full screen, hidden or shown, as the window's flags say
  std::unique_ptr<Impl> impl_;
  std::deque<std::string> keys_;
  std::function<std::string(int, int)> clickKey_;
  std::function<std::vector<OverlayLabel>()> labels_;
  std::function<void(bool)> namesChanged_;
  bool quit_ = false;
};

}  // namespace ringeye
