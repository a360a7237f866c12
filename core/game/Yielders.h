#pragma once

#include "engine/routine/Routine.h"

namespace Pelican {

// Shared wait objects: one per duration rounded to 2 decimals, and one end-of-frame wait. Cached objects
// are immutable and may be awaited by any number of routines.
class Yielders {
public:
    static const engine::WaitSeconds& Get(float seconds);
    static const engine::EndOfFrame& EndOfFrame();
    static size_t CachedCount();
};

}  // namespace Pelican
