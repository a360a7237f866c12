#pragma once

#include <limits>

namespace Onet {

// The one-second guard of the boosters and level starts: the first use is always accepted, whatever the
// clock reads; a later one only when `interval` has passed since the last accepted one.
struct UseGuard {
    double last = -std::numeric_limits<double>::infinity();
    bool Ready(double now, double interval = 1.0) const { return now - last >= interval; }
    void Mark(double now) { last = now; }
};

}  // namespace Onet
