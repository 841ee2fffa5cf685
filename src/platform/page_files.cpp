// The web page's files: the page keeps the configuration file (in its
// storage, or in memory when the browser keeps nothing), and the program
// reads and writes it whole through the page; the browser has no file system.
#include <emscripten.h>

#include <string>

#include "platform/safe_file.h"

// clang-format off
EM_JS(int, ringeye_js_file_size, (const char* name), {
  return Module.ringeyeFileSize(UTF8ToString(name));
});
EM_JS(void, ringeye_js_file_read, (const char* name, unsigned char* out), {
  HEAPU8.set(Module.ringeyeFileBytes(UTF8ToString(name)), out);
});
EM_JS(int, ringeye_js_file_write, (const char* name, const unsigned char* data, int size), {
  return Module.ringeyeFileWrite(UTF8ToString(name), HEAPU8.slice(data, data + size)) ? 1 : 0;
});
// clang-format on

namespace ringeye {

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  const int size = ringeye_js_file_size(path.c_str());
  if (size < 0) throw FileProblem("cannot open the file: No such file or directory");
  if (static_cast<std::size_t>(size) > maxBytes) throw FileTooLarge(maxBytes);
  std::string text(static_cast<std::size_t>(size), '\0');
  ringeye_js_file_read(path.c_str(), reinterpret_cast<unsigned char*>(text.data()));
  return text;
}

void WriteWholeFile(const std::string& path, std::string_view data) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  if (!ringeye_js_file_write(path.c_str(), bytes, static_cast<int>(data.size()))) {
    throw FileProblem("the page keeps no file of that name");
  }
}

}  // namespace ringeye
