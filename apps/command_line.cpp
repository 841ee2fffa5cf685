// The shared command-line reader.
#include "command_line.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/console.h"
#include "platform/safe_file.h"

namespace ringeye {

namespace {

// The arguments of the line read, for echoing them in a problem.
std::vector<std::string> gArguments;

// The longest argument a problem echoes whole, characters.
constexpr std::size_t kMostEchoed = 80;

// The first kMostEchoed bytes of a long argument, not cutting a UTF-8
// character in two, and "...".
std::string Shortened(const std::string& argument) {
  // Reached only for arguments longer than kMostEchoed, so index 80 exists; stepping back over
  // UTF-8 continuation bytes (10xxxxxx) moves the cut onto a character's first byte, e.g. to 79
  // when a two-byte character starts there.
  std::size_t cut = kMostEchoed;
  while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80) --cut;
  return argument.substr(0, cut) + "...";
}

const OptionSpec* Find(const std::vector<OptionSpec>& table, const std::string& name) {
  for (const OptionSpec& o : table) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

// The program's options with the shared ones it takes.
std::vector<OptionSpec> WholeTable(const ProgramSpec& program) {
  std::vector<OptionSpec> table = program.options;
  // The shared options follow the program's own, so a program entry of the same name is the one
  // Find returns.
  table.push_back({"--help", false});
  table.push_back({"--version", false});
  if (program.moons) table.push_back({"--moons", true});
  if (program.configDir) table.push_back({"--config-dir", true});
  return table;
}

// Sorts the arguments; the problem, or "" when the line is well formed.
std::string Sort(const ProgramSpec& program, const std::vector<std::string>& args,
                 CommandLine& out) {
  const std::vector<OptionSpec> table = WholeTable(program);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Verbs are tested before the option syntax, so the next argument becomes a word even when it
    // starts with --; a verb last on the line is a problem.
    if (program.verbs.count(a)) {
      if (i + 1 >= args.size()) return a + " needs an argument";
      out.words.push_back(a);
      out.words.push_back(args[++i]);
      continue;
    }
    // Anything shorter than three characters or not starting with -- is a word, so "-", "--" and
    // "-x" pass through to words.
    if (a.size() < 3 || a.rfind("--", 0) != 0) {
      out.words.push_back(a);
      continue;
    }
    const OptionSpec* option = Find(table, a);
    if (!option) return "unknown option " + a;
    if (option->takesValue) {
      if (i + 1 >= args.size()) return a + " needs a value";
      // Every value goes to lists; emplace keeps the first in values, and a failed emplace is a
      // problem only for a non-repeatable option.
      out.lists[a].push_back(args[i + 1]);
      if (!out.values.emplace(a, args[i + 1]).second && !option->repeatable) {
        return a + " is given twice";
      }
      ++i;
    } else if (!out.flags.insert(a).second) {
      return a + " is given twice";
    }
  }
  return "";
}

}  // namespace

void WriteProblem(const std::string& program, const std::string& problem) {
  // The arguments echoed in it as the screen's text shows them: a long one
  // cut, control characters escaped (none reaches the terminal).
  std::string text = problem;
  // Only arguments longer than kMostEchoed change; the search resumes after the inserted text, so
  // a replacement is never matched again.
  for (const std::string& a : gArguments) {
    if (a.size() <= kMostEchoed) continue;
    const std::string shortened = Shortened(a);
    for (std::size_t at = 0; (at = text.find(a, at)) != std::string::npos; at += shortened.size()) {
      text.replace(at, a.size(), shortened);
    }
  }
  WriteErr(program + ": " + EscapeControls(text) + '\n');
}

int CommandLineProblem(const std::string& program, const std::string& problem) {
  WriteProblem(program, problem);
  // The usage hint follows only problems worded "unknown option"; every problem returns status 2.
  if (problem.rfind("unknown option", 0) == 0) {
    WriteErr("Try '" + program + " --help' for more information.\n");
  }
  return 2;
}

ReadOutcome ReadCommandLine(const ProgramSpec& program, const std::vector<std::string>& args,
                            CommandLine& out) {
  // Stored before sorting so that WriteProblem can shorten any argument it echoes, this read's own
  // problems included.
  gArguments = args;
  const std::string problem = Sort(program, args, out);
  // A malformed line is reported before --help or --version is answered, and --help wins when both
  // are given.
  if (!problem.empty()) return {false, CommandLineProblem(program.name, problem)};
  if (out.flags.count("--help")) {
    WriteOut(program.help);
    return {false, 0};
  }
  if (out.flags.count("--version")) {
    WriteOut(program.name + ' ' + RINGEYE_VERSION + '\n');
    return {false, 0};
  }
  if (program.moons) {
    out.sky = program.moons;
    if (out.values.count("--moons")) out.sky = SkyNamed(out.values["--moons"]);
    // out.sky starts at the program's default and a --moons value replaces it with SkyNamed's
    // result; a null result is refused here.
    if (!out.sky) {
      // The default first, then the other.
      const SkySource& first = *program.moons;
      // The other model is found by comparing the default's address with ClassicSky(), so the
      // message names the default first.
      const SkySource& second = &first == &ClassicSky() ? PreciseSky() : ClassicSky();
      return {false, CommandLineProblem(program.name, "--moons: not " + std::string(first.Name()) +
                                                          " or " + std::string(second.Name()) +
                                                          ": " + out.values["--moons"])};
    }
  }
  if (out.values.count("--config-dir")) {
    out.configDir = out.values["--config-dir"];
    if (out.configDir.empty()) {
      return {false, CommandLineProblem(program.name, "--config-dir: the folder's name is empty")};
    }
    // Entering the folder makes later relative paths resolve there; errno gives the reason when it
    // fails.
    if (chdir(out.configDir.c_str()) != 0) {
      return {false, CommandLineProblem(program.name, "--config-dir " + out.configDir + ": " +
                                                          std::strerror(errno))};
    }
  }
  return {};
}

bool WholeNumber(const std::string& text, long long low, long long high, long long& out) {
  long long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars must consume the whole text, so " 5" and "5x" fail, as does a value outside long
  // long; out is written only on success.
  if (text.empty() || text[0] == '+') return false;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || value < low || value > high) return false;
  out = value;
  return true;
}

bool WholeNumber(const std::string& text, int low, int high, int& out) {
  long long value = 0;
  // The range is checked in long long against int bounds, so the narrowing cast below always fits.
  if (!WholeNumber(text, static_cast<long long>(low), static_cast<long long>(high), value)) {
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

}  // namespace ringeye
