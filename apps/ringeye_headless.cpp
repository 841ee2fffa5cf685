// Runs the real program on the headless host from a script of actions:
//   ringeye-headless [--clock "YYYY-MM-DD HH:MM:SS"] [--dir DIR] [--moons classic|precise]
//                    ACTION...
// Actions: keys TEXT, wait SECONDS, polls N, png FILE, text FILE.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "almanac/site.h"
#include "command_line.h"
#include "hosts/headless_host.h"
#include "platform/facility.h"
#include "platform/label_overlay.h"
#include "platform/png_file.h"
#include "shell/main_loop.h"
#include "time/calendar.h"
#include "time/civil_time.h"
#include "views/name_labels.h"
#include "views/saturn_icon.h"

namespace {

// The specification ReadCommandLine checks the arguments against: the program's name, its usage
// text, the options with a flag saying whether each takes a value, a default sky model and the
// action verbs it accepts as words.
const ringeye::ProgramSpec kProgram{
    "ringeye-headless",
    "usage: ringeye-headless [--clock \"YYYY-MM-DD HH:MM:SS\"] [--dir DIR] [--moons "
    "classic|precise]\n"
    "                        [--computer-zone] [--field ARCMIN] [--names | --pick MOON]\n"
    "                        [keys TEXT | wait SECONDS | polls N | png FILE | text FILE]...\n"
    "       ringeye-headless --icon SIZE FILE.png\n"
    "Runs Ringeye without a display: the same program, keys from a script, a\n"
    "virtual clock that stands still unless a wait moves it, pictures and texts\n"
    "of the screen on request.\n"
    "\n"
    "  --clock \"YYYY-MM-DD HH:MM:SS\"  the local clock at start (default: now), years 1 to\n"
    "                                9999 of the civil calendar (Gregorian from\n"
    "                                1582-10-15, Julian before)\n"
    "  --dir DIR                     run in DIR, where RINGEYE.CFG is kept\n"
    "  --moons classic|precise       the model of the moons (default classic)\n"
    "                                (precise: years 1600 to 2500 only)\n"
    "  --computer-zone               Universal Time from the zone TZ gives for the clock\n"
    "                                (as the menu entry starts the program)\n"
    "  --field ARCMIN                draw an eyepiece's field ARCMIN across around Saturn\n"
    "                                (0.1 to 600), with a scale bar in arcseconds\n"
    "  --names                       write the moons' names over each picture of the\n"
    "                                main screen, as the window's F10 does\n"
    "  --pick MOON                   write moon MOON's (1 to 8) name alone, as a click\n"
    "                                on its mark in the window does\n"
    "  --icon SIZE FILE.png          draw Saturn as an icon, SIZE pixels square\n"
    "  --help, --version\n"
    "Actions, in order: keys TEXT (escapes \\r \\b \\e \\\\ {F1}..{F12} {Up} {Down}\n"
    "{Left} {Right}), wait SECONDS, polls N, png FILE, text FILE.\n"
    "\n"
    "Example: ringeye-headless --clock \"2000-01-01 00:00:00\" keys '\\r' png main.png\n",
    {{"--clock", true},
     {"--dir", true},
     {"--icon", true},
     {"--computer-zone", false},
     {"--field", true},
     {"--names", false},
     {"--pick", true}},
    &ringeye::ClassicSky(),
    false,
    {"keys", "wait", "polls", "png", "text"}};

// Reports a command-line problem under the program's name and returns the status that
// CommandLineProblem gives back.
int Usage(const std::string& problem) {
  return ringeye::CommandLineProblem(kProgram.name, problem);
}

// The longest wait or run of polls an action takes.
constexpr int kLongestCount = 999999999;

// What the command line asks for.
struct Request {
  // The clock is read when a Request is built, so a run without --clock starts from the local time
  // at launch.
  ringeye::ClockReading clock = ringeye::ReadLocalClock();  // the virtual clock at start
  std::string dir;                                          // the program's working directory
  std::vector<ringeye::ScriptAction> script;                // the actions, in order
  const ringeye::SkySource* sky = &ringeye::ClassicSky();   // --moons
  bool computerZone = false;                                // --computer-zone
  double fieldArcmin = 0;                                   // --field
};

// Reads the options and the actions; an error message, or "" when all is well.
std::string ParseArguments(const ringeye::CommandLine& line, Request& request) {
  using ringeye::ScriptAction;
  // The clock is parsed before the model is known, so the year check further down sees the parsed
  // year.
  if (line.Has("--clock") && !ringeye::ParseClock(line.Value("--clock"), request.clock)) {
    return "--clock: not a time \"YYYY-MM-DD HH:MM:SS\": " + line.Value("--clock");
  }
  if (line.Has("--dir")) {
    request.dir = line.Value("--dir");
    if (request.dir.empty()) return "--dir: the folder's name is empty";
  }
  // The sky model is whatever the command line read, with ClassicSky as the Request's own default.
  request.sky = line.sky;
  // Any presence of the flag counts; it takes no value.
  request.computerZone = line.flags.count("--computer-zone") > 0;
  if (line.Has("--field") && !ringeye::ReadNumberIn(line.Value("--field"), ringeye::kLeastField,
                                                    ringeye::kMostField, request.fieldArcmin)) {
    return ringeye::kNotAField + line.Value("--field");
  }
  // The year check runs only when --clock was given. For example, the precise model with --clock
  // "1500-01-01 00:00:00" is refused, because the usage text gives it the years 1600 to 2500.
  if (line.Has("--clock") && !request.sky->Holds(request.clock.year)) {
    const ringeye::YearSpan years = request.sky->Years();
    return "--clock: the " + std::string(request.sky->Name()) + " model holds for the years " +
           std::to_string(static_cast<int>(years.first)) + " to " +
           std::to_string(static_cast<int>(years.last)) + " only: " + line.Value("--clock");
  }
  // Actions come as verb and argument pairs, so i steps by two. A verb left at the end with no
  // argument is reported as an unknown action.
  for (std::size_t i = 0; i < line.words.size(); i += 2) {
    const std::string& verb = line.words[i];
    if (i + 1 >= line.words.size()) return "unknown action " + verb;
    const std::string& arg = line.words[i + 1];
    using Kind = ScriptAction::Kind;
    int count = 0;
    if (verb == "keys") {
      request.script.push_back({Kind::kKeys, arg});
    } else if (verb == "wait" || verb == "polls") {
      // Besides the range 0 to kLongestCount, any text starting with a minus is refused, so even
      // "-0" fails.
      if (!ringeye::WholeNumber(arg, 0, kLongestCount, count) || arg[0] == '-') {
        return verb + ": not a whole number: " + arg;
      }
      // count only validates the text; the action keeps the argument as text.
      request.script.push_back({verb == "wait" ? Kind::kWait : Kind::kPolls, arg});
    } else if (verb == "png") {
      request.script.push_back({Kind::kPng, arg});
    } else if (verb == "text") {
      request.script.push_back({Kind::kText, arg});
    } else {
      return "unknown action " + verb;
    }
  }
  return "";
}

// Pictures and texts are written where the runner was started; the program
// itself works in DIR. An error message, or "".
std::string EnterDirectory(Request& request) {
  // Without --dir nothing moves, and file actions stay relative to the starting directory.
  if (request.dir.empty()) return "";
  // getcwd with a null buffer and size 0 allocates the result, which is freed just below. If it
  // fails, "." is used instead.
  char* cwd = getcwd(nullptr, 0);
  const std::string here = cwd ? cwd : ".";
  std::free(cwd);
  for (auto& action : request.script) {
    const bool file = action.kind == ringeye::ScriptAction::Kind::kPng ||
                      action.kind == ringeye::ScriptAction::Kind::kText;
    // Only relative png and text paths are rewritten, and this happens before chdir. With a start
    // in /tmp/run, "main.png" becomes "/tmp/run/main.png".
    if (file && !action.argument.empty() && action.argument[0] != '/') {
      action.argument = here + "/" + action.argument;
    }
  }
  // A directory that cannot be entered is reported with the system's reason for the failure.
  if (chdir(request.dir.c_str()) != 0) return "--dir " + request.dir + ": " + std::strerror(errno);
  return "";
}

// ringeye-headless --icon SIZE FILE: Saturn as the program's icon, a PNG
// SIZE pixels square with a transparent background.
int WriteIcon(const ringeye::CommandLine& line) {
  int size = 0;
  // Icon mode needs exactly one word, the file name, and none of --clock, --dir or --moons. The
  // size must be a whole number without a leading minus.
  if (line.words.size() != 1 || line.Has("--clock") || line.Has("--dir") || line.Has("--moons") ||
      !ringeye::WholeNumber(line.Value("--icon"), 0, kLongestCount, size) ||
      line.Value("--icon")[0] == '-') {
    return Usage("usage: --icon SIZE FILE.png");
  }
  // The span is checked on its own so that the message can name the allowed sizes.
  if (size < ringeye::kSmallestIcon || size > ringeye::kLargestIcon) {
    return Usage("--icon: the size must be from 16 to 256 pixels: " + line.Value("--icon"));
  }
  // The icon is drawn on a fresh Screen, through a host with a default clock and an empty script.
  ringeye::Screen screen;
  ringeye::HeadlessHost host(screen, ringeye::ClockReading{}, {});
  ringeye::Facility io(screen, host);
  ringeye::ObservationState state;
  // The icon is drawn from a default ObservationState, not from any computed sky.
  ringeye::DrawSaturnIcon(state, io, size);
  try {
    // Only the size-by-size square is written. A write error becomes status 1.
    ringeye::WritePngSquare(screen, size, line.words.front());
  } catch (const std::exception& e) {
    ringeye::WriteProblem(kProgram.name, e.what());
    return 1;
  }
  return 0;
}

// Reads the command line, then either writes an icon, or parses, enters DIR and runs the program
// under the scripted host. Returns the exit status.
int Run(int argc, char** argv) {
  using namespace ringeye;
  CommandLine line;
  const ReadOutcome read = ReadCommandLine(kProgram, {argv + 1, argv + argc}, line);
  if (!read.proceed) return read.status;
  // --icon is handled before ParseArguments, so the icon's own checks apply and no actions are
  // parsed.
  if (line.Has("--icon")) return WriteIcon(line);
  Request request;
  std::string problem = ParseArguments(line, request);
  // The directory is entered only after parsing succeeds, so a refused line never changes the
  // working directory.
  if (problem.empty()) problem = EnterDirectory(request);
  if (!problem.empty()) return Usage(problem);

  ringeye::Screen screen;
  ObservationState state;
  double pick = 0;  // the moon --pick names alone, 1..8, or 0
  // ReadNumberIn accepts any number from 1 to 8, and the floor comparison refuses fractions such
  // as 2.5.
  if (line.Has("--pick") &&
      (!ReadNumberIn(line.Value("--pick"), 1, 8, pick) || pick != std::floor(pick))) {
    return Usage("--pick takes a moon's number, 1 to 8: " + line.Value("--pick"));
  }
  // With --names or --pick, every png action is turned into a call that writes the labelled
  // screen. Text actions are left as they are.
  if (line.Has("--names") || pick > 0) {
    // Each picture with the names the window writes over it: every moon's
    // (F10), or the one a click named.
    const int only = line.Has("--names") ? 0 : static_cast<int>(pick);
    for (ScriptAction& action : request.script) {
      if (action.kind != ScriptAction::Kind::kPng) continue;
      action.kind = ScriptAction::Kind::kCall;
      // state and screen are captured by reference and live until Run returns. The path is copied
      // into the lambda. An only of 0 labels every moon.
      action.call = [&state, &screen, only, path = action.argument] {
        WritePng({Screen::kWidth,
                  Screen::kHeight,
                  WithLabels(screen, ScreenLabels(state, screen, only)),
                  {}},
                 path);
      };
    }
  }
  // The script is moved into the host; request.script must not be read after this.
  HeadlessHost host(screen, request.clock, std::move(request.script));
  Facility io(screen, host);
  try {
    // fieldArcmin stays 0 when --field is absent.
    const int status = RunProgram(state, io, *request.sky, request.computerZone,
                                  static_cast<float>(request.fieldArcmin));
    // Runs what remains of the script after the program returns on its own.
    host.FinishScript();
    return status;
  } catch (const ScriptFinished&) {
    return 0;
  } catch (const std::exception& e) {
    // Any other exception is reported under the program's name, and the run ends with status 1.
    ringeye::WriteProblem(kProgram.name, e.what());
    return 1;
  }
}

}  // namespace

// Run's status passes through FinishOutput, and FinishOutput's result becomes the process's exit
// code.
int main(int argc, char** argv) { return ringeye::FinishOutput(kProgram.name, Run(argc, argv)); }
