// Speed of the sky computation and of the calendar.
#include <benchmark/benchmark.h>

#include "ephemeris/sky_geometry.h"
#include "support/record_at.h"
#include "time/calendar.h"

namespace ringeye {
namespace {

ObservationState Start() { return testing::RecordAt({2000, 1, 1}); }

// The minute cycles 0, 10, …, 50 and back to 0, never reaching 60, so only the sky is timed, with
// no calendar carry between calls.
void BM_ComputeSkyGeometry(benchmark::State& state) {
  ObservationState s = Start();
  for (auto _ : state) {
    s.minute = s.minute < 50 ? s.minute + 10 : 0;  // a new instant each call
    ComputeSkyGeometry(s);
    benchmark::DoNotOptimize(s.satelliteAngle);
  }
}
BENCHMARK(BM_ComputeSkyGeometry);

void BM_NormaliseCalendarStep(benchmark::State& state) {
  ObservationState s = Start();
  for (auto _ : state) {
    // Ten minutes are added each call, and NormaliseCalendar carries any overflow past the minute
    // into the later fields.
    s.minute += 10;
    NormaliseCalendar(s);
    benchmark::DoNotOptimize(s.utYear);
  }
}
BENCHMARK(BM_NormaliseCalendarStep);

void BM_NormaliseCalendarHuge(benchmark::State& state) {
  ObservationState s = Start();
  for (auto _ : state) {
    // The huge count is set again each call, so every call normalises the same extreme value
    // rather than one already carried away.
    s.minute = 1e30f;
    NormaliseCalendar(s);
    benchmark::DoNotOptimize(s.utYear);
  }
}
BENCHMARK(BM_NormaliseCalendarHuge);

}  // namespace
}  // namespace ringeye
