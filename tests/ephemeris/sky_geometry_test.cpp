// The classic sky: Julian dates, Saturn's geometry, the moons' angles and offsets.
#include "ephemeris/sky_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/record_at.h"
#include "time/calendar.h"

namespace ringeye {
namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

ObservationState At(float year, float month, float day, float hour, float minute,
                    float second = 0) {
  ObservationState s = testing::RecordAt({year, month, day, hour, minute, second});
  ComputeSkyGeometry(s);
  return s;
}

TEST(JulianDate, WorkedDays) {
  struct Case {
    float y, m, d;
    double jd;
  };
  // Julian dates at 0h UT from the standard tables for 1900 to 2100; up to
  // 1585 the model counts in the Julian calendar, so the 1582 and 1585 dates
  // are Julian-calendar dates (worked by hand), 1586-01-01 the first Gregorian.
  const Case cases[] = {
      {2000, 1, 1, 2451544.5},   {1980, 1, 1, 2444239.5},   {1996, 2, 29, 2450142.5},
      {1900, 3, 1, 2415079.5},   {2100, 3, 1, 2488128.5},   {1582, 10, 4, 2299159.5},
      {1582, 10, 15, 2299170.5}, {1585, 12, 31, 2300343.5}, {1586, 1, 1, 2300334.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.y << "-" << c.m << "-" << c.d);
    EXPECT_EQ(At(c.y, c.m, c.d, 0, 0).julianDate, c.jd);
  }
  EXPECT_EQ(At(2000, 1, 1, 0, 0).daysSinceEpoch, 7306.0f);
  EXPECT_EQ(At(1980, 1, 1, 0, 0).daysSinceEpoch, 1.0f);
}

TEST(JulianDate, MinutesCountSecondsDoNot) {
  // Minute 70 of hour 12 is minute 10 of hour 13, straight from the fields.
  ObservationState a;
  InitialiseState(a);
  a.utYear = 2000;
  a.utMonth = 6;
  a.utDay = 15;
  a.utHour = 12;
  a.minute = 70;
  ComputeSkyGeometry(a);
  const ObservationState b = At(2000, 6, 15, 13, 10);
  EXPECT_EQ(a.julianDate, b.julianDate);

  const ObservationState c = At(2000, 6, 15, 12, 34, 0), d = At(2000, 6, 15, 12, 34, 59);
  EXPECT_EQ(c.julianDate, d.julianDate);
  for (std::size_t k = 1; k <= 8; ++k) EXPECT_EQ(c.satelliteAngle[k], d.satelliteAngle[k]);
  EXPECT_EQ(c.ringTiltFromEarth, d.ringTiltFromEarth);
}

// The classic model's values for 2000-01-01 0h UT, worked out by hand from
// its formulas to the digits shown (not an almanac's values).
TEST(SkyGeometry, FirstOfJanuary2000) {
  const ObservationState s = At(2000, 1, 1, 0, 0);
  EXPECT_NEAR(s.ringTiltFromEarth * kDeg, 18.94, 0.01);
  EXPECT_NEAR(s.saturnRightAscension, 0.6686, 0.0001);
  EXPECT_NEAR(s.saturnRightAscension * 12 / M_PI, 2.55, 0.005);
  EXPECT_NEAR(s.saturnDeclination * kDeg, 12.46, 0.005);
  EXPECT_NEAR(s.earthSaturnDistance, 8.644, 0.0005);
  EXPECT_NEAR(s.phaseAngle * kDeg, 5.31, 0.005);
  EXPECT_NEAR(s.saturnHelioLongitude * kDeg, 45.21, 0.005);
  EXPECT_NEAR(s.earthHelioLongitude * kDeg, 99.59, 0.005);
  const double moons[] = {255.3, 313.1, 358.1, 21.5, 284.7, 272.2, 176.3, 357.0};
  for (std::size_t k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(s.satelliteAngle[k] * kDeg, moons[k - 1], 0.2);
  }
  EXPECT_NEAR(s.iapetusOrbitTilt * kDeg, 14.99, 0.01);
  EXPECT_NEAR(s.iapetusOrbitRotation * kDeg, -13.53, 0.01);
  EXPECT_NEAR(s.ringPoleCoDeclination * kDeg, 6.49, 1e-5);
  EXPECT_NEAR(s.iapetusPoleRightAscension * kDeg, 320.1, 1e-4);
}

TEST(SkyGeometry, RingTiltThroughTheCrossings) {
  EXPECT_NEAR(At(1995, 8, 10, 0, 0).ringTiltFromEarth * kDeg, -0.14, 0.01);
  EXPECT_NEAR(At(2003, 12, 31, 0, 0).ringTiltFromEarth * kDeg, 25.55, 0.01);
}

TEST(SkyGeometry, AnglesStayInOneTurnLongBeforeTheEpoch) {
  for (float year : {1200.0f, 1700.0f, 1979.0f, 2400.0f}) {
    for (float day = 1; day <= 28; day += 9) {
      const ObservationState s = At(year, 7, day, 5, 17);
      SCOPED_TRACE(::testing::Message() << year << " day " << day);
      if (year < 1980) {
        EXPECT_LT(s.daysSinceEpoch, 0);
      }
      for (std::size_t k = 1; k <= 8; ++k) {
        EXPECT_GE(s.satelliteAngle[k], 0.0f);
        EXPECT_LT(s.satelliteAngle[k], 2 * s.pi);
      }
      EXPECT_GE(s.earthTrueAnomaly, 0.0f);
      EXPECT_LT(s.earthTrueAnomaly, 2 * s.pi);
      EXPECT_GE(s.saturnRightAscension, 0.0f);
      EXPECT_LT(s.saturnRightAscension, 2 * s.pi);
    }
  }
}

TEST(SkyGeometry, AnAngleAHairBelowATurnIsStoredAsZero) {
  // Push Mimas's epoch longitude across the point where its angle wraps: every
  // stored angle must stay below a whole turn.
  ObservationState s = At(2000, 1, 1, 0, 0);
  const float base = s.epochLongitude[1] - s.satelliteAngle[1];
  const float turn = 2 * s.pi;
  int wrapped = 0;
  float e = base + turn;
  for (int i = 0; i < 64; ++i) e = std::nextafter(e, 0.0f);
  for (int i = 0; i < 128; ++i, e = std::nextafter(e, 100.0f)) {
    s.epochLongitude[1] = e;
    ComputeSkyGeometry(s);
    EXPECT_GE(s.satelliteAngle[1], 0.0f);
    EXPECT_LT(s.satelliteAngle[1], turn);
    if (s.satelliteAngle[1] < 0.001f) ++wrapped;
  }
  EXPECT_GT(wrapped, 0);
}

TEST(FullCircleAngle, Quadrants) {
  const float pi = 3.1415927f;
  struct Case {
    double y, x, expected;
  };
  // Expected angles from the quadrant each (x, y) lies in, worked by hand.
  const Case cases[] = {
      {1, 1, M_PI / 4}, {1, -1, 3 * M_PI / 4}, {-1, -1, 5 * M_PI / 4}, {-1, 1, 7 * M_PI / 4},
      {1, 0, M_PI / 2}, {-1, 0, 3 * M_PI / 2}, {0, -1, M_PI},          {0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.y << "," << c.x);
    EXPECT_NEAR(FullCircleAngle(c.y, c.x, pi), c.expected, 1e-6);
  }
  EXPECT_EQ(FullCircleAngle(0, -1, pi), pi);  // the stored pi, not the exact one
}

TEST(MoonOffsetKm, ProjectionCases) {
  ObservationState s = At(2000, 1, 1, 0, 0);
  const double r = s.orbitRadiusKm[3], sinB = std::sin(static_cast<double>(s.ringTiltFromEarth));
  s.satelliteAngle[3] = 0;
  auto earth = MoonOffsetKm(s, 1, 3), polar = MoonOffsetKm(s, 2, 3);
  EXPECT_DOUBLE_EQ(earth.u, 0);
  EXPECT_DOUBLE_EQ(earth.w, r * sinB);
  EXPECT_DOUBLE_EQ(polar.u, 0);
  EXPECT_DOUBLE_EQ(polar.w, r);
  s.satelliteAngle[3] = static_cast<float>(M_PI / 2);
  earth = MoonOffsetKm(s, 1, 3);
  polar = MoonOffsetKm(s, 2, 3);
  EXPECT_NEAR(earth.u, -r, 1e-6 * r);
  EXPECT_NEAR(earth.w, 0, 1e-6 * r);
  EXPECT_NEAR(polar.u, -r, 1e-6 * r);

  // Edge-on rings: the inner moons sit on the ring line, Iapetus does not.
  s.ringTiltFromEarth = 0;
  s.satelliteAngle[8] = 0.3f;
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(MoonOffsetKm(s, 1, k).w, 0);
  EXPECT_GT(std::fabs(MoonOffsetKm(s, 1, 8).w), 1e5);
}

}  // namespace
}  // namespace ringeye
