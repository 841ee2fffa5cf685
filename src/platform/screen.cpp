// Pixel rules of the screen: rounding, lines, ellipses and arcs, the 4-way
// flood fill, saved rectangles and character cells.
#include "platform/screen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace ringeye {

const std::array<Rgb, 16> kPalette = {{{0, 0, 0},
                                       {0, 0, 170},
                                       {0, 170, 0},
                                       {0, 170, 170},
                                       {170, 0, 0},
                                       {170, 0, 170},
                                       {170, 85, 0},
                                       {170, 170, 170},
                                       {85, 85, 85},
                                       {85, 85, 255},
                                       {85, 255, 85},
                                       {85, 255, 255},
                                       {255, 85, 85},
                                       {255, 85, 255},
                                       {255, 255, 85},
                                       {255, 255, 255}}};

namespace {
// Far enough off the screen that nothing beyond it can show, small enough
// that the integer arithmetic below cannot overflow.
constexpr double kCoordinateLimit = 1 << 20;
// Radii up to this are walked point by point; larger ellipses are drawn from
// their part on the screen.
constexpr double kWalkedRadius = 1 << 16;
constexpr double kTwoPi = 6.283185307179586;

// The angle of an outline point (dx, dy) counted counter-clockwise on the
// screen, in [0, 2pi), measured on the parameter of an ellipse a by b.
double AngleOnEllipse(double dx, double dy, double a, double b) {
  double t = std::atan2(-dy * (a > 0 ? a : 1), dx * (b > 0 ? b : 1));
  if (t < 0) t += kTwoPi;
  return t;
}

// True when the angle t lies on the arc from start to end (counter-clockwise,
// both in [0, 2pi)), its ends included.
bool OnArc(double t, double start, double end) {
  constexpr double kSlack = 1e-6;
  auto near = [&](double u, double v) {
    const double d = std::fabs(u - v);
    return d < kSlack || kTwoPi - d < kSlack;
  };
  if (near(t, start) || near(t, end)) return true;
  return start <= end ? (t >= start && t <= end) : (t >= start || t <= end);
}

double NormalisedAngle(double t) {
  t = std::fmod(t, kTwoPi);
  return t < 0 ? t + kTwoPi : t;
}

// Liang-Barsky: the part of a segment inside the square |x|, |y| <= limit;
// false when none is.
bool ClipToSquare(double& x1, double& y1, double& x2, double& y2, double limit) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + limit, limit - x1, y1 + limit, limit - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}
}  // namespace

namespace {

// For each glyph row (bit 7 the leftmost pixel), its eight pixels as bytes in
// memory order, 0xFF where lit.
constexpr std::array<std::uint64_t, 256> MakeGlyphRowMasks() {
  std::array<std::uint64_t, 256> masks{};
  for (std::size_t bits = 0; bits < 256; ++bits) {
    for (int x = 0; x < 8; ++x) {
      if ((bits >> (7 - x)) & 1) {
        if constexpr (std::endian::native == std::endian::little) {
          masks[bits] |= std::uint64_t{0xFF} << (8 * x);
        } else {
          masks[bits] |= std::uint64_t{0xFF} << (8 * (7 - x));
        }
      }
    }
  }
  return masks;
}
constexpr std::array<std::uint64_t, 256> kGlyphRowMasks = MakeGlyphRowMasks();

}  // namespace

Screen::Screen() : pixels_(kWidth * kHeight, 0), visited_(kWidth * kHeight, 0) {}

int Screen::Round(double v) {
  if (std::isnan(v)) return 0;
  v = std::clamp(v, -kCoordinateLimit, kCoordinateLimit);
  return static_cast<int>(std::nearbyint(v));
}

void Screen::SetGraphicsMode() {
  mode_ = Mode::kGraphics;
  ClearScreen();
}

void Screen::SetTextMode() {
  mode_ = Mode::kText;
  ClearScreen();
}

void Screen::ClearScreen() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  row_ = 1;
  column_ = 1;
  Touch();
}

void Screen::LineInt(long x1, long y1, long x2, long y2, int colour) {
  const long dx = std::labs(x2 - x1), dy = -std::labs(y2 - y1);
  const long sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long err = dx + dy;
  for (;;) {
    Plot(static_cast<int>(x1), static_cast<int>(y1), colour);
    if (x1 == x2 && y1 == y2) break;
    const long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void Screen::DrawLine(double x1, double y1, double x2, double y2, int colour) {
  Touch();
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // Far ends are brought in along the line itself, so its slope is kept.
  if (!ClipToSquare(x1, y1, x2, y2, kCoordinateLimit)) return;
  LineInt(Round(x1), Round(y1), Round(x2), Round(y2), colour);
}

void Screen::DrawBox(double x1, double y1, double x2, double y2, int colour) {
  const long a = Round(x1), b = Round(y1), c = Round(x2), d = Round(y2);
  LineInt(a, b, c, b, colour);
  LineInt(a, d, c, d, colour);
  LineInt(a, b, a, d, colour);
  LineInt(c, b, c, d, colour);
  Touch();
}

void Screen::DrawCircle(double cx, double cy, double r, int colour, const CircleOptions& o) {
  Touch();
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
  double rx = std::fabs(r), ry = std::fabs(r);
  if (o.hasAspect) {
    const double aspect = std::fabs(o.aspect);
    if (aspect <= 1) {
      ry = rx * aspect;
    } else {
      rx = ry / aspect;
    }
  }
  if (std::fabs(cx) > kCoordinateLimit || std::fabs(cy) > kCoordinateLimit || rx > kWalkedRadius ||
      ry > kWalkedRadius) {
    LargeEllipse(cx, cy, rx, ry, colour, o);
    return;
  }
  const long xm = Round(cx), ym = Round(cy);
  const long a = Round(rx), b = Round(ry);
  const double start = NormalisedAngle(o.start), end = NormalisedAngle(o.end);
  auto inArc = [&](long dx, long dy) {
    return !o.arc || OnArc(AngleOnEllipse(static_cast<double>(dx), static_cast<double>(dy),
                                          static_cast<double>(a), static_cast<double>(b)),
                           start, end);
  };
  auto put = [&](long dx, long dy) {
    if (inArc(dx, dy)) Plot(static_cast<int>(xm + dx), static_cast<int>(ym + dy), colour);
  };

  // Integer ellipse outline, one quadrant at a time, in 8-connected steps.
  long x = -a, y = 0;
  long long e2 = static_cast<long long>(b) * b;
  long long err = static_cast<long long>(x) * (2 * e2 + x) + e2;
  do {
    put(-x, y);
    put(x, y);
    put(x, -y);
    put(-x, -y);
    e2 = 2 * err;
    if (e2 >= (x * 2 + 1) * static_cast<long long>(b) * b)
      err += (++x * 2 + 1) * static_cast<long long>(b) * b;
    if (e2 <= (y * 2 + 1) * static_cast<long long>(a) * a)
      err += (++y * 2 + 1) * static_cast<long long>(a) * a;
  } while (x <= 0);
  while (y++ < b) {
    put(0, y);
    put(0, -y);
  }
  if (o.arc) {
    // Both end points of an arc are drawn.
    for (double t : {o.start, o.end}) {
      Plot(static_cast<int>(xm + Round(static_cast<double>(a) * std::cos(t))),
           static_cast<int>(ym - Round(static_cast<double>(b) * std::sin(t))), colour);
    }
  }
}

void Screen::LargeEllipse(double cx, double cy, double rx, double ry, int colour,
                          const CircleOptions& o) {
  const double xm = std::nearbyint(cx), ym = std::nearbyint(cy);
  const double a = std::nearbyint(rx), b = std::nearbyint(ry);
  const double start = NormalisedAngle(o.start), end = NormalisedAngle(o.end);
  auto put = [&](double x, double y) {
    if (!(x >= 0 && x < kWidth && y >= 0 && y < kHeight)) return;  // NaN too
    if (o.arc && !OnArc(AngleOnEllipse(x - xm, y - ym, a, b), start, end)) return;
    Plot(static_cast<int>(x), static_cast<int>(y), colour);
  };
  // How far the outline falls short of a radius r at the offset u of r from
  // the centre across: r - r sqrt(1 - (u/r)^2), worked without cancelling.
  auto sagitta = [](double r, double u) {
    const double f = u / r;
    return r * f * f / (1 + std::sqrt(1 - f * f));
  };
  for (int x = 0; x < kWidth; ++x) {
    const double dx = x - xm;
    if (std::fabs(dx) > a) continue;
    const double dy = b - sagitta(a, dx) * (b / a);
    put(x, ym + std::nearbyint(dy));
    put(x, ym - std::nearbyint(dy));
  }
  for (int y = 0; y < kHeight; ++y) {
    const double dy = y - ym;
    if (std::fabs(dy) > b) continue;
    const double dx = a - sagitta(b, dy) * (a / b);
    put(xm + std::nearbyint(dx), y);
    put(xm - std::nearbyint(dx), y);
  }
}

namespace {

// One row of the flood fill: a pixel is closed when it has the border's
// colour or this fill has already reached it. The scans look at eight pixels
// at once where they can: a byte of 0x80 in the masks below marks each
// closed pixel of a word (the lowest byte the leftmost pixel).
class FillRow {
 public:
  FillRow(const std::uint8_t* pixel, const std::uint8_t* seen, std::uint8_t border,
          std::uint8_t stamp)
      : pixel_(pixel),
        seen_(seen),
        border_(border),
        stamp_(stamp),
        borderWord_(kOnes * border),
        stampWord_(kOnes * stamp) {}

  bool Closed(int x) const {
    const auto i = static_cast<std::size_t>(x);
    return pixel_[i] == border_ || seen_[i] == stamp_;
  }
  // The first closed column of [from, to], or to + 1.
  int NextClosed(int from, int to) const {
    int x = from;
    if constexpr (kLittleEndian) {
      for (; x + 8 <= to + 1; x += 8) {
        if (const std::uint64_t m = ClosedMask(x)) return x + std::countr_zero(m) / 8;
      }
    }
    while (x <= to && !Closed(x)) ++x;
    return x;
  }
  // The first open column of [from, to], or to + 1.
  int NextOpen(int from, int to) const {
    int x = from;
    if constexpr (kLittleEndian) {
      for (; x + 8 <= to + 1; x += 8) {
        const std::uint64_t open = ~ClosedMask(x) & kHighs;
        if (open) return x + std::countr_zero(open) / 8;
      }
    }
    while (x <= to && Closed(x)) ++x;
    return x;
  }
  // The last closed column of [downTo, from], or downTo - 1.
  int PreviousClosed(int from, int downTo) const {
    int x = from;
    if constexpr (kLittleEndian) {
      for (; x - 7 >= downTo; x -= 8) {
        if (const std::uint64_t m = ClosedMask(x - 7))
          return x - 7 + (63 - std::countl_zero(m)) / 8;
      }
    }
    while (x >= downTo && !Closed(x)) --x;
    return x;
  }

 private:
  static constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  static constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
  static constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  static constexpr bool kLittleEndian = std::endian::native == std::endian::little;
  // 0x80 in each byte of `word` equal to the same byte of `value`.
  static std::uint64_t Equal(std::uint64_t word, std::uint64_t value) {
    const std::uint64_t t = word ^ value;
    return ~(((t & kLows) + kLows) | t | kLows);
  }
  static std::uint64_t Load(const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
  }
  // The closed pixels of columns x..x+7.
  std::uint64_t ClosedMask(int x) const {
    const auto i = static_cast<std::size_t>(x);
    return Equal(Load(pixel_ + i), borderWord_) | Equal(Load(seen_ + i), stampWord_);
  }
  const std::uint8_t* pixel_;
  const std::uint8_t* seen_;
  std::uint8_t border_, stamp_;
  std::uint64_t borderWord_, stampWord_;
};

}  // namespace

void Screen::FloodFill(double sx, double sy, int fill, int border) {
  const int x0 = Round(sx), y0 = Round(sy);
  if (x0 < 0 || x0 >= kWidth || y0 < 0 || y0 >= kHeight) return;
  const auto fillC = static_cast<std::uint8_t>(fill & 15);
  const auto borderC = static_cast<std::uint8_t>(border & 15);
  if (pixels_[Index(x0, y0)] == borderC) return;

  // Each fill marks what it visits with a stamp of its own, so that the
  // marks of earlier fills need no clearing (only when the stamps wrap).
  if (++fillStamp_ == 0) {
    std::fill(visited_.begin(), visited_.end(), 0);
    fillStamp_ = 1;
  }
  const std::uint8_t stamp = fillStamp_;
  std::uint8_t* const seen = visited_.data();
  std::uint8_t* const pixel = pixels_.data();
  auto rowAt = [&](int y) {
    const std::size_t start = Index(0, y);
    return FillRow(pixel + start, seen + start, borderC, stamp);
  };
  std::vector<std::pair<int, int>>& stack = fillStack_;  // kept from fill to fill
  stack.clear();
  stack.emplace_back(x0, y0);
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    const FillRow here = rowAt(y);
    if (here.Closed(x)) continue;
    // The open run through x, filled and marked whole.
    const int left = here.PreviousClosed(x - 1, 0) + 1;
    const int right = here.NextClosed(x + 1, kWidth - 1) - 1;
    const std::size_t row = Index(0, y);
    std::fill(seen + row + left, seen + row + right + 1, stamp);
    std::fill(pixel + row + left, pixel + row + right + 1, fillC);
    // Each open run above and below it, by its first pixel.
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= kHeight) continue;
      const FillRow next = rowAt(ny);
      for (int i = next.NextOpen(left, right); i <= right;
           i = next.NextOpen(next.NextClosed(i + 1, right), right)) {
        stack.emplace_back(i, ny);
      }
    }
  }
  Touch();
}

bool Screen::SaveRect(double x1, double y1, double x2, double y2,
                      std::span<std::uint16_t> buffer) const {
  int a = Round(x1), b = Round(y1), c = Round(x2), d = Round(y2);
  if (a > c) std::swap(a, c);
  if (b > d) std::swap(b, d);
  const long width = static_cast<long>(c) - a + 1, height = static_cast<long>(d) - b + 1;
  if (buffer.size() < 2 || width > 0xFFFF || height > 0xFFFF ||
      static_cast<long>(buffer.size()) - 2 < width * height) {
    return false;
  }
  buffer[0] = static_cast<std::uint16_t>(width);
  buffer[1] = static_cast<std::uint16_t>(height);
  std::size_t i = 2;
  for (int y = b; y <= d; ++y) {
    for (int x = a; x <= c; ++x) {
      const bool on = x >= 0 && x < kWidth && y >= 0 && y < kHeight;
      buffer[i++] = on ? pixels_[Index(x, y)] : kOffScreen;
    }
  }
  return true;
}

void Screen::RestoreRect(double x, double y, std::span<const std::uint16_t> buffer) {
  if (buffer.size() < 2) return;
  const int width = buffer[0], height = buffer[1];
  if (buffer.size() - 2 < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return;
  const int a = Round(x), b = Round(y);
  std::size_t i = 2;
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col, ++i) {
      if (buffer[i] != kOffScreen) Plot(a + col, b + row, buffer[i]);
    }
  }
  Touch();
}

void Screen::SetTextPosition(int row, int column) {
  row_ = std::clamp(row, 1, Rows());
  column_ = std::clamp(column, 1, kColumns);
}

void Screen::PaintCell(int row, int column, std::uint8_t code) {
  if (row < 1 || row > Rows() || column < 1 || column > kColumns) return;
  static_assert(kCellWidth == 8, "a glyph row is one byte, a cell row eight pixels");
  const Glyph& g = kFont[code];
  const int x0 = (column - 1) * kCellWidth, y0 = (row - 1) * kCellHeight;
  // Each glyph row written whole: its eight pixels, the lit ones in the
  // text colour, from a table of the 256 rows' masks.
  const std::uint64_t colour = 0x0101010101010101ull * static_cast<std::uint8_t>(colour_);
  for (int y = 0; y < kCellHeight; ++y) {
    const std::uint64_t row8 = kGlyphRowMasks[g[static_cast<std::size_t>(y)]] & colour;
    std::memcpy(&pixels_[Index(x0, y0 + y)], &row8, sizeof row8);
  }
  Touch();
}

void Screen::Scroll() {
  const int textHeight = Rows() * kCellHeight;
  std::copy(pixels_.begin() + kCellHeight * kWidth, pixels_.begin() + textHeight * kWidth,
            pixels_.begin());
  std::fill(pixels_.begin() + (textHeight - kCellHeight) * kWidth,
            pixels_.begin() + textHeight * kWidth, 0);
  Touch();
}

void Screen::NewLine() {
  column_ = 1;
  if (row_ >= Rows()) {
    Scroll();
  } else {
    ++row_;
  }
}

void Screen::PrintText(std::string_view utf8, bool newline) {
  for (char ch : Utf8ToCp437(utf8)) {
    if (column_ > kColumns) NewLine();  // a full row wraps before the next character
    PaintCell(row_, column_, static_cast<std::uint8_t>(ch));
    ++column_;
  }
  if (newline) NewLine();
}

void Screen::PrintTab(int column) {
  if (column_ > column - 1) NewLine();
  column_ = std::clamp(column, 1, kColumns);
}

std::string Screen::TrimmedRowText(int row) const {
  std::string text = RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int Screen::DecodeCell(int row, int column) const {
  Glyph cell{};
  const int x0 = (column - 1) * kCellWidth, y0 = (row - 1) * kCellHeight;
  for (int y = 0; y < kCellHeight; ++y) {
    std::uint8_t bits = 0;
    for (int x = 0; x < kCellWidth; ++x) {
      if (pixels_[Index(x0 + x, y0 + y)] != 0) bits = static_cast<std::uint8_t>(bits | (0x80 >> x));
    }
    cell[static_cast<std::size_t>(y)] = bits;
  }
  return DecodeGlyph(cell);
}

std::string Screen::RowText(int row) const {
  std::string cp437;
  for (int column = 1; column <= kColumns; ++column) {
    const int code = DecodeCell(row, column);
    cp437 += code < 0 ? ' ' : static_cast<char>(code);
  }
  return Cp437ToUtf8(cp437);
}

bool TakeRowChange(const std::vector<std::uint8_t>& now, std::vector<std::uint8_t>& shown, int y,
                   int& x0, int& x1) {
  const auto begin = static_cast<std::size_t>(y * Screen::kWidth);
  x0 = Screen::kWidth;
  x1 = 0;
  for (int x = 0; x < Screen::kWidth; ++x) {
    const std::size_t i = begin + static_cast<std::size_t>(x);
    if (now[i] != shown[i]) {
      x0 = std::min(x0, x);
      x1 = x + 1;
      shown[i] = now[i];
    }
  }
  return x1 > 0;
}

bool TakeRowChange(const Screen& screen, std::vector<std::uint8_t>& shown, int y, int& x0,
                   int& x1) {
  return TakeRowChange(screen.Pixels(), shown, y, x0, x1);
}

}  // namespace ringeye
