// X11 properties of the window and of its display's root window.
#include "hosts/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace ringeye {

namespace {

// A 32-bit list property of the window (or of the display's root window), of
// the given type; empty when the property is not there.
std::vector<unsigned long> Property(const X11Window& w, bool root, const char* name, Atom type) {
  auto* display = static_cast<Display*>(w.display);
  std::vector<unsigned long> values;
  // With only_if_exists set, an atom no client has named yet comes back None, so no window can
  // carry the property and the list stays empty.
  const Atom property = XInternAtom(display, name, True);
  if (property == None) return values;
  Atom got = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Reads at most 64 items from the start. Anything other than 32-bit data of the asked type is
  // dropped, and Xlib hands 32-bit items back as longs.
  if (XGetWindowProperty(display, root ? DefaultRootWindow(display) : w.window, property, 0, 64,
                         False, type, &got, &format, &count, &after, &data) == Success &&
      got == type && format == 32) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    values.assign(items, items + count);
  }
  // Freed whether or not the type matched, since Xlib may return data either way.
  if (data) XFree(data);
  return values;
}

}  // namespace

bool X11WindowManagerRuns(const X11Window& w) {
  return !Property(w, true, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

bool X11HeldFullScreen(const X11Window& w) {
  const auto state = Property(w, false, "_NET_WM_STATE", XA_ATOM);
  // None here means no window has ever been put in this state.
  const Atom full = XInternAtom(static_cast<Display*>(w.display), "_NET_WM_STATE_FULLSCREEN", True);
  return full != None && std::find(state.begin(), state.end(), full) != state.end();
}

void X11SetTitle(const X11Window& w, const std::string& utf8) {
  auto* display = static_cast<Display*>(w.display);
  // Created when missing, unlike the lookups above.
  const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
  for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
    XChangeProperty(display, w.window, XInternAtom(display, name, False), utf8String, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
  }
  // The list wants non-const char pointers, so a writable copy is made.
  std::string copy = utf8;
  char* list[] = {copy.data()};
  XTextProperty text{};
  // A positive result counts characters that could not be converted; the title is still set.
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &text) >= Success) {
    XSetWMName(display, w.window, &text);
    XSetWMIconName(display, w.window, &text);
    XFree(text.value);
  }
  // Sends the properties now rather than with SDL's next request.
  XFlush(display);
}

}  // namespace ringeye
