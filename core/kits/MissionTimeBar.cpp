/*
 * Drains a fill bar from full to empty over totalTime. Init only resets the bar, StartTimer sets
 * it running, and Update stops it at zero before calling the lose callback.
 */
#include "core/kits/MissionTimeBar.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void MissionTimeBar::Awake() {
    // Keeps a callback assigned before Awake.
    if (!ActionLoseGame)
        ActionLoseGame = [] { engine::Log::Info("LoseGame gọi mặc định – hãy gán callback của bạn!"); };
}

void MissionTimeBar::SetFill(float v) {
    if (fillImage) fillImage->setFillAmount(v);
}

void MissionTimeBar::Init() {
    _isRunning = false;
    _timeRemaining = totalTime;
    SetFill(1.0f);
}

void MissionTimeBar::StartTimer() {
    _isRunning = true;
    _timeRemaining = totalTime;
    SetFill(totalTime > 0.0f ? 1.0f : 0.0f);
}

void MissionTimeBar::Update() {
    if (!_isRunning) return;
    _timeRemaining -= engine().time().deltaTime;
    // With a totalTime of 0 the remaining time is never above zero here, so the division is not
    // reached.
    if (_timeRemaining > 0.0f) {
        SetFill(_timeRemaining / totalTime);
        return;
    }
    _timeRemaining = 0.0f;
    _isRunning = false;
    SetFill(0.0f);
    if (ActionLoseGame) ActionLoseGame();
}
