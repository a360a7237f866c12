/*
 * Counts down only when UpdateTimer is called, tracking elapsed time separately so AddTime does
 * not alter it.
 */
#include "minigames/satisfying/toilet_picking/LevelTimer.h"

namespace Quillo::Minigame::ToiletPicking {

void LevelTimer::UpdateTimer(float deltaTime) {
    if (!isCounting_) return;
    countTime_ -= deltaTime;
    elapsedTime_ += deltaTime;
    if (countTime_ > 0.0f) return;
    // Stopped before the callback, so a handler can call StartCounting and keep the new countdown.
    isCounting_ = false;
    countTime_ = 0.0f;
    if (OnTimesUp) OnTimesUp();
}

void LevelTimer::StartCounting(float maxTime) {
    countTime_ = maxTime;
    elapsedTime_ = 0.0f;
    isCounting_ = true;
}

void LevelTimer::StopCounting() {
    countTime_ = 0.0f;
    isCounting_ = false;
}

}  // namespace Quillo::Minigame::ToiletPicking
