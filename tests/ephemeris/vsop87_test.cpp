// Our own sum of VSOP87B: every published term against libnova's (the oracle),
// and the program's trimmed series against every term, as Saturn's direction
// from the Earth over the precise model's years.
#include "ephemeris/vsop87.h"

#include <gtest/gtest.h>
#include <libnova/earth.h>
#include <libnova/saturn.h>

#include <cmath>
#include <cstring>

#include "ephemeris/constants.h"
#include "ephemeris/vsop87_data.h"

namespace ringeye {
namespace vsop87::packed {  // the program's series packed as the page packs them
void PrepareSeries();
extern const Series kSeries[];
extern const int kSeriesCount;
}  // namespace vsop87::packed
namespace {

// The page's packed terms, read back when first asked for, are the
// program's doubles to the last bit.
TEST(Vsop87, PackedTermsReadBackExactly) {
  namespace trimmed = vsop87::trimmed;
  namespace packed = vsop87::packed;
  packed::PrepareSeries();
  ASSERT_EQ(packed::kSeriesCount, trimmed::kSeriesCount);
  int terms = 0;
  for (int s = 0; s < trimmed::kSeriesCount; ++s) {
    ASSERT_EQ(packed::kSeries[s].count, trimmed::kSeries[s].count);
    for (int i = 0; i < trimmed::kSeries[s].count; ++i, ++terms) {
      EXPECT_EQ(std::memcmp(&packed::kSeries[s].terms[i], &trimmed::kSeries[s].terms[i],
                            sizeof(vsop87::Term)),
                0)
          << "series " << s << ", term " << i;
    }
  }
  EXPECT_EQ(terms, vsop87::trimmed::kTermsKept);
}

struct Xyz {
  double x, y, z;
};
Xyz Cartesian(const EclipticLbr& p) {
  const std::array<double, 3> v = CartesianOf(p);
  return {v[0], v[1], v[2]};
}
double Distance(const Xyz& a, const Xyz& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

Xyz Fk5(const Vsop87Table& table, int planet, double jdTt) {
  return Cartesian(ToFk5(Vsop87At(table, planet, jdTt), jdTt));
}

// Julian dates (TT) of the first and the last day the precise model covers.
const double kFirst = 2305447.5;  // 1600-01-01
const double kLast = 2634166.5;   // 2500-12-31

TEST(Vsop87, EveryTermAgreesWithLibnova) {
  double worst = 0;  // AU
  for (double jd = kFirst; jd <= kLast; jd += 97.3) {
    for (int planet = 0; planet < 2; ++planet) {
      ln_helio_posn q{};  // degrees, degrees, AU
      if (planet == 0) {
        ln_get_earth_helio_coords(jd, &q);
      } else {
        ln_get_saturn_helio_coords(jd, &q);
      }
      const Xyz oracle = Cartesian({q.L * kRadPerDeg, q.B * kRadPerDeg, q.R});
      worst = std::max(worst, Distance(Fk5(FullVsop87(), planet, jd), oracle));
    }
  }
  EXPECT_LT(worst, 1e-8);
}

TEST(Vsop87, TrimmedSeriesKeepsSaturnsDirection) {
  double worst = 0;  // rad
  for (double jd = kFirst; jd <= kLast; jd += 23.3) {
    Xyz full = Fk5(FullVsop87(), 1, jd), trimmed = Fk5(TrimmedVsop87(), 1, jd);
    const Xyz earthFull = Fk5(FullVsop87(), 0, jd), earthTrimmed = Fk5(TrimmedVsop87(), 0, jd);
    full = {full.x - earthFull.x, full.y - earthFull.y, full.z - earthFull.z};
    trimmed = {trimmed.x - earthTrimmed.x, trimmed.y - earthTrimmed.y, trimmed.z - earthTrimmed.z};
    const double a = std::hypot(full.x, full.y, full.z),
                 b = std::hypot(trimmed.x, trimmed.y, trimmed.z);
    worst = std::max(worst, Distance({full.x / a, full.y / a, full.z / a},
                                     {trimmed.x / b, trimmed.y / b, trimmed.z / b}));
  }
  const double arcsec = worst / kRadPerDeg * 3600;
  std::printf("trimmed VSOP87: %d of %d terms, Saturn's direction within %.4f\"\n",
              vsop87::trimmed::kTermsKept, vsop87::trimmed::kTermsPublished, arcsec);
  EXPECT_LT(arcsec, 0.05);
}

}  // namespace
}  // namespace ringeye
