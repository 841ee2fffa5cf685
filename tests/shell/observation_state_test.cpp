// The record's start values: constants from the single pi, the moon table, the settings.
#include "shell/observation_state.h"

#include <gtest/gtest.h>

namespace ringeye {
namespace {

// Every constant comes from the float pi 3.1415927. The degree-to-radian factor is worked out in
// double and narrowed to float, and the later values multiply by that narrowed factor. The checks
// are exact, so any change in where values widen or narrow breaks them.
TEST(InitialiseState, ConstantsComeFromTheSinglePi) {
  ObservationState s;
  InitialiseState(s);
  EXPECT_EQ(s.pi, 3.1415927f);
  EXPECT_EQ(s.degToRad, static_cast<float>(static_cast<double>(3.1415927f) / 180.0));
  EXPECT_EQ(s.obliquity, static_cast<float>(23.4392795 * static_cast<double>(s.degToRad)));
  // Epoch longitudes are single-precision degrees first, then radians.
  EXPECT_EQ(s.epochLongitude[7],
            static_cast<float>(static_cast<double>(266.6977f) * static_cast<double>(s.degToRad)));
  EXPECT_EQ(s.orbitElement[1], static_cast<float>(165.322242 * static_cast<double>(s.degToRad)));
  EXPECT_EQ(s.epochJd, 2444238.5);
  EXPECT_EQ(s.periodDays[8], 79.9208313);
  EXPECT_EQ(s.programBaseName, "RINGEYE");
}

// Moon entries use indices 1 to 8, with 0 and 9 left empty. poleLabel is indexed by -1, 0 and 1.
TEST(InitialiseState, MoonTableAndSettings) {
  ObservationState s;
  InitialiseState(s);
  EXPECT_EQ(s.satelliteName[1], "Mimas");
  EXPECT_EQ(s.satelliteName[8], "Iapetus");
  EXPECT_TRUE(s.satelliteName[0].empty());
  EXPECT_TRUE(s.satelliteName[9].empty());
  EXPECT_EQ(s.magnitude[1], 13.0f);
  for (std::size_t k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.moonColour[k], 15);
    EXPECT_EQ(s.moonDotRadius[k], (k == 5 || k == 6) ? 1 : 0);
  }
  EXPECT_EQ(s.poleLabel[1], "SOUTH");
  EXPECT_EQ(s.poleLabel[-1], "NORTH");
  EXPECT_TRUE(s.poleLabel[0].empty());
  EXPECT_EQ(s.zoomLevel, 5);
  // showOrbits is 0 and its partner 1, while plainMoons is 1 and its partner 0.
  EXPECT_EQ(s.showOrbits + s.showOrbitsPartner, 1);
  EXPECT_EQ(s.showOrbits, 0);
  EXPECT_EQ(s.plainMoons, 1);
  EXPECT_EQ(s.plainMoonsPartner, 0);
  // The row and screen-size fields start at zero.
  EXPECT_EQ(s.infoRow, 0);
  EXPECT_EQ(s.screenMaxX, 0);
  EXPECT_EQ(s.pixelAspect, 0);
}

}  // namespace
}  // namespace ringeye
