#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "tests/support/LogCapture.h"

namespace adstest {

// Runs the dispatcher in 1/60 s frames for the given seconds of unscaled time.
inline void Pump(engine::MainThreadDispatcher& dispatcher, double seconds) {
    const double frame = 1.0 / 60.0;
    for (double t = 0.0; t < seconds; t += frame) dispatcher.Pump(frame);
}

using LogCapture = testsupport::LogCapture;

}  // namespace adstest
