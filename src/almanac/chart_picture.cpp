// Drawing the moon chart's shapes into pixels and into SVG.
#include "almanac/chart_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/font.h"
#include "platform/palette.h"

namespace ringeye {

namespace {

// A drawing surface over an IndexedImage held by reference, so the image must outlive the canvas.
// Every pixel goes through Set, which drops any pixel off the image, so shapes may run past the
// edges.
class Canvas {
 public:
  explicit Canvas(IndexedImage& image) : image_(image) {}

  // The index is row-major, y * width + x, and is worked out in size_t so that a large image does
  // not overflow int.
  void Set(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    image_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) +
                  static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(colour);
  }

  // Corners are rounded to the nearest pixel, and the right and bottom edges are exclusive. A box
  // at x 10.4 with width 3.2 has x0 = 10 and x1 = lround(13.6) = 14, so it covers columns 10 to
  // 13.
  void Fill(const Box& b) {
    const int x0 = static_cast<int>(std::lround(b.x)), y0 = static_cast<int>(std::lround(b.y));
    const int x1 = static_cast<int>(std::lround(b.x + b.width));
    const int y1 = static_cast<int>(std::lround(b.y + b.height));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) Set(x, y, b.colour);
    }
  }

  // A line kLineWidth wide: a square brush stepped along it every half
  // pixel; a dashed line is lit for kDashOn pixels of every kDashOn + kDashOff.
  void Stroke(const Polyline& line) {
    // The pattern's position carries on across the joints between segments instead of restarting
    // at each point.
    double along = 0;  // pixels from the line's start
    for (std::size_t i = 1; i < line.points.size(); ++i) {
      const Point p = line.points[i - 1], q = line.points[i];
      const double length = std::hypot(q.x - p.x, q.y - p.y);
      // There are two steps per pixel, and at least one. A segment 3.2 pixels long gets ceil(6.4)
      // = 7 steps and 8 brush positions, both ends included, so a joint between segments is
      // brushed twice.
      const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
      for (int s = 0; s <= steps; ++s) {
        const double f = static_cast<double>(s) / steps;
        const double at = along + f * length;
        // The line's own pattern is tested first, and a point that passes it still meets the dash
        // and dot tests. For on 6, off 4, a point 7.5 pixels along gives fmod 7.5 >= 6 and is
        // skipped.
        if (line.patternOn > 0 &&
            std::fmod(at, line.patternOn + line.patternOff) >= line.patternOn) {
          continue;
        }
        if (line.dashed && std::fmod(at, kDashOn + kDashOff) >= kDashOn) continue;
        // Dotted counts only on a line that is not dashed. With kDotOn 2 and kDotOff 3, a point
        // 2.5 pixels along is dark and one at 5.5 (fmod 0.5) is lit.
        if (!line.dashed && line.dotted && std::fmod(at, kDotOn + kDotOff) >= kDotOn) {
          continue;
        }
        Brush(p.x + f * (q.x - p.x), p.y + f * (q.y - p.y), line.colour, line.width);
      }
      along += length;
    }
  }

  // The text is converted to the font's single-byte code page first, so size() counts glyphs, not
  // UTF-8 bytes. A centred label of five glyphs starts two and a half glyph widths left of x.
  void Write(const Label& label) {
    const std::string text = Utf8ToCp437(label.text);
    double left = label.x;
    if (label.centred) left -= static_cast<double>(text.size()) * kGlyphWidth / 2;
    const int x0 = static_cast<int>(std::lround(left)), y0 = static_cast<int>(std::lround(label.y));
    for (std::size_t i = 0; i < text.size(); ++i) {
      const Glyph& g = kFont[static_cast<unsigned char>(text[i])];
      for (int row = 0; row < kGlyphHeight; ++row) {
        for (int col = 0; col < kGlyphWidth; ++col) {
          // Each glyph row is one byte, and its top bit is the leftmost column.
          if (g[static_cast<std::size_t>(row)] & (0x80 >> col)) {
            Set(x0 + static_cast<int>(i) * kGlyphWidth + col, y0 + row, label.colour);
          }
        }
      }
    }
  }

 private:
  // The brush is a square of width by width pixels, truncated to whole pixels, whose top-left
  // corner is the centre less half the width, rounded. A width of 2 at (5.3, 7.8) covers x 4 to 5
  // and y 7 to 8.
  void Brush(double cx, double cy, int colour, double width) {
    const double r = width / 2;
    const int x0 = static_cast<int>(std::lround(cx - r)),
              y0 = static_cast<int>(std::lround(cy - r));
    for (int y = y0; y < y0 + static_cast<int>(width); ++y) {
      for (int x = x0; x < x0 + static_cast<int>(width); ++x) Set(x, y, colour);
    }
  }

  IndexedImage& image_;
};

// Turns a palette index, which must be 0 to 15, into "#rrggbb". The seven characters and the
// terminator exactly fill the 8-byte buffer.
std::string Colour(int index, bool print) {
  const Rgb c = (print ? kPrintPalette : kPalette)[static_cast<std::size_t>(index)];
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// Writes one decimal place and drops a trailing ".0": 12.0 gives "12" and 3.46 gives "3.5". A
// small negative such as -0.04 prints "-0.0", which becomes "-0" and then "0".
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  std::string s = text;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s == "-0" ? "0" : s;
}

// Text as SVG character data: the four characters markup gives a meaning to
// are written as entities.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

}  // namespace

// Every pixel starts as kBlack, the background. Boxes, lines and labels are then drawn in that
// order, each over what came before. The palette is set only for print and otherwise left as the
// image has it.
IndexedImage ChartPixels(const Chart& chart) {
  IndexedImage image;
  image.width = chart.width;
  image.height = chart.height;
  image.pixels.assign(
      static_cast<std::size_t>(chart.width) * static_cast<std::size_t>(chart.height),
      static_cast<std::uint8_t>(colour::kBlack));
  Canvas canvas(image);
  for (const Box& b : chart.boxes) canvas.Fill(b);
  for (const Polyline& l : chart.lines) canvas.Stroke(l);
  for (const Label& t : chart.labels) canvas.Write(t);
  if (chart.print) image.palette.assign(kPrintPalette.begin(), kPrintPalette.end());
  return image;
}

// SVG paints later elements over earlier ones, so the same order as ChartPixels gives the same
// stacking. The full-page rect stands in for the pixels' kBlack background.
std::string ChartSvg(const Chart& chart) {
  const std::string w = std::to_string(chart.width), h = std::to_string(chart.height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  out += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" +
         Colour(colour::kBlack, chart.print) + "\"/>\n";
  for (const Box& b : chart.boxes) {
    out += "<rect x=\"" + Number(b.x) + "\" y=\"" + Number(b.y) + "\" width=\"" + Number(b.width) +
           "\" height=\"" + Number(b.height) + "\" fill=\"" + Colour(b.colour, chart.print) +
           "\"/>\n";
  }
  for (const Polyline& l : chart.lines) {
    out += "<polyline fill=\"none\" stroke=\"" + Colour(l.colour, chart.print) +
           "\" stroke-width=\"" + Number(l.width) + "\"";
    // At most one stroke-dasharray is written: the line's own pattern first, else the dash, else
    // the dot.
    if (l.patternOn > 0) {
      out += " stroke-dasharray=\"" + Number(l.patternOn) + " " + Number(l.patternOff) + "\"";
    }
    if (l.patternOn <= 0 && l.dashed)
      out += " stroke-dasharray=\"" + Number(kDashOn) + " " + Number(kDashOff) + "\"";
    if (l.patternOn <= 0 && !l.dashed && l.dotted) {
      out += " stroke-dasharray=\"" + Number(kDotOn) + " " + Number(kDotOff) + "\"";
    }
    out += " points=\"";
    for (std::size_t i = 0; i < l.points.size(); ++i) {
      // The points are written as "x,y" pairs separated by single spaces.
      out += (i ? " " : "") + Number(l.points[i].x) + "," + Number(l.points[i].y);
    }
    out += "\"/>\n";
  }
  // Text in cells of 8 x 16 pixels: the baseline 12 pixels down the cell.
  for (const Label& t : chart.labels) {
    out += "<text x=\"" + Number(t.x) + "\" y=\"" + Number(t.y + 12) + "\" fill=\"" +
           Colour(t.colour, chart.print) +
           "\" font-family=\"Terminus, monospace\" font-size=\"14\"";
    // The middle anchor matches Write's centring of the text on x.
    if (t.centred) out += " text-anchor=\"middle\"";
    // The text is escaped for markup. It is not converted to the code page, since here a font
    // family draws it.
    out += ">" + Escaped(t.text) + "</text>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace ringeye
