// The window: SDL2 video, keyboard and timing.
#include "hosts/sdl_host.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/x11_window.h"
#include "platform/cursor.h"
#include "platform/font.h"
#include "platform/keys.h"
#include "platform/label_overlay.h"
#include "platform/screen.h"

namespace ringeye {

struct SdlHost::Impl {
  SDL_Window* window = nullptr;
  // What the window shows: the screen's palette indices as last drawn into
  // the window's own surface (no GL: the picture is small and changes a few
  // pixels at a time, so only the changed rows are copied and sent).
  std::vector<std::uint8_t> shown = std::vector<std::uint8_t>(Screen::kWidth * Screen::kHeight, 0);
  const Screen* screen = nullptr;  // the screen last presented, for redraws
  bool wholeNeeded = true;         // the window's surface must be drawn anew
  bool night = false;              // the night palette (F9): shades of red
  bool names = false;              // the moons' names over the picture (F10)
  int scale = 1;                   // window pixels per screen pixel
  int left = 0, top = 0;           // the picture's top-left corner in the window
  bool visible = true;             // false while minimised or hidden
  bool fullScreen = false;         // as the window's flags last said, or our own cover
  bool covering = false;           // full screen without a window manager: a borderless
                                   // window over the whole display
  SDL_Rect before{};               // the window's place before it covered the display
  Uint32 frameTicks = 0;
  bool cursorVisible = false;
  bool cursorDrawn = false;  // the cursor's bar is in the surface now
  int cursorRow = 1;
  int cursorColumn = 1;
  std::optional<X11Window> x11;  // the window on X11, fetched once; nullopt elsewhere

  // True when a window manager runs (elsewhere than X11, it is taken to run).
  bool WindowManagerRuns() const { return !x11 || X11WindowManagerRuns(*x11); }
  // True when the window manager holds the window in full screen.
  bool HeldFullScreen() const { return x11 && X11HeldFullScreen(*x11); }
};

namespace {

std::string Fail(const std::string& what) { return what + ": " + SDL_GetError(); }

// The code of a cursor or editing key, or 0 for any other key.
char CursorKeyCode(SDL_Keycode k) {
  static const std::pair<SDL_Keycode, char> kCodes[] = {
      {SDLK_UP, key_code::kUp},         {SDLK_DOWN, key_code::kDown},
      {SDLK_LEFT, key_code::kLeft},     {SDLK_RIGHT, key_code::kRight},
      {SDLK_HOME, key_code::kHome},     {SDLK_END, key_code::kEnd},
      {SDLK_PAGEUP, key_code::kPageUp}, {SDLK_PAGEDOWN, key_code::kPageDown},
      {SDLK_INSERT, key_code::kInsert}, {SDLK_DELETE, key_code::kDelete},
  };
  for (const auto& [sym, code] : kCodes) {
    if (sym == k) return code;
  }
  return 0;
}

int RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

// The palette in the surface's pixel format, or its night shades.
struct SurfaceColours {
  Uint32 of[16];
  SurfaceColours(const SDL_PixelFormat* format, bool night) {
    for (std::size_t i = 0; i < 16; ++i) {
      const Rgb c = night ? NightColour(kPalette[i]) : kPalette[i];
      of[i] = SDL_MapRGB(format, c.r, c.g, c.b);
    }
  }
};

// Copies the screen's rows [y0, y1) and columns [x0, x1) into the window's
// surface at the current scale.
void CopyRect(SDL_Surface* surface, const SurfaceColours& colours,
              const std::vector<std::uint8_t>& pixels, int scale, int left, int top, int x0, int x1,
              int y0, int y1) {
  for (int y = y0; y < y1; ++y) {
    for (int dy = 0; dy < scale; ++dy) {
      auto* out = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            (top + y * scale + dy) * surface->pitch) +
                  left;
      for (int x = x0; x < x1; ++x) {
        const Uint32 c = colours.of[pixels[static_cast<std::size_t>(y * Screen::kWidth + x)] & 15];
        for (int dx = 0; dx < scale; ++dx) out[x * scale + dx] = c;
      }
    }
  }
}

}  // namespace

SdlHost::SdlHost(const std::string& title) : impl_(std::make_unique<Impl>()) {
  // The window's surface is a plain shared-memory framebuffer, with no GL
  // behind it: the picture is 640 x 480 in 16 colours and changes a few pixels
  // at a time, which the processor sends more cheaply than a GL driver.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(Fail("cannot open a window"));
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    throw std::runtime_error("no display is available (set DISPLAY, or use ringeye-headless)");
  }
  int scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    while (Screen::kWidth * (scale + 1) <= usable.w &&
           Screen::kHeight * (scale + 1) <= usable.h - 40)
      ++scale;
  }
  impl_->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       Screen::kWidth * scale, Screen::kHeight * scale, SDL_WINDOW_RESIZABLE);
  if (!impl_->window) throw std::runtime_error(Fail("cannot open a window"));
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(impl_->window, &info) && info.subsystem == SDL_SYSWM_X11) {
    impl_->x11 = X11Window{info.info.x11.display, info.info.x11.window};
    X11SetTitle(*impl_->x11, title);  // SDL names it in Latin-1 alone
  }
  SDL_SetWindowMinimumSize(impl_->window, Screen::kWidth, Screen::kHeight);
  if (!SDL_GetWindowSurface(impl_->window)) {
    // A video driver without a plain framebuffer (some Wayland setups): let
    // SDL back the surface with its renderer after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    if (!SDL_GetWindowSurface(impl_->window)) {
      throw std::runtime_error(Fail("cannot draw in the window"));
    }
  }
  SDL_StartTextInput();
  Render();
}

SdlHost::~SdlHost() {
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

void SdlHost::SetIcon(const Screen& screen, int size) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  auto* row = static_cast<std::uint8_t*>(icon->pixels);
  for (int y = 0; y < size; ++y, row += icon->pitch) {
    auto* out = reinterpret_cast<Uint32*>(row);
    for (int x = 0; x < size; ++x) {
      const std::uint8_t index = screen.At(x, y);
      const Rgb c = kPalette[index & 15];
      const Uint32 alpha = index == 0 ? 0 : 0xFF000000u;  // black is the background
      out[x] = alpha | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
    }
  }
  SDL_SetWindowIcon(impl_->window, icon);
  SDL_FreeSurface(icon);
}

void SdlHost::SetLabels(std::function<std::vector<OverlayLabel>()> labels, bool on,
                        std::function<void(bool)> changed) {
  labels_ = std::move(labels);
  namesChanged_ = std::move(changed);
  impl_->names = on;
  Render();
}

void SdlHost::Present(const Screen& screen) {
  impl_->screen = &screen;
  Render();
}

void SdlHost::Render() {
  Impl& m = *impl_;
  if (!m.visible) return;  // nothing is sent while the window cannot be seen
  SDL_Surface* surface = SDL_GetWindowSurface(m.window);
  if (!surface || surface->format->BytesPerPixel != 4) return;
  if (m.wholeNeeded) {
    // The largest whole scale that fits, the picture centred on black.
    m.scale = std::max(1, std::min(surface->w / Screen::kWidth, surface->h / Screen::kHeight));
    m.left = std::max(0, (surface->w - Screen::kWidth * m.scale) / 2);
    m.top = std::max(0, (surface->h - Screen::kHeight * m.scale) / 2);
    if (surface->w < Screen::kWidth * m.scale || surface->h < Screen::kHeight * m.scale) return;
  }
  SDL_LockSurface(surface);
  const SurfaceColours colours(surface->format, m.night);
  // The screen's pixels, or a copy with the moons' names written over it.
  // (No copy while there is nothing to write: the common case, every frame.)
  std::vector<std::uint8_t> labelled;
  if (m.screen && labels_) {
    if (const std::vector<OverlayLabel> labels = labels_(); !labels.empty()) {
      labelled = WithLabels(*m.screen, labels);
    }
  }
  const std::vector<std::uint8_t>* pixels = !labelled.empty() ? &labelled
                                            : m.screen        ? &m.screen->Pixels()
                                                              : nullptr;
  std::vector<SDL_Rect> rects;
  if (m.wholeNeeded) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (pixels) {
      CopyRect(surface, colours, *pixels, m.scale, m.left, m.top, 0, Screen::kWidth, 0,
               Screen::kHeight);
      m.shown = *pixels;
    }
    rects.push_back({0, 0, surface->w, surface->h});
    m.cursorDrawn = false;
  } else if (pixels) {
    // Only the rows that changed, each from its first to its last changed pixel.
    for (int y = 0; y < Screen::kHeight; ++y) {
      int x0 = 0, x1 = 0;
      if (!TakeRowChange(*pixels, m.shown, y, x0, x1)) continue;
      CopyRect(surface, colours, *pixels, m.scale, m.left, m.top, x0, x1, y, y + 1);
      const SDL_Rect r{m.left + x0 * m.scale, m.top + y * m.scale, (x1 - x0) * m.scale, m.scale};
      if (!rects.empty() && rects.back().x == r.x && rects.back().w == r.w &&
          rects.back().y + rects.back().h == r.y) {
        rects.back().h += r.h;
      } else {
        rects.push_back(r);
      }
    }
  }
  // The line entry's cursor: a bar under the entry point, blinking.
  const bool cursorOn = m.cursorVisible && (SDL_GetTicks() / kCursorBlinkMs) % 2 == 0;
  const CursorBar at = CursorBarAt(m.cursorRow, m.cursorColumn);
  const SDL_Rect bar{m.left + at.x * m.scale, m.top + at.y * m.scale, at.width * m.scale,
                     at.height * m.scale};
  if (cursorOn) {
    SDL_FillRect(surface, &bar, colours.of[kCursorColour]);
    rects.push_back(bar);
    m.cursorDrawn = true;
  } else if (m.cursorDrawn && pixels) {
    CopyRect(surface, colours, *pixels, m.scale, m.left, m.top, std::max(0, at.x),
             std::min(Screen::kWidth, at.x + at.width), std::max(0, at.y),
             std::min(Screen::kHeight, at.y + at.height));
    rects.push_back(bar);
    m.cursorDrawn = false;
  }
  SDL_UnlockSurface(surface);
  m.wholeNeeded = false;
  if (!rects.empty())
    SDL_UpdateWindowSurfaceRects(m.window, rects.data(), static_cast<int>(rects.size()));
}

void SdlHost::ShowCursor(bool visible, int row, int column) {
  if (impl_->cursorDrawn &&
      (row != impl_->cursorRow || column != impl_->cursorColumn || !visible)) {
    impl_->cursorVisible = false;
    Render();  // the old bar taken away
  }
  impl_->cursorVisible = visible;
  impl_->cursorRow = row;
  impl_->cursorColumn = column;
  Render();
}

void SdlHost::ToggleFullScreen() {
  Impl& m = *impl_;
  if (m.covering) {
    // Back to the window as it was.
    m.covering = false;
    SDL_SetWindowBordered(m.window, SDL_TRUE);
    SDL_SetWindowSize(m.window, m.before.w, m.before.h);
    SDL_SetWindowPosition(m.window, m.before.x, m.before.y);
  } else if ((SDL_GetWindowFlags(m.window) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(m.window, 0);
  } else if (m.HeldFullScreen()) {
    // Full screen set by the window manager: SDL is told of it, then leaves it.
    SDL_SetWindowFullscreen(m.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_SetWindowFullscreen(m.window, 0);
  } else if (m.WindowManagerRuns()) {
    SDL_SetWindowFullscreen(m.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // No window manager to ask: the window itself covers the display.
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m.window)), &display) != 0) {
      return;  // refused: the window stays as it is
    }
    SDL_GetWindowPosition(m.window, &m.before.x, &m.before.y);
    SDL_GetWindowSize(m.window, &m.before.w, &m.before.h);
    m.covering = true;
    SDL_SetWindowBordered(m.window, SDL_FALSE);
    SDL_SetWindowPosition(m.window, display.x, display.y);
    SDL_SetWindowSize(m.window, display.w, display.h);
  }
  NoteWindowState();
}

void SdlHost::NoteWindowState() {
  const Uint32 flags = SDL_GetWindowFlags(impl_->window);
  // The smallest window shows the whole picture once, even where no window
  // manager holds it to its minimum size.
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  if ((w < Screen::kWidth || h < Screen::kHeight) && (flags & SDL_WINDOW_MINIMIZED) == 0) {
    SDL_SetWindowSize(impl_->window, std::max(w, Screen::kWidth), std::max(h, Screen::kHeight));
  }
  impl_->fullScreen =
      impl_->covering || (flags & SDL_WINDOW_FULLSCREEN) != 0 || impl_->HeldFullScreen();
  impl_->visible = (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
  SDL_ShowCursor(impl_->fullScreen ? SDL_DISABLE : SDL_ENABLE);  // no mouse pointer in full screen
  impl_->wholeNeeded = true;
  Render();
}

void SdlHost::Handle(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          NoteWindowState();  // full screen set by the window manager is seen here too
          break;
        default:
          break;
      }
      break;
    case SDL_TEXTINPUT: {
      const std::string_view text = e.text.text;
      for (std::size_t i = 0; i < text.size();) {
        const std::size_t len =
            std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        keys_.emplace_back(text.substr(i, len));
        i += len;
      }
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode k = e.key.keysym.sym;
      if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)) {
        ToggleFullScreen();
        break;
      }
      if (k == SDLK_F9) {  // the night palette, the window's own: the program never sees it
        impl_->night = !impl_->night;
        impl_->wholeNeeded = true;
        Render();
        break;
      }
      if (k == SDLK_F10 && labels_) {  // the moons' names, the window's own too
        impl_->names = !impl_->names;
        if (namesChanged_) namesChanged_(impl_->names);
        Render();
        break;
      }
      if (k == SDLK_RETURN || k == SDLK_KP_ENTER)
        keys_.emplace_back("\r");
      else if (k == SDLK_BACKSPACE)
        keys_.emplace_back("\b");
      else if (k == SDLK_TAB)
        keys_.emplace_back("\t");
      else if (k == SDLK_ESCAPE)
        keys_.emplace_back("\x1b");
      else if (k >= SDLK_F1 && k <= SDLK_F12)
        keys_.push_back(FunctionKey(static_cast<int>(k - SDLK_F1) + 1));
      else if (const char code = CursorKeyCode(k))
        keys_.push_back(ExtendedKey(code));
      break;
    }
    case SDL_MOUSEBUTTONDOWN: {
      // A click on a moon's mark names it, as its digit key would.
      const Impl& m = *impl_;
      if (e.button.button != SDL_BUTTON_LEFT || !clickKey_ || m.scale < 1) break;
      const int x = (e.button.x - m.left) / m.scale, y = (e.button.y - m.top) / m.scale;
      if (x < 0 || y < 0 || x >= Screen::kWidth || y >= Screen::kHeight) break;
      const std::string key = clickKey_(x, y);
      if (!key.empty()) keys_.push_back(key);
      break;
    }
    default:
      break;
  }
}

void SdlHost::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(impl_->window, title.c_str());
  if (impl_->x11) X11SetTitle(*impl_->x11, title);  // SDL names it in Latin-1 alone
}

std::optional<std::string> SdlHost::PollKey() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(&e);
  return TakeOldestKey(keys_);
}

void SdlHost::WaitEvent(int timeoutMs) {
  if (!keys_.empty() || quit_) return;
  // While a cursor blinks, wake up in time to redraw it.
  const int blink = impl_->cursorVisible
                        ? kCursorBlinkMs - static_cast<int>(SDL_GetTicks() % kCursorBlinkMs)
                        : -1;
  const int wait = timeoutMs < 0 ? blink : (blink < 0 ? timeoutMs : std::min(timeoutMs, blink));
  SDL_Event e;
  const int got = wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, wait);
  if (got) Handle(&e);
  if (impl_->cursorVisible) Render();
}

void SdlHost::Pause(int milliseconds) {
  const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(milliseconds);
  for (;;) {
    const auto now = SDL_GetTicks();
    if (SDL_TICKS_PASSED(now, end) || quit_) return;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(end - now))) Handle(&e);
  }
}

void SdlHost::WaitFrame() {
  // While the window cannot be seen, the animation waits for it.
  while (!impl_->visible && !quit_) {
    SDL_Event e;
    if (SDL_WaitEvent(&e)) Handle(&e);
  }
  const Uint32 period = 1000u / static_cast<Uint32>(RefreshRate(impl_->window));
  const Uint32 due = impl_->frameTicks + period;
  if (!SDL_TICKS_PASSED(SDL_GetTicks(), due)) Pause(static_cast<int>(due - SDL_GetTicks()));
  impl_->frameTicks = SDL_GetTicks();
}

ClockReading SdlHost::LocalClock() { return ReadLocalClock(); }

}  // namespace ringeye
