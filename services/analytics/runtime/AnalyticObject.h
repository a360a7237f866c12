#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "services/analytics/runtime/tracking/levels/LevelMetricsController.h"

namespace Corvid::Analytics::Runtime {

// Measures foreground time on a scene object that survives scene loads and adds it to the stored session
// seconds when the app is paused or quits. Each foreground stretch is counted once: a quit that follows
// a pause adds nothing more.
class AnalyticObject : public engine::Component {
public:
    std::shared_ptr<Tracking::Levels::LevelMetricsController> LevelMetricsController;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Foreground seconds measured since the last start or resume and not yet added.
    double PendingSeconds() const;
    bool IsPaused() const { return _isPause; }

private:
    // Unscaled engine time, so a paused game (time scale 0) still counts as foreground.
    struct Stopwatch {
        bool running = false;
        double startedAt = 0.0;
        double elapsed = 0.0;
        double Elapsed(double now) const { return elapsed + (running ? now - startedAt : 0.0); }
    };

    double Now() const;
    void Start(double now);
    void Stop(double now);
    void AddElapsedAndReset();

    Stopwatch _stopwatch;
    bool _isPause = false;
};

}  // namespace Corvid::Analytics::Runtime
