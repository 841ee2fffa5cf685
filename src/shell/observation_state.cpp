// Start values of the shared record.
#include "shell/observation_state.h"

#include "platform/palette.h"

namespace ringeye {

void InitialiseState(ObservationState& s) {
  s = ObservationState{};
  s.pi = 3.1415927f;
  s.degToRad = Single(double(s.pi) / 180.0);
  s.programBaseName = "RINGEYE";

  s.saturnDailyMotion = Single(2.0 * double(s.pi) / 10759.1982);
  s.earthDailyMotion = Single(2.0 * double(s.pi) / 365.2568);
  s.saturnEccentricity = 0.0556155f;
  s.earthEccentricity = 0.016718f;
  s.earthSemiMajorAxis = 1.0f;
  s.saturnSemiMajorAxis = 9.5547466f;
  s.obliquity = Single(23.4392795 * double(s.degToRad));

  struct Row {
    const char* name;
    float radius, magnitude, dot, colour;
    double period;
    float epochDegrees;
  };
  static const Row kMoons[8] = {
      {"Mimas", 185600, 13.0f, 0, colour::kWhite, 0.9425049, 18.2919f},
      {"Enceladus", 238100, 11.8f, 0, colour::kWhite, 1.3703731, 174.2135f},
      {"Tethys", 294700, 10.3f, 0, colour::kWhite, 1.8880926, 172.8546f},
      {"Dione", 377500, 10.2f, 0, colour::kWhite, 2.7375218, 76.8438f},
      {"Rhea", 527200, 9.8f, 1, colour::kWhite, 4.5191631, 37.2555f},
      {"Titan", 1221600, 8.4f, 1, colour::kWhite, 15.9669028, 57.7005f},
      {"Hyperion", 1483000, 14.3f, 0, colour::kWhite, 21.3174647, 266.6977f},
      {"Iapetus", 3560100, 11.2f, 0, colour::kWhite, 79.9208313, 197.7663f},
  };
  for (std::size_t k = 1; k <= 8; ++k) s.satelliteName[k] = kMoons[k - 1].name;
  for (std::size_t k = 1; k <= 8; ++k) s.orbitRadiusKm[k] = kMoons[k - 1].radius;
  for (std::size_t k = 1; k <= 8; ++k) s.magnitude[k] = kMoons[k - 1].magnitude;
  for (std::size_t k = 1; k <= 8; ++k) s.moonDotRadius[k] = kMoons[k - 1].dot;
  for (std::size_t k = 1; k <= 8; ++k) s.moonColour[k] = kMoons[k - 1].colour;
  for (std::size_t k = 1; k <= 8; ++k) s.periodDays[k] = kMoons[k - 1].period;

  s.saturnRadiusKm = 60330;
  s.ringRadiusKm[1] = 92000;
  s.ringRadiusKm[2] = 117500;
  s.ringRadiusKm[3] = 122500;
  s.ringRadiusKm[4] = 136500;
  s.satelliteCount = 8;

  s.poleLabel[1] = "SOUTH";
  s.poleLabel[-1] = "NORTH";

  s.epochJd = 2444238.5;
  static const double kElementDegrees[6] = {165.322242, 92.6653974, 113.4888341,
                                            2.4893741,  98.83354,   102.596403};
  for (std::size_t i = 1; i <= 6; ++i) {
    s.orbitElement[i] = Single(kElementDegrees[i - 1] * double(s.degToRad));
  }
  for (std::size_t k = 1; k <= 8; ++k) {
    s.epochLongitude[k] = Single(double(kMoons[k - 1].epochDegrees) * double(s.degToRad));
  }

  s.zoomLevel = 5;
  s.invertState = 1;
  s.xSign = 1;
  s.ySign = 1;
  s.showOrbits = 0;
  s.showOrbitsPartner = 1;
  s.plainMoons = 1;
  s.plainMoonsPartner = 0;
  s.zoomChanged = 0;
}

}  // namespace ringeye
