// Speed of the precise model: one sky computation (eight moons, Saturn, the
// Earth), the moons' theory alone, the planets straight from their theory,
// and one animation frame.
#include <benchmark/benchmark.h>

#include "ephemeris/planets.h"
#include "ephemeris/sky_geometry.h"
#include "ephemeris/tass17.h"
#include "platform/facility.h"
#include "platform/headless_host.h"
#include "stepping/step_redraw.h"
#include "support/main_screen_scene.h"
#include "views/whole_screen.h"

namespace ringeye {
namespace {

struct Fixture {
  Screen screen;
  HeadlessHost host{screen, ClockReading{}, {}};
  Facility io{screen, host};
  ObservationState s;
  Fixture() {
    testing::PrepareMainScreen(s, io, 2026, 12, 12);
    s.moonModel = MoonModel::kPrecise;
    ComputeSkyGeometry(s);
  }
};

// A new instant ten minutes on each call, as following the clock or an
// animation asks; the planets' nodes are reused between calls.
void BM_PreciseSky(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.s.minute = f.s.minute < 50 ? f.s.minute + 10 : 0;
    ComputeSkyGeometry(f.s);
    benchmark::DoNotOptimize(f.s.moonEastKm);
  }
}
BENCHMARK(BM_PreciseSky)->Unit(benchmark::kMicrosecond);

// The same with no nodes kept: the first computation at a far instant.
void BM_PreciseSkyFirst(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.s.earthNodes = {};
    f.s.saturnNodes = {};
    ComputeSkyGeometry(f.s);
    benchmark::DoNotOptimize(f.s.moonEastKm);
  }
}
BENCHMARK(BM_PreciseSkyFirst)->Unit(benchmark::kMicrosecond);

void BM_TassMoons(benchmark::State& state) {
  double jd = 2461387.5;
  for (auto _ : state) {
    jd += 0.007;
    benchmark::DoNotOptimize(TassMoonsAt(jd, TassFrame::kEquator));
  }
}
BENCHMARK(BM_TassMoons)->Unit(benchmark::kMicrosecond);

void BM_PlanetsFromTheTheory(benchmark::State& state) {
  double jd = 2461387.5;
  for (auto _ : state) {
    jd += 0.5;
    benchmark::DoNotOptimize(HeliocentricPositionDirect(Planet::kEarth, jd));
    benchmark::DoNotOptimize(HeliocentricPositionDirect(Planet::kSaturn, jd));
  }
}
BENCHMARK(BM_PlanetsFromTheTheory)->Unit(benchmark::kMicrosecond);

// One frame of an animation with the default step of ten minutes.
void BM_PreciseAnimationFrame(benchmark::State& state) {
  Fixture f;
  DrawWholeScreen(f.s, f.io);
  for (auto _ : state) {
    f.s.minute += 10;
    RedrawAfterStep(f.s, f.io);
  }
}
BENCHMARK(BM_PreciseAnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ringeye
