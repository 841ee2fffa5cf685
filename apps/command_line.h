// The command line, read the same way by every program: each program lists
// its own options, and the reader answers the shared ones (--help, --version,
// --moons, --config-dir) alike everywhere.
//
//   - an option given twice, an unknown option or an option without its value
//     is one line on standard error naming the program, and exit status 2;
//   - --help anywhere on a line that is otherwise well formed prints the
//     program's help (exit 0); --version prints "PROGRAM VERSION";
//   - a word the program names as a verb takes the next argument literally,
//     whatever its first character ("keys --help" types --help).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ephemeris/sky_source.h"
#include "shell/observation_state.h"

namespace ringeye {

// One option of a program's table.
struct OptionSpec {
  std::string name;         // "--from"
  bool takesValue = false;  // true: "--from VALUE"; false: a flag
  bool repeatable = false;  // with a value: may be given again, each value kept
};

// What a program tells the reader about itself.
struct ProgramSpec {
  std::string name;                  // "ringeye-ephem", as messages name it
  std::string help;                  // the whole --help text, usage first
  std::vector<OptionSpec> options;   // the program's own options
  const SkySource* moons = nullptr;  // takes --moons, with this default (none: does not)
  bool configDir = false;            // takes --config-dir DIR
  std::set<std::string> verbs;       // words that take the next argument literally
};

// A command line as read.
struct CommandLine {
  std::map<std::string, std::string> values;              // --name VALUE, each at most once (a
                                                          // repeatable one: its first value)
  std::map<std::string, std::vector<std::string>> lists;  // a repeatable --name VALUE:
                                                          // every value, in order
  std::set<std::string> flags;                            // --flag, each at most once
  std::vector<std::string> words;        // the other arguments, in order (a verb and
                                         // its argument are two words)
  const SkySource* sky = &ClassicSky();  // --moons, or the program's default
  std::string configDir;                 // --config-dir, "" when not given

  bool Has(const std::string& option) const { return values.count(option) || flags.count(option); }
  const std::string& Value(const std::string& option) const { return values.at(option); }
};

// The outcome of reading: go on with the line, or end with this exit status
// (help or version printed, or the problem reported).
struct ReadOutcome {
  bool proceed = true;
  int status = 0;
};

// Reads args (without the program's own name) against the program's table.
// Answers --help and --version, checks --moons, and enters --config-dir.
ReadOutcome ReadCommandLine(const ProgramSpec& program, const std::vector<std::string>& args,
                            CommandLine& out);

// --field ARCMIN of ringeye, ringeye-headless and the page: an eyepiece's
// field drawn around Saturn, arcminutes.
inline constexpr double kLeastField = 0.1, kMostField = 600;
inline const std::string kNotAField = "--field: not arcminutes from 0.1 to 600: ";

// One line on standard error naming the program and the problem, the
// arguments it echoes as the screen shows text: control characters escaped
// (\x1B), an argument longer than 80 characters cut ("...").
void WriteProblem(const std::string& program, const std::string& problem);

// That line (an unknown option adds where to find the usage); returns exit
// status 2.
int CommandLineProblem(const std::string& program, const std::string& problem);

// The program's exit status once its standard output is flushed: 1, with one
// line on standard error naming the failure, when anything written to it was
// lost (a full disk, a closed pipe, /dev/full); the status given otherwise.
int FinishOutput(const std::string& program, int status);

// A whole number in [low, high], written as plain digits with an optional
// leading minus sign and nothing else; false otherwise (out is unchanged).
bool WholeNumber(const std::string& text, long long low, long long high, long long& out);
bool WholeNumber(const std::string& text, int low, int high, int& out);

}  // namespace ringeye
