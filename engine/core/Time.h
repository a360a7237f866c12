#pragma once

namespace engine {

// Frame timing as game code reads it. Written only by the engine's frame.
struct Time {
    float deltaTime = 0.0f;          // scaled frame time; the fixed step inside physics-step hooks
    float unscaledDeltaTime = 0.0f;  // frame time before the time scale
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    double time = 0.0;          // scaled clock
    double unscaledTime = 0.0;  // unscaled clock
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    int frameCount = 0;
    int targetFrameRate = -1;  // honoured by the windowed front end
    bool inFixedStep = false;
};

}  // namespace engine
