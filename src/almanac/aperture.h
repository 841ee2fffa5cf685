// What a telescope of a given aperture shows of the moons' events: a moon
// bright enough to be seen beside Saturn's glare, a shadow on the globe
// large enough to be made out. Pure: no screen, no clock, no files.
#pragma once

#include "almanac/events.h"

namespace ringeye {

// The faintest star an aperture of apertureMm millimetres shows on a dark
// night: 2.7 + 5 log10(D) (R. W. Sinnott's rule, Sky & Telescope).
double LimitingMagnitude(double apertureMm);

// Magnitudes a moon near Saturn must be brighter than a star at the limit:
// the planet's glare. With it, a 10-inch (254 mm) telescope is the least
// that shows Mimas (12.9) and Enceladus (11.7), as the help pages say.
inline constexpr double kGlareMargin = 1.5;

// The smallest dark spot on the globe an aperture shows, arcseconds: a
// third of Dawes's limit (116"/D mm), as a black shadow on the bright globe
// is seen well below the separation two equal stars need.
double LeastShadowArcsec(double apertureMm);

// What a telescope of apertureMm shows, asked event after event (the
// precise sky kept from one to the next).
class ApertureSky {
 public:
  explicit ApertureSky(double apertureMm);
  // Whether it shows the event: for a shadow transit, the shadow's umbra on
  // the globe at least LeastShadowArcsec across; for a mutual event, the
  // passive moon and for any other moon's event the moon itself at least
  // kGlareMargin brighter than the limit; a crossing of the ring plane
  // always. In the precise model's sky at the event's middle.
  bool Shows(const Event& e);

 private:
  double apertureMm_;
  ObservationState state_;  // the precise sky and its caches
};

}  // namespace ringeye
