/*
 * Times each stretch in the foreground and passes it to the level metrics as session time. Start
 * and resume begin a stretch; pause and quit end it through AddElapsedAndReset.
 */
#include "services/analytics/runtime/AnalyticObject.h"

#include "engine/core/Engine.h"

namespace Corvid::Analytics::Runtime {

double AnalyticObject::Now() const {
    return engine().time().unscaledTime;
}

void AnalyticObject::Start(double now) {
    // Starting again while running would move startedAt and lose the seconds measured so far.
    if (_stopwatch.running) return;
    _stopwatch.running = true;
    _stopwatch.startedAt = now;
}

void AnalyticObject::Stop(double now) {
    if (!_stopwatch.running) return;
    _stopwatch.elapsed += now - _stopwatch.startedAt;
    _stopwatch.running = false;
}

double AnalyticObject::PendingSeconds() const {
    return _stopwatch.Elapsed(Now());
}

void AnalyticObject::AddElapsedAndReset() {
    Stop(Now());
    // Read before the next line wipes it; without a controller the seconds are dropped.
    double seconds = _stopwatch.elapsed;
    _stopwatch = Stopwatch{};
    if (seconds > 0.0 && LevelMetricsController) {
        LevelMetricsController->IncreaseSessionDuration(engine::TimeSpan::FromSeconds(seconds));
    }
}

void AnalyticObject::Awake() {
    engine().DontDestroyOnLoad(gameObject());
}

void AnalyticObject::Start() {
    // If a pause came before this first call, timing is left to the resume.
    if (!_isPause) Start(Now());
}

void AnalyticObject::OnApplicationPause(bool paused) {
    _isPause = paused;
    if (paused) {
        // Counted now and cleared, so a quit while still paused does not count this stretch again.
        AddElapsedAndReset();
    } else {
        _stopwatch = Stopwatch{};
        Start(Now());
    }
}

void AnalyticObject::OnApplicationQuit() {
    AddElapsedAndReset();
}

}  // namespace Corvid::Analytics::Runtime
