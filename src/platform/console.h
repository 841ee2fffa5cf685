// The program's standard output and standard error: the final text screen
// and fatal messages go through here, so that a host without C++ streams
// (the web page) carries none.
#pragma once

#include <string_view>

namespace ringeye {

void WriteOut(std::string_view text);  // standard output, flushed
void WriteErr(std::string_view text);  // standard error

}  // namespace ringeye
