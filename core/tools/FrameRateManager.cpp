/*
 * Holds up the main thread at the end of each frame to keep frames on a fixed schedule. Awake
 * checks developer mode, fills in the clock and sleep functions, takes the starting time and
 * launches the coroutine that does the waiting.
 */
#include "core/tools/FrameRateManager.h"

#include <chrono>
#include <thread>

#include "core/tools/DeveloperMode.h"
#include "engine/core/Engine.h"

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}
}  // namespace

void FrameRateManager::Awake() {
    if (!Tools::DeveloperMode::Require("The frame pacer")) {
        setEnabled(false);
        return;
    }
    // A function set beforehand is kept. The clock must be in place before it is read below.
    if (!realtime) realtime = SteadySeconds;
    if (!sleepFor) sleepFor = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    engine().time().targetFrameRate = MaxRate;  // vertical sync off: the pacer alone sets the rate
    currentFrameTime = realtime();
    StartCoroutine(WaitForNextFrame());
}

engine::Routine FrameRateManager::WaitForNextFrame() {
    while (true) {
        co_await engine::EndOfFrame();
        // Stepping from the previous target, not from the current time, keeps small delays from
        // adding up. At 60 a step is about 16.7 ms.
        currentFrameTime += 1.0 / TargetFrameRate;
        double now = realtime();
        // With 16 ms left, about 6 ms are slept and the loop below spins through the rest.
        double sleepSeconds = currentFrameTime - now - 0.01;
        if (sleepSeconds > 0.0) sleepFor(static_cast<int>(sleepSeconds * 1000.0));
        if (now < currentFrameTime)
            while (realtime() < currentFrameTime) {
            }
    }
}
