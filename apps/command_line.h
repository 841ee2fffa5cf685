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

#include <map>
#include <set>
#include <vector>

// A command line's options (--name VALUE, or --flag) and the other words.
struct CommandLine {
  std::map<std::string, std::string> values;  // --name VALUE
  std::set<std::string> flags;                // --flag
  std::vector<std::string> words;             // everything else, in order
};

// Sorts args into out; each option at most once. Returns the problem, or ""
// when there is none.
inline std::string ReadCommandLine(const std::vector<std::string>& args,
                                   const std::set<std::string>& withValue,
                                   const std::set<std::string>& flags, CommandLine& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 3 || a.rfind("--", 0) != 0) {
      out.words.push_back(a);
    } else if (withValue.count(a)) {
      if (i + 1 >= args.size()) return a + " needs a value";
      if (!out.values.emplace(a, args[i + 1]).second) return a + " is given twice";
      ++i;
    } else if (flags.count(a)) {
      if (!out.flags.insert(a).second) return a + " is given twice";
    } else {
      return "unknown option " + a;
    }
  }
  return "";
}
