// Standard output and error through the C++ streams (tests redirect them).
#include "platform/console.h"

#include <iostream>

namespace ringeye {

void WriteOut(std::string_view text) {
  std::cout << text;
  std::cout.flush();
}

void WriteErr(std::string_view text) { std::cerr << text; }

}  // namespace ringeye
