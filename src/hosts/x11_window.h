// What the X11 window manager says of the window, and the title it is told,
// for the window host: the only place that reads or writes X11 properties.
// Elsewhere than X11 the host does not call these.
#pragma once

#include <string>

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

// Names the window in UTF-8 where window managers read it: _NET_WM_NAME and
// _NET_WM_ICON_NAME as UTF8_STRING, and WM_NAME and WM_ICON_NAME in the
// locale-independent encoding Xlib chooses, so that "—" shows as a dash.
void X11SetTitle(const X11Window& w, const std::string& utf8);

}  // namespace ringeye
