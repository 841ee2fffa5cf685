// The web page host: the canvas, the page's keys and clock, and waits that
// yield to the browser.
#include "hosts/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <deque>
#include <string>

#include "platform/cursor.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/screen.h"

namespace {

// Keys the page typed, oldest first, and the close button's request. Kept
// here because the page reaches them through plain C functions.
std::deque<std::string> gKeys;
bool gQuit = false;

}  // namespace

extern "C" {

// Called by the page for each key, in the codes of the keyboard convention.
EMSCRIPTEN_KEEPALIVE void ringeye_web_key(const char* key, int length) {
  gKeys.emplace_back(key, static_cast<std::size_t>(length));
}

// Called by the page's close button.
EMSCRIPTEN_KEEPALIVE void ringeye_web_quit() { gQuit = true; }
}

// clang-format off
EM_JS(void, ringeye_js_present, (const unsigned char* rgba, int firstRow, int endRow), {
  Module.ringeyePresent(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4), firstRow, endRow);
});
EM_ASYNC_JS(void, ringeye_js_wait, (int timeoutMs, int wakeOnKey), {
  await Module.ringeyeWait(timeoutMs, wakeOnKey !== 0);
});
EM_ASYNC_JS(void, ringeye_js_frame, (), {
  await new Promise(resolve => requestAnimationFrame(() => resolve()));
});
EM_JS(void, ringeye_js_clock, (int* fields), {
  const now = new Date();
  const values = [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(),
                  now.getMinutes(), now.getSeconds(), now.getMilliseconds(),
                  -now.getTimezoneOffset()];
  for (let i = 0; i < 8; i++) HEAP32[(fields >> 2) + i] = values[i];
});
EM_JS(void, ringeye_js_cursor, (int visible, int x, int y, int width, int height, int blinkMs,
                                int r, int g, int b), {
  Module.ringeyeCursor(visible !== 0, {x, y, width, height, blinkMs, colour: `rgb(${r},${g},${b})`});
});
// clang-format on

namespace ringeye {

WebHost::WebHost()
    : rgba_(static_cast<std::size_t>(Screen::kWidth * Screen::kHeight * 4), 255),
      shown_(static_cast<std::size_t>(Screen::kWidth * Screen::kHeight), 0) {
  // The canvas starts black, as the screen does.
  for (std::size_t i = 0; i < shown_.size(); ++i)
    rgba_[4 * i] = rgba_[4 * i + 1] = rgba_[4 * i + 2] = 0;
}

WebHost::~WebHost() = default;

void WebHost::Present(const Screen& screen) {
  // Only the rows from the first to the last that changed go to the canvas.
  const auto& pixels = screen.Pixels();
  int first = Screen::kHeight, end = 0;
  for (int y = 0; y < Screen::kHeight; ++y) {
    int x0 = 0, x1 = 0;
    if (!TakeRowChange(screen, shown_, y, x0, x1)) continue;
    for (auto i = static_cast<std::size_t>(y * Screen::kWidth + x0);
         i < static_cast<std::size_t>(y * Screen::kWidth + x1); ++i) {
      const Rgb c = kPalette[pixels[i] & 15];
      rgba_[4 * i] = c.r;
      rgba_[4 * i + 1] = c.g;
      rgba_[4 * i + 2] = c.b;
    }
    first = std::min(first, y);
    end = y + 1;
  }
  if (end > first) ringeye_js_present(rgba_.data(), first, end);
}

std::optional<std::string> WebHost::PollKey() { return TakeOldestKey(gKeys); }

void WebHost::WaitEvent(int timeoutMs) {
  if (!gKeys.empty() || gQuit) return;
  ringeye_js_wait(timeoutMs, 1);
}

void WebHost::Pause(int milliseconds) {
  if (gQuit) return;
  ringeye_js_wait(milliseconds, 0);  // keys typed meanwhile stay queued
}

void WebHost::WaitFrame() { ringeye_js_frame(); }

ClockReading WebHost::LocalClock() {
  int f[8] = {};
  ringeye_js_clock(f);
  return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

void WebHost::ShowCursor(bool visible, int row, int column) {
  const CursorBar bar = CursorBarAt(row, column);
  const Rgb c = kPalette[kCursorColour];
  ringeye_js_cursor(visible ? 1 : 0, bar.x, bar.y, bar.width, bar.height, kCursorBlinkMs, c.r, c.g,
                    c.b);
}

bool WebHost::QuitRequested() { return gQuit; }

}  // namespace ringeye
