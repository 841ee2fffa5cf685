// Speed of the main screen's drawing and of one animation frame.
#include <benchmark/benchmark.h>

#include "ephemeris/sky_geometry.h"
#include "fixture.h"
#include "hosts/headless_host.h"
#include "platform/facility.h"
#include "stepping/step_redraw.h"
#include "time/calendar.h"
#include "views/whole_screen.h"

namespace ringeye {
namespace {

void BM_DrawWholeScreen(benchmark::State& state) {
  BenchFixture f;
  f.s.showOrbits = 1;
  f.s.showOrbitsPartner = 0;
  for (auto _ : state) DrawWholeScreen(f.s, f.io);
}
BENCHMARK(BM_DrawWholeScreen)->Unit(benchmark::kMicrosecond);

// Frames of an animation with the default step of ten minutes.
void Animate(benchmark::State& state, BenchFixture& f) {
  DrawWholeScreen(f.s, f.io);
  for (auto _ : state) {
    f.s.minute += 10;
    RedrawAfterStep(f.s, f.io);
  }
}

void BM_AnimationFrame(benchmark::State& state) {
  BenchFixture f;
  Animate(state, f);
}
BENCHMARK(BM_AnimationFrame);

void BM_PreciseAnimationFrame(benchmark::State& state) {
  BenchFixture f(PreciseSky(), 2026, 12, 12);
  Animate(state, f);
}
BENCHMARK(BM_PreciseAnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ringeye
