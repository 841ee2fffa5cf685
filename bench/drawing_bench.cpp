// Speed of the main screen's drawing and of one animation frame.
#include <benchmark/benchmark.h>

#include "ephemeris/sky_geometry.h"
#include "platform/facility.h"
#include "platform/headless_host.h"
#include "stepping/step_redraw.h"
#include "support/main_screen_scene.h"
#include "time/calendar.h"
#include "views/whole_screen.h"

namespace ringeye {
namespace {

struct Fixture {
  Screen screen;
  HeadlessHost host{screen, ClockReading{}, {}};
  Facility io{screen, host};
  ObservationState s;
  Fixture() { testing::PrepareMainScreen(s, io, 2000, 1, 1); }
};

void BM_DrawWholeScreen(benchmark::State& state) {
  Fixture f;
  f.s.showOrbits = 1;
  f.s.showOrbitsPartner = 0;
  for (auto _ : state) DrawWholeScreen(f.s, f.io);
}
BENCHMARK(BM_DrawWholeScreen)->Unit(benchmark::kMicrosecond);

void BM_AnimationFrame(benchmark::State& state) {
  Fixture f;
  DrawWholeScreen(f.s, f.io);
  for (auto _ : state) {
    f.s.minute += 10;
    RedrawAfterStep(f.s, f.io);
  }
}
BENCHMARK(BM_AnimationFrame);

}  // namespace
}  // namespace ringeye
