// Key x: the notice of the ring-plane crossings and the credits, then the end.
#pragma once

#include "platform/facility.h"

namespace ringeye {

[[noreturn]] void ShowExitScreen(Facility& io);

}  // namespace ringeye
