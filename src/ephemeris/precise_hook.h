// Where the classic computation hands over to the precise model. A build
// carries the model or not by the source it compiles: precise_present.cpp
// (the native programs) or precise_absent.cpp (the web page, which has no
// planets' theory).
#pragma once

#include "shell/observation_state.h"

namespace ringeye {

// Computes the precise model over the classic sky when the build carries it;
// true when it did.
bool ComputePreciseSkyIfCarried(ObservationState& s);

}  // namespace ringeye
