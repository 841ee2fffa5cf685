// Configuration files the tests start the program with.
#pragma once

#include <string>

namespace ringeye::testing {

// A place and offset 0, as the program writes them.
inline std::string Config0() { return "Here\r\n0\r\n"; }

}  // namespace ringeye::testing
