/*
 * Counts a level's time down, frame by frame, and writes it as text, with the elapsed seconds kept
 * beside it.
 */
#include "minigames/satisfying/task_collection/MoravendTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Text.h"
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"

namespace Quillo::Moravind {

void MoravendTimer::StartCounting(float maxTime) {
    countTime_ = maxTime;
    elapsedTime_ = 0.0f;
    isCounting_ = true;
}

void MoravendTimer::UpdateTimer(float deltaTime) {
    if (!isCounting_) return;
    countTime_ -= deltaTime;
    elapsedTime_ += deltaTime;
    if (countTime_ > 0.0f) return;
    // Counting ends before the callback, so a handler may start the timer again.
    isCounting_ = false;
    countTime_ = 0.0f;
    if (OnTimesUp) OnTimesUp();
}

void MoravendTimer::StopCounting() {
    // No callback here; the elapsed time stays for the star rating in Endgame.
    countTime_ = 0.0f;
    isCounting_ = false;
}

std::string MoravindStringHelper::UpdateTimerDisplay(float seconds) {
    if (seconds < 0.0f) seconds = 0.0f;
    int minutes = static_cast<int>(std::floor(seconds / 60.0f));
    // Fractions are cut: 125.9 s gives 2 minutes and 5 s, shown as 02:05.
    int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, secs);
    return buffer;
}

void DisplayIngTimer::Update() {
    MoravindGameplayManager* gm = MoravindGameplayManager::Instance();
    if (!gm || !gm->Timer() || !txtTime) return;
    txtTime->setText(MoravindStringHelper::UpdateTimerDisplay(gm->Timer()->CountTime()));
}

}  // namespace Quillo::Moravind
