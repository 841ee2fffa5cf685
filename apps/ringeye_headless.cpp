// Runs the real program on the headless host from a script of actions:
//   ringeye-headless [--clock "YYYY-MM-DD HH:MM:SS"] [--dir DIR] ACTION...
// Actions: keys TEXT, wait SECONDS, polls N, png FILE, text FILE.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/facility.h"
#include "platform/headless_host.h"
#include "shell/main_loop.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "ringeye-headless: " << problem << "\n"
            << "usage: ringeye-headless [--clock \"YYYY-MM-DD HH:MM:SS\"] [--dir DIR] "
               "[keys TEXT | wait SECONDS | polls N | png FILE | text FILE]...\n";
  return 2;
}

bool WholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ringeye;
  std::vector<std::string> args(argv + 1, argv + argc);
  ClockReading clock = ReadLocalClock();
  std::string dir;
  std::size_t i = 0;
  while (i < args.size() && args[i].rfind("--", 0) == 0) {
    if (i + 1 >= args.size()) return Usage(args[i] + " needs a value");
    if (args[i] == "--clock") {
      if (!ParseClock(args[i + 1], clock))
        return Usage("--clock: not a time \"YYYY-MM-DD HH:MM:SS\": " + args[i + 1]);
    } else if (args[i] == "--dir") {
      dir = args[i + 1];
    } else {
      return Usage("unknown option " + args[i]);
    }
    i += 2;
  }
  std::vector<ScriptAction> script;
  for (; i < args.size(); i += 2) {
    const std::string& verb = args[i];
    if (i + 1 >= args.size()) return Usage(verb + " needs an argument");
    const std::string& arg = args[i + 1];
    using Kind = ScriptAction::Kind;
    if (verb == "keys") {
      script.push_back({Kind::kKeys, arg});
    } else if (verb == "wait" || verb == "polls") {
      if (!WholeNumber(arg)) return Usage(verb + ": not a whole number: " + arg);
      script.push_back({verb == "wait" ? Kind::kWait : Kind::kPolls, arg});
    } else if (verb == "png") {
      script.push_back({Kind::kPng, arg});
    } else if (verb == "text") {
      script.push_back({Kind::kText, arg});
    } else {
      return Usage("unknown action " + verb);
    }
  }
  // Pictures and texts are written where the runner was started; the program
  // itself works in DIR.
  if (!dir.empty()) {
    char* cwd = getcwd(nullptr, 0);
    const std::string here = cwd ? cwd : ".";
    std::free(cwd);
    for (auto& action : script) {
      if ((action.kind == ScriptAction::Kind::kPng || action.kind == ScriptAction::Kind::kText) &&
          !action.argument.empty() && action.argument[0] != '/') {
        action.argument = here + "/" + action.argument;
      }
    }
    if (chdir(dir.c_str()) != 0) return Usage("--dir " + dir + ": " + std::strerror(errno));
  }

  ringeye::Screen screen;
  HeadlessHost host(screen, clock, std::move(script));
  Facility io(screen, host);
  ObservationState state;
  try {
    const int status = RunProgram(state, io);
    host.FinishScript();
    return status;
  } catch (const ScriptFinished&) {
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "ringeye-headless: " << e.what() << '\n';
    return 1;
  }
}
