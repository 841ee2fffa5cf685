// The build carries no precise model: the classic sky stands.
#include "ephemeris/precise_hook.h"

namespace ringeye {

bool ComputePreciseSkyIfCarried(ObservationState&) { return false; }

}  // namespace ringeye
