// The precise model: the TASS 1.7 evaluator against the data's check values,
// the sky projection against its worked example, the planets' nodes against
// the theory itself, and Delta T.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/delta_t.h"
#include "ephemeris/planets.h"
#include "ephemeris/precise_sky.h"
#include "ephemeris/sky_geometry.h"
#include "ephemeris/sky_source.h"
#include "ephemeris/tass17.h"
#include "support/record_at.h"

namespace ringeye {
namespace {

// The data rows of one of the check files (third_party/tass17), split at commas.
std::vector<std::vector<std::string>> CheckRows(const std::string& name) {
  std::ifstream in(std::string(RINGEYE_TASS_DIR) + "/" + name);
  EXPECT_TRUE(in) << name;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {  // the column names
      header = false;
      continue;
    }
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, ',')) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

int TassIndexOf(const std::string& name) {
  const char* names[] = {"Mimas", "Enceladus", "Tethys",  "Dione",
                         "Rhea",  "Titan",     "Iapetus", "Hyperion"};
  for (int i = 0; i < 8; ++i) {
    if (name == names[i]) return i;
  }
  return -1;
}

// Elements and positions at two instants, from an independent evaluator
// (check_values.csv, written to 1e-12 AU).
TEST(Tass17, ReproducesTheCheckValues) {
  const auto rows = CheckRows("check_values.csv");
  ASSERT_EQ(rows.size(), 16u);
  for (const auto& r : rows) {
    SCOPED_TRACE(r[0] + " " + r[1]);
    const double jd = std::stod(r[0]);
    const auto i = static_cast<std::size_t>(TassIndexOf(r[1]));
    const auto ecl = TassMoonsAt(jd, TassFrame::kEcliptic)[i].position;
    const auto equ = TassMoonsAt(jd, TassFrame::kEquator)[i].position;
    for (std::size_t c = 0; c < 3; ++c) {
      EXPECT_NEAR(ecl[c], std::stod(r[2 + c]), 1e-9);
      EXPECT_NEAR(equ[c], std::stod(r[5 + c]), 1e-9);
    }
    const TassElements e = TassElementsAt(jd)[i];
    EXPECT_NEAR(e.n, std::stod(r[8]), 1e-12);
    EXPECT_NEAR(e.lambda, std::stod(r[9]), 1e-11);
    EXPECT_NEAR(e.k, std::stod(r[10]), 1e-12);
    EXPECT_NEAR(e.h, std::stod(r[11]), 1e-12);
    EXPECT_NEAR(e.q, std::stod(r[12]), 1e-12);
    EXPECT_NEAR(e.p, std::stod(r[13]), 1e-12);
  }
}

// The sky projection's worked example (check_offsets.csv): Saturn's vector
// and light time as given there, the moons from our own evaluator, offsets in
// the data's radius of 60 268 km.
TEST(Tass17, ReproducesTheWorkedOffsets) {
  const Vec3 toSaturn = {9.6816522948, -0.4994150258, -0.6338304551};  // AU, from the file
  const double tau = 0.0561104454;                                     // days, from the file
  const auto rows = CheckRows("check_offsets.csv");
  ASSERT_EQ(rows.size(), 8u);
  for (const auto& r : rows) {
    SCOPED_TRACE(r[1]);
    const double jd = std::stod(r[0]);
    const auto i = static_cast<std::size_t>(TassIndexOf(r[1]));
    const Vec3 m = TassMoonsAt(jd - tau, TassFrame::kEquator)[i].position;
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(m[c], std::stod(r[2 + c]), 1e-9);
    const SkyOffset o = ProjectOnSky(toSaturn, m, 60268);
    EXPECT_NEAR(o.east, std::stod(r[5]), 1e-4);
    EXPECT_NEAR(o.north, std::stod(r[6]), 1e-4);
    EXPECT_EQ(o.depth < 0, r[7] == "1");
  }
}

// A moon's velocity (that of its osculating ellipse) is the rate of its
// position: within 0.2 %, and 2 % for Hyperion, whose short-period
// perturbations the ellipse does not follow. It only moves a moon back along
// its path for its extra light time (at most 12 s), so 2 % is 0.3 km.
TEST(Tass17, VelocityIsThePositionsRate) {
  const double jd = 2461041.5, h = 1e-3;  // days
  const auto now = TassMoonsAt(jd, TassFrame::kEquator);
  const auto before = TassMoonsAt(jd - h, TassFrame::kEquator);
  const auto after = TassMoonsAt(jd + h, TassFrame::kEquator);
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    for (std::size_t c = 0; c < 3; ++c) {
      const double rate = (after[i].position[c] - before[i].position[c]) / (2 * h);
      const double share = i == 7 ? 2e-2 : 2e-3;  // Hyperion is TASS moon 7
      EXPECT_NEAR(now[i].velocity[c], rate, share * std::fabs(now[i].velocity[c]) + 1e-9);
    }
  }
}

// The interpolated nodes stay within 1e-9 AU of the theory called directly,
// over a month of odd instants.
TEST(Planets, NodesAgreeWithTheTheory) {
  PlanetNodes earthNodes, saturnNodes;
  for (double jd = 2461000.123; jd < 2461030; jd += 0.37) {
    for (Planet p : {Planet::kEarth, Planet::kSaturn}) {
      const Vec3 a = HeliocentricPosition(p, jd, p == Planet::kEarth ? earthNodes : saturnNodes);
      const Vec3 b = HeliocentricPositionDirect(p, jd);
      for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 1e-9) << jd;
    }
  }
}

// A moon's offset in the record is the angle between its direction and
// Saturn's centre's from the Earth, as a length at Saturn's distance: worked
// here from the two directions themselves, for moons in front of Saturn and
// beyond it. Iapetus, far out and deep, shows the difference from a plain
// projection best (about 0.001 of its offset).
TEST(PreciseSky, OffsetsAreApparentAngles) {
  for (const float day : {3.0f, 23.0f, 43.0f, 63.0f}) {
    ObservationState s = testing::RecordAt({2026, 1, day, 21, 30, 0});
    s.sky = &PreciseSky();
    ComputeSkyGeometry(s);
    PlanetNodes earthNodes, saturnNodes;
    const PrecisePlanets p = PrecisePlanetsAt(s.julianDate, earthNodes, saturnNodes);
    MoonSpans direct;
    direct.enabled = false;
    const std::array<Vec3, 9> seen = PreciseMoonsSeen(p, direct);
    const double distance = std::sqrt(Dot(p.toSaturn, p.toSaturn));  // AU
    for (std::size_t k = 1; k <= 8; ++k) {
      SCOPED_TRACE(k);
      const Vec3 toMoon = Minus(p.toSaturn, Scaled(seen[k], -1));
      const Vec3 c = Cross(toMoon, p.toSaturn);
      const double angle = std::atan2(std::sqrt(Dot(c, c)), Dot(toMoon, p.toSaturn));  // rad
      const double expected = angle * distance * kAuKm;                                // km
      const double offset = std::hypot(s.moonEastKm[k], s.moonNorthKm[k]);
      EXPECT_NEAR(offset, expected, 1e-7 * expected + 1e-6);
      EXPECT_NEAR(std::hypot(s.moonAlongRingsKm[k], s.moonTowardPoleKm[k]), expected,
                  1e-7 * expected + 1e-6);
      // Beyond Saturn a moon looks nearer its centre than it stands across
      // the line of sight; in front, farther.
      const double across = std::hypot(Dot(seen[k], p.east), Dot(seen[k], p.north)) * kAuKm;
      EXPECT_EQ(offset<across, s.moonDepthKm[k]> 0);
    }
  }
}

// Delta T: observed values inside the table, published predictions after it,
// and no step or kink where one rule hands over to the next.
TEST(DeltaT, ObservedPredictedAndJoined) {
  const auto jd = [](double year) { return 2451545.0 + (year - 2000) * 365.25; };
  const struct {
    double year, seconds, within;
    const char* source;
  } cases[] = {
      {2000.0, 63.83, 0.05, "IERS, observed"},
      {2020.0, 69.36, 0.05, "IERS, observed"},
      {2023.33, 69.18, 0.2, "USNO, observed (maia.usno.navy.mil, in astronomia's data)"},
      {2026.0, 69.25, 0.75, "must lie within 68.5-70 s"},
      {2030.0, 69.85, 0.5, "USNO prediction of 2022-2032 (astronomia's data)"},
      {2032.0, 70.47, 0.5, "USNO prediction of 2022-2032 (astronomia's data)"},
      {2300.0, -20.0 + 32 * 4.8 * 4.8, 1e-9, "Morrison & Stephenson's parabola"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_NEAR(DeltaTSeconds(jd(c.year)), c.seconds, c.within) << c.source;
  }
  for (const double year : {1900.0, 2025.0, 2200.0}) {
    SCOPED_TRACE(year);
    const double e = 1e-4, step = 0.1;  // years
    EXPECT_NEAR(DeltaTSeconds(jd(year - e)), DeltaTSeconds(jd(year + e)), 1e-3);
    const double before = (DeltaTSeconds(jd(year - e)) - DeltaTSeconds(jd(year - e - step))) / step;
    const double after = (DeltaTSeconds(jd(year + e + step)) - DeltaTSeconds(jd(year + e))) / step;
    if (year != 1900.0) {               // the table's kink at 1900 stays as it was
      EXPECT_NEAR(before, after, 0.2);  // s per year
    }
  }
}

}  // namespace
}  // namespace ringeye
