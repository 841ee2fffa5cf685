// Ringeye in a window: Saturn, its rings and moons at this moment.
#include <iostream>
#include <stdexcept>

#include "platform/facility.h"
#include "platform/sdl_host.h"
#include "shell/main_loop.h"

int main() {
  using namespace ringeye;
  ringeye::Screen screen;
  ObservationState state;
  int status = 0;
  try {
    SdlHost host;
    Facility io(screen, host);
    status = RunProgram(state, io);
  } catch (const std::exception& e) {
    std::cerr << "ringeye: " << e.what() << '\n';
    return 1;
  }
  return status;
}
