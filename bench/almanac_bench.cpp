// Speed of the almanac tools: a month's chart from the first sky to the
// finished picture (PNG pixels or SVG text), weeks and years of events, and a
// year of nights at a site.
#include <benchmark/benchmark.h>

#include "almanac/chart.h"
#include "almanac/chart_picture.h"
#include "almanac/events.h"
#include "almanac/site.h"
#include "shell/moon_table.h"
#include "time/civil_time.h"

namespace ringeye {
namespace {

ChartOptions March2027() {
  ChartOptions o;
  o.year = 2027;
  o.month = 3;
  return o;
}

void BM_MonthChartPng(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ChartPixels(MakeChart(March2027())));
}
BENCHMARK(BM_MonthChartPng)->Unit(benchmark::kMillisecond);

void BM_MonthChartSvg(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ChartSvg(MakeChart(March2027())));
}
BENCHMARK(BM_MonthChartSvg)->Unit(benchmark::kMillisecond);

void BM_EventsWeek(benchmark::State& state) {
  const double from = JulianDayOf({2025, 9, 1, 0, 0, 0});
  for (auto _ : state) benchmark::DoNotOptimize(FindEvents(PreciseSky(), from, from + 7));
}
BENCHMARK(BM_EventsWeek)->Unit(benchmark::kMillisecond);

// A whole year, as ringeye-events lists it (2025: the ring-plane crossing,
// the busiest; 2030: an ordinary year).
void BM_EventsYear(benchmark::State& state) {
  const int year = static_cast<int>(state.range(0));
  const double from = JulianDayOf({year, 1, 1, 0, 0, 0});
  const double to = JulianDayOf({year + 1, 1, 1, 0, 0, 0});
  for (auto _ : state) benchmark::DoNotOptimize(FindEvents(PreciseSky(), from, to));
}
BENCHMARK(BM_EventsYear)->Arg(2025)->Arg(2030)->Unit(benchmark::kMillisecond)->Iterations(1);

// A year of one moon's one kind, as ringeye-events --kind shadow-transit
// --moon titan asks for it.
void BM_EventsYearTitanShadows(benchmark::State& state) {
  const double from = JulianDayOf({2025, 1, 1, 0, 0, 0});
  const double to = JulianDayOf({2026, 1, 1, 0, 0, 0});
  EventSearch search;
  search.crossings = false;
  search.moonSet = 1u << kTitan;
  search.seenFromEarth = false;
  search.elongations = false;
  for (auto _ : state) benchmark::DoNotOptimize(FindEvents(PreciseSky(), from, to, search));
}
BENCHMARK(BM_EventsYearTitanShadows)->Unit(benchmark::kMillisecond)->Iterations(1);

// A year of nights at one site with a search that finds nothing, as
// ringeye-events --from 2026-01-01 --days 365 --site 51.5,0 --kind
// ring-crossing asks for it: the rings are not crossed in 2026.
void BM_NightsYear(benchmark::State& state) {
  const Site london{51.5, 0, 0};
  const double from = JulianDayOf({2026, 1, 1, 0, 0, 0});
  EventSearch search;
  search.moons = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindEvents(PreciseSky(), from, from + 365, search));
    SiteSky sky(london);
    for (double noon = LocalMeanNoon(from, london.longitude) - 1; noon < from + 365; noon += 1) {
      benchmark::DoNotOptimize(NightAt(sky, noon, Twilight::kNautical));
    }
  }
}
BENCHMARK(BM_NightsYear)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ringeye
