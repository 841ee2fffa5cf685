// The precise model against JPL: each moon's apparent offset from Saturn's
// centre at five instants from 1950 to 2010, from JPL Horizons' state vectors
// (numerically integrated, independent of TASS 1.7 and VSOP87) reduced as the
// program reduces its own (third_party/jpl/README.md says how).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/precise_sky.h"
#include "ephemeris/sky_source.h"
#include "shell/moon_table.h"
#include "shell/observation_state.h"

namespace ringeye {
namespace {

struct Reference {
  double jdUt;         // the instant of observation, UT
  std::string moon;    // "Mimas" ... "Iapetus"
  double east, north;  // apparent offset, Saturn radii of 60,330 km, J2000 sky axes
};

std::vector<Reference> References() {
  std::ifstream in(RINGEYE_JPL_DIR "/apparent_offsets.csv");
  EXPECT_TRUE(in) << "apparent_offsets.csv";
  std::vector<Reference> rows;
  std::string line;
  std::getline(in, line);  // the column names
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string field; std::getline(ss, field, ',');) f.push_back(field);
    if (f.size() < 5) continue;
    rows.push_back({std::stod(f[1]), f[2], std::stod(f[3]), std::stod(f[4])});
  }
  return rows;
}

// TASS 1.7's own accuracy against observations: Mimas within 0.035 radii,
// Enceladus to Titan within 0.005, Iapetus within 0.02.
TEST(Jpl, EveryMoonsApparentOffsetWithinTheTheorysAccuracy) {
  const std::map<std::string, double> kWithin = {
      {"Mimas", 0.035}, {"Enceladus", 0.005}, {"Tethys", 0.005}, {"Dione", 0.005},
      {"Rhea", 0.005},  {"Titan", 0.005},     {"Iapetus", 0.02}};
  const std::vector<Reference> rows = References();
  ASSERT_EQ(rows.size(), 35u);  // seven moons at five instants
  std::map<std::string, double> worst;
  for (const Reference& r : rows) {
    SCOPED_TRACE(r.moon + " at JD " + std::to_string(r.jdUt));
    const int k = MoonNamed(r.moon);
    ASSERT_NE(k, 0);
    ObservationState s;
    InitialiseState(s);
    s.sky = &PreciseSky();
    s.moonSpans.enabled = false;  // the series themselves
    s.julianDate = r.jdUt;
    ComputePreciseSky(s);
    const double R = 60330;  // km, the reference's radius
    const double east = s.moonEastKm[Ix(k)] / R, north = s.moonNorthKm[Ix(k)] / R;
    const double miss = std::hypot(east - r.east, north - r.north);
    worst[r.moon] = std::max(worst[r.moon], miss);
    EXPECT_LT(miss, kWithin.at(r.moon)) << "east " << east << " (JPL " << r.east << "), north "
                                        << north << " (JPL " << r.north << ")";
  }
  for (const auto& [moon, miss] : worst) {
    std::printf("%-9s worst %.4f radii (%.0f km)\n", moon.c_str(), miss, miss * 60330);
  }
}

}  // namespace
}  // namespace ringeye
