// The build carries the precise model.
#include "ephemeris/precise_hook.h"
#include "ephemeris/precise_sky.h"

namespace ringeye {

bool ComputePreciseSkyIfCarried(ObservationState& s) {
  ComputePreciseSky(s);
  return true;
}

}  // namespace ringeye
