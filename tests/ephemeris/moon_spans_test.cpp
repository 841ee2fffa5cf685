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

TEST(MoonSpans, FitsStayOnTheSeries) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> instant(2305447.5, 2634166.5);  // 1600-2500
  MoonSpans spans;
  double worst[8] = {}, worstRate[8] = {};  // AU, AU/day
  for (int n = 0; n < 600; ++n) {
    const double jd = instant(random);
    TassMoonsThroughSpans(jd, spans);  // the first in its span: straight from the series
    const auto fitted = TassMoonsThroughSpans(jd + 1e-3, spans);
    const auto truth = TassMoonsAt(jd + 1e-3, TassFrame::kEquator);
    for (std::size_t i = 0; i < 8; ++i) {
      for (std::size_t c = 0; c < 3; ++c) {
        worst[i] = std::max(worst[i], std::fabs(fitted[i].position[c] - truth[i].position[c]));
        worstRate[i] =
            std::max(worstRate[i], std::fabs(fitted[i].velocity[c] - truth[i].velocity[c]));
      }
    }
  }
  for (std::size_t i = 0; i < 8; ++i) {
    std::printf("moon %zu: position within %.2e AU, velocity within %.2e AU/day\n", i, worst[i],
                worstRate[i]);
    EXPECT_LT(worst[i], 1e-11) << i;      // 1.5 m
    EXPECT_LT(worstRate[i], 1e-10) << i;  // 1.7 mm/s
  }
}

}  // namespace
}  // namespace ringeye
