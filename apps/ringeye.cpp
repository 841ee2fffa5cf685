// Ringeye in a window: Saturn, its rings and moons at this moment.
//   ringeye [--moons classic|precise]
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/facility.h"
#include "platform/sdl_host.h"
#include "shell/main_loop.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "ringeye: " << problem << "\n"
            << "usage: ringeye [--moons classic|precise]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ringeye;
  const std::vector<std::string> args(argv + 1, argv + argc);
  MoonModel model = MoonModel::kClassic;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    if (args[i] != "--moons") return Usage("unknown option " + args[i]);
    if (i + 1 >= args.size()) return Usage("--moons needs a value");
    if (!ParseMoonModel(args[i + 1], model)) {
      return Usage("--moons: not classic or precise: " + args[i + 1]);
    }
  }
  ringeye::Screen screen;
  ObservationState state;
  int status = 0;
  try {
    SdlHost host(model == MoonModel::kPrecise ? "Ringeye \u2014 precise moons" : "Ringeye");
    Facility io(screen, host);
    status = RunProgram(state, io, model);
  } catch (const std::exception& e) {
    std::cerr << "ringeye: " << e.what() << '\n';
    return 1;
  }
  return status;
}
