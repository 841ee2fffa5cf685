// Ringeye in a window: Saturn, its rings and moons at this moment.
//   ringeye [--moons classic|precise] [--config-dir DIR]
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_line.h"
#include "platform/facility.h"
#include "platform/sdl_host.h"
#include "shell/main_loop.h"
#include "views/saturn_icon.h"

namespace {

constexpr int kWindowIconSize = 64;  // pixels

constexpr const char* kUsage = "usage: ringeye [--moons classic|precise] [--config-dir DIR]\n";

int Usage(const std::string& problem) { return CommandLineProblem("ringeye", problem); }

int Help() {
  std::cout << kUsage
            << "Saturn, its rings and its eight classical moons as they stand now, for an\n"
               "observer at a telescope, in a window. Keys: h help, x exit, t table of data.\n"
               "\n"
               "  --moons classic|precise  the model of the moons (default classic)\n"
               "  --config-dir DIR         run in DIR, where RINGEYE.CFG is kept\n"
               "                           (default: the current directory)\n"
               "  --help                   this text\n"
               "  --version                the program's version\n"
               "\n"
               "Example: ringeye --moons precise\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ringeye;
  const std::vector<std::string> args(argv + 1, argv + argc);
  MoonModel model = MoonModel::kClassic;
  std::string dir;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--help") return Help();
    if (option == "--version") {
      std::cout << "ringeye " << RINGEYE_VERSION << '\n';
      return 0;
    }
    if (option != "--moons" && option != "--config-dir") return Usage("unknown option " + option);
    if (i + 1 >= args.size()) return Usage(option + " needs a value");
    const std::string& value = args[++i];
    if (option == "--config-dir") {
      dir = value;
    } else if (!ParseMoonModel(value, model)) {
      return Usage("--moons: not classic or precise: " + value);
    }
  }
  if (!dir.empty() && chdir(dir.c_str()) != 0) {
    return Usage("--config-dir " + dir + ": " + std::strerror(errno));
  }
  ringeye::Screen screen;
  ObservationState state;
  int status = 0;
  try {
    SdlHost host(model == MoonModel::kPrecise ? "Ringeye \u2014 precise moons" : "Ringeye");
    {
      // The window's icon: Saturn, drawn by the program itself.
      ringeye::Screen iconScreen;
      Facility iconIo(iconScreen, host);
      ObservationState iconState;
      DrawSaturnIcon(iconState, iconIo, kWindowIconSize);
      host.SetIcon(iconScreen, kWindowIconSize);
    }
    Facility io(screen, host);
    status = RunProgram(state, io, model);
  } catch (const std::exception& e) {
    std::cerr << "ringeye: " << e.what() << '\n';
    return 1;
  }
  return status;
}
