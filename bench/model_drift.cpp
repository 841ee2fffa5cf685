// How far the classic model's moons stand from the precise model's, year by
// year: the median east-west difference along the rings' line, in Saturn
// radii, and how often a moon is drawn on the wrong side (in front instead of
// behind, or the other way). Prints a Markdown table for the README:
//   ringeye-model-drift [FIRST_YEAR LAST_YEAR [STEP_YEARS]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ephemeris/sky_geometry.h"
#include "ephemeris/sky_source.h"
#include "shell/observation_state.h"
#include "time/calendar.h"

namespace {

using namespace ringeye;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int first = argc > 2 ? std::atoi(argv[1]) : 1980;
  const int last = argc > 2 ? std::atoi(argv[2]) : 2040;
  const int step = argc > 3 ? std::atoi(argv[3]) : 5;
  const int moons[] = {1, 2, 3, 4, 5, 6, 7, 8};
  ObservationState classic, precise;
  InitialiseState(classic);
  InitialiseState(precise);
  precise.sky = &PreciseSky();
  std::printf("| year |");
  for (int k : moons) std::printf(" %s |", classic.satelliteName[Ix(k)].c_str());
  std::printf(" wrong side |\n|---|");
  for (int k = 0; k < 9; ++k) std::printf("---|");
  std::printf("\n");
  for (int year = first; year <= last; year += step) {
    std::vector<double> diff[9];
    int wrong = 0, all = 0;
    // Every 7 hours through the year (7 and 24 share no factor: all hours come round).
    for (int hours = 0; hours < 365 * 24; hours += 7) {
      for (ObservationState* s : {&classic, &precise}) {
        s->utOffsetHours = 0;
        s->localYear = static_cast<float>(year);
        s->localMonth = 1;
        s->localDay = 1;
        s->localHour = static_cast<float>(hours);
        s->minute = 0;
        s->second = 0;
        NormaliseCalendar(*s);
        ComputeSkyGeometry(*s);
      }
      for (int k : moons) {
        const double a = MoonOffsetKm(classic, 1, k).u, b = MoonOffsetKm(precise, 1, k).u;
        diff[k].push_back(std::abs(a - b) / static_cast<double>(classic.saturnRadiusKm));
        wrong += MoonInFront(classic, k) != MoonInFront(precise, k);
        ++all;
      }
    }
    std::printf("| %d |", year);
    for (int k : moons) std::printf(" %.1f |", Median(diff[k]));
    std::printf(" %.0f %% |\n", 100.0 * wrong / all);
  }
  return 0;
}
