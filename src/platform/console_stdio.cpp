// Standard output and error through C's stdio, for the web page.
#include <cstdio>

#include "platform/console.h"

namespace ringeye {

void WriteOut(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void WriteErr(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

}  // namespace ringeye
