// What the X11 window manager says of the window, for the window host: the
// only place that reads X11 properties. Elsewhere than X11 the host does not
// call these.
#pragma once

namespace ringeye {

// The window on its X display, as SDL reports them once the window is open.
struct X11Window {
  void* display = nullptr;   // the X display (Display*)
  unsigned long window = 0;  // the X window
};

// True when a window manager runs on the display: only then is full screen
// asked of it.
bool X11WindowManagerRuns(const X11Window& w);

// True when the window manager holds the window in full screen, whether or
// not the program asked for it (a key of the window manager may have).
bool X11HeldFullScreen(const X11Window& w);

}  // namespace ringeye
