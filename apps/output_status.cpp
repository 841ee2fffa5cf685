// The tools' last word on their standard output: whether all of it was
// written.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "command_line.h"

namespace ringeye {

int FinishOutput(const std::string& program, int status) {
  std::cout.flush();
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int reason = flushed ? 0 : errno;  // known only when this last flush fails
  if (flushed && !std::ferror(stdout) && std::cout.good()) return status;
  std::cerr << program << ": cannot write the standard output"
            << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << '\n';
  return 1;
}

}  // namespace ringeye
