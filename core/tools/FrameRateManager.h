#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// A frame pacer that holds TargetFrameRate exactly on an absolute schedule, by sleeping and then spinning
// on the main thread (the last 10 ms before each frame are spun). A developer tool: outside developer mode
// it switches itself off.
class FrameRateManager : public engine::Component {
public:
    int MaxRate = 9999;
    float TargetFrameRate = 60.0f;
    double currentFrameTime = 0.0;  // real-time seconds: when the next frame may begin

    // The real-time clock and the sleep, replaceable for tests.
    std::function<double()> realtime;
    std::function<void(int milliseconds)> sleepFor;

    void Awake() override;

private:
    engine::Routine WaitForNextFrame();
};
