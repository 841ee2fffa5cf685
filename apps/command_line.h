// What every program does with a bad command line: one line on standard
// error naming the program and the problem (an unknown option adds where to
// find the usage), and exit status 2.
#pragma once

#include <iostream>
#include <string>

inline int CommandLineProblem(const char* program, const std::string& problem) {
  std::cerr << program << ": " << problem << '\n';
  if (problem.rfind("unknown option", 0) == 0) {
    std::cerr << "Try '" << program << " --help' for more information.\n";
  }
  return 2;
}
