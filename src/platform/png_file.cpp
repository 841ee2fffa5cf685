// Indexed PNG files through libpng.
#include "platform/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/safe_file.h"

namespace ringeye {

namespace {

// The deleter for the unique_ptr, so an opened picture is closed on every way out of ReadPng,
// throws included.
struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

// libpng's write callback: appends each chunk to the std::string that png_set_write_fn registered
// as its I/O pointer.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

// The output is only a string in memory, so there is nothing to flush.
void NoFlush(png_structp) {}

// The top-left width x height of palette pixels stride wide, as PNG bytes;
// black made transparent when asked. Empty when libpng fails.
std::string Encode(const std::uint8_t* pixels, int stride, int width, int height, bool clearBlack,
                   const Rgb* colours) {
  std::string bytes;
  std::vector<png_byte> row(static_cast<std::size_t>(width));  // made before libpng may jump
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // When libpng fails later on, it jumps back here with setjmp returning nonzero; the structs are
  // freed and the empty result signals the failure.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return "";
  }
  png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
  // A bit depth of 4 with a palette colour type holds exactly the 16 indices.
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (std::size_t i = 0; i < 16; ++i) palette[i] = {colours[i].r, colours[i].g, colours[i].b};
  png_set_PLTE(png, info, palette, 16);
  png_byte opaque[16];
  for (auto& a : opaque) a = 255;
  opaque[0] = 0;  // black, index 0
  // With a count of 1, only index 0 gets an alpha entry (0), so only black turns transparent.
  if (clearBlack) png_set_tRNS(png, info, opaque, 1, nullptr);
  png_write_info(png, info);
  // Rows are given as one byte per pixel; packing makes libpng store two 4-bit indices per byte.
  png_set_packing(png);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Stride is the source row length, so a square narrower than the screen takes the left part
      // of each screen row.
      row[static_cast<std::size_t>(x)] =
          pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) +
                 static_cast<std::size_t>(x)];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

void WriteIndexed(const std::uint8_t* pixels, int stride, int width, int height, bool clearBlack,
                  const std::string& path, const Rgb* colours = kPalette.data()) {
  const std::string bytes = Encode(pixels, stride, width, height, clearBlack, colours);
  // Any successful encoding holds at least the PNG signature and header, so an empty result only
  // means that libpng failed.
  if (bytes.empty()) throw std::runtime_error(path + ": cannot write the picture");
  try {
    WriteWholeFile(path, bytes);
  } catch (const FileProblem& e) {
    throw std::runtime_error(path + ": cannot write the picture: " + e.what());
  }
}

}  // namespace

void WritePng(const Screen& screen, const std::string& path) {
  // The whole screen is written, with the stride equal to the width.
  WriteIndexed(screen.Pixels().data(), Screen::kWidth, Screen::kWidth, Screen::kHeight, false,
               path);
}

void WritePng(const IndexedImage& image, const std::string& path) {
  // The pixel count must match exactly: a 3 by 2 picture needs 6 indices.
  if (image.width < 1 || image.height < 1 ||
      image.pixels.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    throw std::runtime_error(path + ": no picture to write");
  }
  // Encode reads 16 colours from the palette pointer, so a given palette must have exactly 16.
  if (!image.palette.empty() && image.palette.size() != 16) {
    throw std::runtime_error(path + ": a palette of 16 colours is needed");
  }
  WriteIndexed(image.pixels.data(), image.width, image.width, image.height, false, path,
               image.palette.empty() ? kPalette.data() : image.palette.data());
}

void WritePngSquare(const Screen& screen, int size, const std::string& path) {
  // The square's rows are screen rows 0..size-1, so size is limited to the screen's height.
  if (size < 1 || size > Screen::kHeight) throw std::runtime_error(path + ": no such square");
  WriteIndexed(screen.Pixels().data(), Screen::kWidth, size, size, true, path);
}

IndexedImage ReadPng(const std::string& path) {
  // The file is opened with fopen directly, not through ReadRegularFile.
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) throw std::runtime_error(path + ": cannot open the picture");
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  IndexedImage image;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw std::runtime_error(path + ": cannot read the picture");
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  // Only palette pictures are accepted; their indices are copied as they are.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw std::runtime_error(path + ": not an indexed picture");
  }
  // Expands 1-, 2- and 4-bit indices to one byte each, and png_read_update_info applies it before
  // rows are read.
  png_set_packing(png);
  png_read_update_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  image.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Each row is decoded straight into its place in the pixel buffer.
    png_read_row(
        png,
        image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width),
        nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

}  // namespace ringeye
