// Speed of the precise model: one sky computation (eight moons, Saturn, the
// Earth), the moons' theory alone, and the planets straight from their theory
// (its animation frame is with the other drawing benchmarks).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "ephemeris/planets.h"
#include "ephemeris/sky_geometry.h"
#include "ephemeris/tass17.h"
#include "fixture.h"
#include "hosts/headless_host.h"
#include "platform/facility.h"
#include "stepping/step_redraw.h"
#include "time/calendar.h"
#include "views/whole_screen.h"

namespace ringeye {
namespace {

// Time walking forward ten minutes a call, carried into the hours and days as
// the program carries it (following the clock, the f key); the planets'
// nodes are reused between calls.
void BM_PreciseSky(benchmark::State& state) {
  BenchFixture f(PreciseSky(), 2026, 12, 12);
  for (auto _ : state) {
    f.s.minute += 10;
    NormaliseCalendar(f.s);
    ComputeSkyGeometry(f.s);
    benchmark::DoNotOptimize(f.s.moonEastKm);
  }
}
BENCHMARK(BM_PreciseSky)->Unit(benchmark::kMicrosecond);

// Time jumping to a random instant of 1600-2500 each call, as a typed date
// does: whatever the planets' nodes hold is seldom of use.
void BM_PreciseSkyRandomJump(benchmark::State& state) {
  BenchFixture f(PreciseSky(), 2026, 12, 12);
  std::mt19937 random(1610);
  std::uniform_real_distribution<float> year(1600, 2499), day(1, 28), minute(0, 1439);
  for (auto _ : state) {
    f.s.localYear = std::floor(year(random));
    f.s.localMonth = 1;
    f.s.localDay = std::floor(day(random));
    f.s.localHour = 0;
    f.s.minute = std::floor(minute(random));
    NormaliseCalendar(f.s);
    ComputeSkyGeometry(f.s);
    benchmark::DoNotOptimize(f.s.moonEastKm);
  }
}
BENCHMARK(BM_PreciseSkyRandomJump)->Unit(benchmark::kMicrosecond);

// The same with nothing kept (no planets' nodes, no moons' spans): the
// first computation at a far instant.
void BM_PreciseSkyFirst(benchmark::State& state) {
  BenchFixture f(PreciseSky(), 2026, 12, 12);
  for (auto _ : state) {
    f.s.earthNodes = {};
    f.s.saturnNodes = {};
    f.s.moonSpans = {};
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

}  // namespace
}  // namespace ringeye
