// Start values of the shared record.
#include "shell/observation_state.h"

#include "platform/palette.h"
#include "shell/moon_table.h"

namespace ringeye {

void InitialiseState(ObservationState& s) {
  // Resets every field to its default first, so nothing is left over from an earlier run; the
  // caller sets sky and fieldArcmin only after this call.
  s = ObservationState{};
  s.pi = 3.1415927f;
  // Derived from the single-precision pi rather than the exact value, like every angle converted
  // below.
  s.degToRad = Single(double(s.pi) / 180.0);
  s.programBaseName = "RINGEYE";

  // Mean daily motion is 2pi over the orbital period in days: for the Earth, 2pi / 365.2568 is
  // about 0.0172 rad/day.
  s.saturnDailyMotion = Single(2.0 * double(s.pi) / 10759.1982);
  s.earthDailyMotion = Single(2.0 * double(s.pi) / 365.2568);
  s.saturnEccentricity = 0.0556155f;
  s.earthEccentricity = 0.016718f;
  s.earthSemiMajorAxis = 1.0f;
  s.saturnSemiMajorAxis = 9.5547466f;
  s.obliquity = Single(23.4392795 * double(s.degToRad));

  // Copies table rows 1..8. Every mark starts plain white; the painted colours stay in the table.
  for (std::size_t k = 1; k <= kMoonCount; ++k) {
    const MoonFacts& moon = kMoonTable[k];
    s.satelliteName[k] = moon.name;
    s.orbitRadiusKm[k] = moon.orbitRadiusKm;
    s.magnitude[k] = moon.magnitude;
    s.moonDotRadius[k] = moon.plainDotRadius;
    s.moonColour[k] = colour::kWhite;
    s.periodDays[k] = moon.periodDays;
  }

  s.saturnRadiusKm = 60330;
  s.ringRadiusKm[1] = 92000;
  s.ringRadiusKm[2] = 117500;
  s.ringRadiusKm[3] = 122500;
  s.ringRadiusKm[4] = 136500;
  s.satelliteCount = 8;

  // Indexed by sign through SignedLabels; slot 0 stays empty.
  s.poleLabel[1] = "SOUTH";
  s.poleLabel[-1] = "NORTH";

  s.epochJd = 2444238.5;
  static const double kElementDegrees[6] = {165.322242, 92.6653974, 113.4888341,
                                            2.4893741,  98.83354,   102.596403};
  // The record's elements are numbered 1..6, while the degree array starts at 0.
  for (std::size_t i = 1; i <= 6; ++i) {
    s.orbitElement[i] = Single(kElementDegrees[i - 1] * double(s.degToRad));
  }
  for (std::size_t k = 1; k <= kMoonCount; ++k) {
    s.epochLongitude[k] = Single(double(kMoonTable[k].epochLongitudeDeg) * double(s.degToRad));
  }

  // The start settings are: zoom on moon 5's orbit, first orientation, no mirroring, orbits
  // hidden, plain marks. Each partner flag holds 1 minus its flag.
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
