// Where the classic computation hands over to the precise model, which every
// build now carries (the planets' and the moons' theories are compiled in).
#pragma once

#include "shell/observation_state.h"

namespace ringeye {

// Computes the precise model over the classic sky when the build carries it;
// true when it did.
bool ComputePreciseSkyIfCarried(ObservationState& s);

}  // namespace ringeye
