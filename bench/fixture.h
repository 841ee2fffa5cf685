// The main screen made ready for the drawing and sky benchmarks, on the
// headless host, in either model of the moons.
#pragma once

#include "ephemeris/sky_geometry.h"
#include "ephemeris/sky_source.h"
#include "hosts/headless_host.h"
#include "platform/facility.h"
#include "support/main_screen_scene.h"

namespace ringeye {

struct BenchFixture {
  Screen screen;
  HeadlessHost host{screen, ClockReading{}, {}};
  Facility io{screen, host};
  ObservationState s;
  explicit BenchFixture(const SkySource& sky = ClassicSky(), float year = 2000, float month = 1,
                        float day = 1) {
    testing::PrepareMainScreen(s, io, year, month, day);
    if (!sky.PlacesMoonsInSpace()) return;  // the classic sky is already computed
    s.sky = &sky;
    ComputeSkyGeometry(s);
  }
};

}  // namespace ringeye
