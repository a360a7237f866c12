/*
 * Runs the level clock as a fill between 1 and 0, from which remainedTime is derived. Update
 * drains it while a level is being played, starts the warning when it gets low and raises
 * OnTimerFinished at zero. OnLevelStart refills it, and ExtraTime can revive a bar that has run
 * out.
 */
#include "minigames/board_arcade/onet/classic/Timer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/onet/classic/GameManager.h"

namespace OnetPuzzleClassic::SamoLD {

void Timer::Awake() {
    // Three minutes give 180 seconds. The length is read here alone, so changing minutesInRound
    // later has no effect.
    seconds_ = static_cast<float>(minutesInRound) * 60.0f;
    remainedTime = seconds_;
}

void Timer::OnEnable() {
    if (GameManager* gm = gameManager.get()) start_ = gm->OnLevelStart.Add([this] { ResetTimer(); });
}

void Timer::OnDisable() {
    if (GameManager* gm = gameManager.get()) gm->OnLevelStart.Remove(start_);
}

void Timer::SetFill(float fill) {
    fill_ = fill;
    if (engine::Image* i = image.get()) i->setFillAmount(fill);
}

void Timer::ResetTimer() {
    SetFill(1.0f);
    timerFinished = false;
    remainedTime = seconds_;
    StopShaking();
}

void Timer::Update() {
    GameManager* gm = gameManager.get();
    if (!gm || gm->isPause || gm->gameState != Onet::GameState::Playing || timerFinished ||
        gm->remainedTiles <= 0)
        return;
    // Half a minute of play takes 30 / 180, about 0.17, off the bar.
    SetFill(fill_ - engine().time().deltaTime / seconds_);
    remainedTime = fill_ * seconds_;
    if (fill_ > 0.0f && fill_ < warningThreshold && !isShaking) StartShaking();
    if (fill_ <= 0.0f) {
        // Set before the event, so a handler that adds time at once can clear the flag and it
        // stays cleared.
        timerFinished = true;
        SetFill(0.0f);
        remainedTime = 0.0f;
        OnTimerFinished();
        StopShaking();
    }
}

void Timer::ExtraTime(int time) {
    // Thirty seconds add about 0.17 to a 180-second bar. From 0.9 the sum is capped at 1, and the
    // surplus is lost.
    SetFill(std::min(1.0f, fill_ + static_cast<float>(time) / seconds_));
    remainedTime = fill_ * seconds_;
    // Added time runs again on a bar that had run out (the revive), so the next time-out ends the game.
    if (fill_ > 0.0f) timerFinished = false;
}

void Timer::StartShaking() {
    isShaking = true;
    if (engine::AudioSource* warning = audioSource.get()) warning->Play();
    if (engine::SceneObject* icon = clockIcon.get())
        shakeTween = engine::Tweens::DOShakeRotation(icon->transform(), 1.0f, 15.0f, 10).SetLoops(-1);
}

void Timer::StopShaking() {
    if (engine::AudioSource* warning = audioSource.get()) warning->Stop();
    if (isShaking) {
        shakeTween.Kill();
        // A killed tween may leave the icon tilted, so it is set upright again.
        if (engine::SceneObject* icon = clockIcon.get())
            icon->transform()->setLocalRotation(engine::Quaternion::identity());
    }
    isShaking = false;
}

}  // namespace OnetPuzzleClassic::SamoLD
