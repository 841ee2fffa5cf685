// The window: SDL2 video, keyboard and timing.
#include "platform/sdl_host.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace ringeye {

// The SDL handles plus the state that Present, Render and the wait calls share. argb holds one
// opaque 0xAARRGGBB word per screen pixel, in the screen's row order, and Present uploads it whole
// into the streaming texture.
struct SdlHost::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<Uint32> argb = std::vector<Uint32>(Screen::kWidth * Screen::kHeight, 0);
  // The tick count at which WaitFrame last finished; the next frame is due one display period
  // later.
  Uint32 frameTicks = 0;
  // While this is set, Render draws a blinking bar under the 1-based text cell cursorRow,
  // cursorColumn.
  bool cursorVisible = false;
  int cursorRow = 1;
  int cursorColumn = 1;
};

namespace {

// Puts SDL's last error message after the description, for the exception text.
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

// Falls back to 60 Hz when the window's display or its mode cannot be read, or when the mode
// reports a rate of 0.
int RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

}  // namespace

SdlHost::SdlHost(const std::string& title) : impl_(std::make_unique<Impl>()) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(Fail("cannot open a window"));
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // These drivers let SDL_Init succeed with no real display, so SDL is shut down again before
  // throwing.
  if (driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    throw std::runtime_error("no display is available (set DISPLAY, or use ringeye-headless)");
  }
  // Finds the largest whole scale that fits display 0's usable area with 40 pixels of height to
  // spare. For example, with 1920 x 1040 usable, 2 passes (1280 x 960, and 960 <= 1000) but 3
  // fails (1440 > 1000), so the window is 1280 x 960.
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
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
  if (!impl_->renderer) throw std::runtime_error(Fail("cannot draw in the window"));
  // The renderer keeps 640 x 480 coordinates, and integer scaling keeps pixels square. The hint is
  // set before the texture is created, so that texture scales by nearest pixel.
  SDL_RenderSetLogicalSize(impl_->renderer, Screen::kWidth, Screen::kHeight);
  SDL_RenderSetIntegerScale(impl_->renderer, SDL_TRUE);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  impl_->texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, Screen::kWidth, Screen::kHeight);
  if (!impl_->texture) throw std::runtime_error(Fail("cannot draw in the window"));
  // Text input must be on for typed characters to arrive as SDL_TEXTINPUT, which Handle queues.
  // Render then shows a black window before the first Present.
  SDL_StartTextInput();
  Render();
}

SdlHost::~SdlHost() {
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

void SdlHost::Present(const Screen& screen) {
  const auto& pixels = screen.Pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Only the low 4 bits index the 16-colour palette, so the index can never fall outside it.
    const Rgb c = kPalette[pixels[i] & 15];
    impl_->argb[i] = 0xFF000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
  }
  SDL_UpdateTexture(impl_->texture, nullptr, impl_->argb.data(), Screen::kWidth * 4);
  Render();
}

void SdlHost::Render() {
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl_->renderer);
  SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
  // The cursor blinks 265 ms on and 265 ms off. The bar is 2 pixels high and sits 3 pixels above
  // the bottom of the cell's row.
  if (impl_->cursorVisible && (SDL_GetTicks() / 265) % 2 == 0) {
    SDL_Rect bar{(impl_->cursorColumn - 1) * Screen::kCellWidth,
                 impl_->cursorRow * Screen::kCellHeight - 3, Screen::kCellWidth, 2};
    SDL_SetRenderDrawColor(impl_->renderer, 170, 170, 170, 255);
    SDL_RenderFillRect(impl_->renderer, &bar);
  }
  SDL_RenderPresent(impl_->renderer);
}

void SdlHost::ShowCursor(bool visible, int row, int column) {
  impl_->cursorVisible = visible;
  impl_->cursorRow = row;
  impl_->cursorColumn = column;
  Render();
}

// Takes a void pointer so callers need no SDL types; raw must point to an SDL_Event.
void SdlHost::Handle(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Render();
      break;
    case SDL_TEXTINPUT: {
      const std::string_view text = e.text.text;
      // Queues one entry per UTF-8 character. The length is clamped to the bytes left, so a
      // cut-off sequence cannot read past the end.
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
      // Alt+Enter toggles desktop fullscreen and queues no key.
      if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)) {
        const bool full = SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
      }
      // Printable characters come only through SDL_TEXTINPUT, so here only control keys, F1 to F12
      // (numbered 1 to 12) and the cursor keys are queued.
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
    default:
      break;
  }
}

// Drains every pending event first, so keys_ holds them in arrival order, then hands back the
// oldest key.
std::optional<std::string> SdlHost::PollKey() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(&e);
  if (keys_.empty()) return std::nullopt;
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void SdlHost::WaitEvent(int timeoutMs) {
  if (!keys_.empty() || quit_) return;
  // While a cursor blinks, wake up in time to redraw it.
  const int blink = impl_->cursorVisible ? 265 - static_cast<int>(SDL_GetTicks() % 265) : -1;
  const int wait = timeoutMs < 0 ? blink : (blink < 0 ? timeoutMs : std::min(timeoutMs, blink));
  SDL_Event e;
  const int got = wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, wait);
  // At most one event is handled per call, then the cursor is redrawn in its current blink phase.
  if (got) Handle(&e);
  if (impl_->cursorVisible) Render();
}

void SdlHost::Pause(int milliseconds) {
  const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(milliseconds);
  for (;;) {
    const auto now = SDL_GetTicks();
    // SDL_TICKS_PASSED compares across the 32-bit tick wraparound. Keys that arrive during the
    // pause stay queued, and a quit ends the pause early.
    if (SDL_TICKS_PASSED(now, end) || quit_) return;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(end - now))) Handle(&e);
  }
}

void SdlHost::WaitFrame() {
  // The period is in whole milliseconds, so 60 Hz gives 16 ms.
  const Uint32 period = 1000u / static_cast<Uint32>(RefreshRate(impl_->window));
  const Uint32 due = impl_->frameTicks + period;
  if (!SDL_TICKS_PASSED(SDL_GetTicks(), due)) Pause(static_cast<int>(due - SDL_GetTicks()));
  impl_->frameTicks = SDL_GetTicks();
}

ClockReading SdlHost::LocalClock() { return ReadLocalClock(); }

}  // namespace ringeye
