// The main screen made ready for the drawing and sky benchmarks, on the
// headless host, in either model of the moons.
#pragma once

#include "ephemeris/sky_geometry.h"
#include "platform/facility.h"
#include "platform/headless_host.h"
#include "support/main_screen_scene.h"

namespace ringeye {

struct BenchFixture {
  Screen screen;
  HeadlessHost host{screen, ClockReading{}, {}};
  Facility io{screen, host};
  ObservationState s;
  explicit BenchFixture(MoonModel model = MoonModel::kClassic, float year = 2000, float month = 1,
                        float day = 1) {
    testing::PrepareMainScreen(s, io, year, month, day);
    if (model == MoonModel::kClassic) return;  // the sky is already computed
    s.moonModel = model;
    ComputeSkyGeometry(s);
  }
};

}  // namespace ringeye
