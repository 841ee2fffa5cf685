// A telescope's reach among the moons' events.
#include "almanac/aperture.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/globe.h"
#include "ephemeris/precise_sky.h"
#include "ephemeris/sky_source.h"
#include "shell/moon_table.h"

namespace ringeye {

double LimitingMagnitude(double apertureMm) { return 2.7 + 5 * std::log10(apertureMm); }

double LeastShadowArcsec(double apertureMm) { return 116 / apertureMm / 3; }

ApertureSky::ApertureSky(double apertureMm) : apertureMm_(apertureMm) {
  InitialiseState(state_);
  state_.sky = &PreciseSky();
}

bool ApertureSky::Shows(const Event& e) {
  if (e.moon == 0) return true;
  const double apertureMm = apertureMm_;
  ObservationState& s = state_;
  s.julianDate = e.time;
  ComputePreciseSky(s);
  if (e.kind == EventKind::kShadowTransit) {
    // The umbra where it meets the globe: the moon's radius less the Sun's
    // angular radius over the moon's distance from Saturn.
    const int k = e.moon;
    const double distance =
        std::hypot(s.moonEastKm[Ix(k)], s.moonNorthKm[Ix(k)], s.moonDepthKm[Ix(k)]);
    const double sunKm = static_cast<double>(s.saturnSunDistance) * kAuKm;
    const double umbra = std::max(MoonOf(k).radiusKm - distance * kSunRadiusKm / sunKm, 0.0);
    const double across =
        2 * umbra / (static_cast<double>(s.saturnRadiusKm)) * s.saturnRadiusArcsec;
    return across >= LeastShadowArcsec(apertureMm);
  }
  const int k = e.passive != 0 ? e.passive : e.moon;
  return static_cast<double>(s.magnitude[Ix(k)]) <= LimitingMagnitude(apertureMm) - kGlareMargin;
}

}  // namespace ringeye
