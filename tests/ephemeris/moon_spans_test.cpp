// The moons' fitted spans against the TASS series itself: every moon, at
// thousands of instants spread over the precise model's years.
#include "ephemeris/moon_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace ringeye {
namespace {

// Both cuts: the sky's (its nodes summed through the terms' turns, and time
// walking from span to span) and the almanac's.
TEST(MoonSpans, FitsStayOnTheSeries) {
  for (const MoonSpans::Cut cut : {MoonSpans::Cut::kSky, MoonSpans::Cut::kAlmanac}) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> instant(2305447.5, 2634166.5);  // 1600-2500
    MoonSpans spans;
    spans.cut = cut;
    double worst[8] = {}, worstRate[8] = {};  // AU, AU/day
    auto check = [&](double jd) {
      const auto fitted = TassMoonsThroughSpans(jd, spans);
      const auto truth = TassMoonsAt(jd, TassFrame::kEquator);
      for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
          worst[i] = std::max(worst[i], std::fabs(fitted[i].position[c] - truth[i].position[c]));
          worstRate[i] =
              std::max(worstRate[i], std::fabs(fitted[i].velocity[c] - truth[i].velocity[c]));
        }
      }
    };
    for (int n = 0; n < 600; ++n) {
      const double jd = instant(random);
      TassMoonsThroughSpans(jd, spans);  // the first in its span: straight from the series
      check(jd + 1e-3);
      // On through the next spans, as an animation walks.
      for (int step = 1; step <= 3; ++step) check(jd + step * 0.9);
    }
    for (std::size_t i = 0; i < 8; ++i) {
      std::printf("%s, moon %zu: position within %.2e AU, velocity within %.2e AU/day\n",
                  cut == MoonSpans::Cut::kSky ? "sky" : "almanac", i, worst[i], worstRate[i]);
      EXPECT_LT(worst[i], 1e-11) << i;      // 1.5 m
      EXPECT_LT(worstRate[i], 1e-10) << i;  // 1.7 mm/s
    }
  }
}

}  // namespace
}  // namespace ringeye
