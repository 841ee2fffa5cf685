// Ringeye in a web page: the same program on the web host, following the
// browser's time zone.
#include <emscripten.h>

#include <stdexcept>
#include <string>

#include "platform/console.h"
#include "platform/facility.h"
#include "platform/web_host.h"
#include "shell/main_loop.h"

// clang-format off
EM_JS(void, ringeye_js_finished, (int status), { Module.ringeyeFinished(status); });
EM_JS(void, ringeye_js_notice, (const char* text), { Module.ringeyeNotice(UTF8ToString(text)); });
// clang-format on

int main(int argc, char** argv) {
  using namespace ringeye;
  // The page passes "--moons precise" for ?moons=precise, and always
  // "--computer-zone": the page follows the browser's time zone.
  MoonModel model = MoonModel::kClassic;
  bool computerZone = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--moons" && i + 1 < argc) ParseMoonModel(argv[++i], model);
    if (arg == "--computer-zone") computerZone = true;
  }
  // The page carries no planets' theory (libnova is not built for it).
  if (model == MoonModel::kPrecise) {
    ringeye_js_notice(
        "The precise model needs the planets' theory, which this page does not carry; the "
        "classic model is shown.");
    model = MoonModel::kClassic;
  }
  ringeye::Screen screen;
  WebHost host;
  Facility io(screen, host);
  ObservationState state;
  int status = 1;
  try {
    status = RunProgram(state, io, model, computerZone);
  } catch (const std::exception& e) {
    WriteErr(std::string("ringeye: ") + e.what() + '\n');
  }
  ringeye_js_finished(status);
  return status;
}
