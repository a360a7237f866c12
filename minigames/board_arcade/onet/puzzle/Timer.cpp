/*
 * Counts the round down and reports its end through OnTimerFinished. The manager's level-start
 * event refills the clock from timeInRound, so that value has to be set before the event is
 * raised. Once the warning limit is reached, the first frame starts the beep and the shake and
 * later frames pulse the label's colour.
 */
#include "minigames/board_arcade/onet/puzzle/Timer.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/onet/puzzle/GameManager.h"

namespace OnetPuzzle::SamoLD {

void Timer::OnEnable() {
    if (GameManager* gm = gameManager.get()) start_ = gm->OnLevelStart.Add([this] { ResetTimer(); });
}

void Timer::OnDisable() {
    if (GameManager* gm = gameManager.get()) gm->OnLevelStart.Remove(start_);
}

void Timer::OnDestroy() {
    StopWarning();
}

void Timer::ResetTimer() {
    remainedTime = timeInRound;
    UpdateTimerText(remainedTime);
    StopWarning();
}

void Timer::Update() {
    GameManager* gm = gameManager.get();
    // An empty board also stops the clock, so time cannot run out while the star bar is still
    // filling up to the win.
    if (!gm || gm->isPause || gm->gameState != Onet::GameState::Playing || gm->remainedTiles <= 0) return;
    remainedTime = std::max(0.0f, remainedTime - engine().time().deltaTime);
    UpdateTimerText(remainedTime);
    if (remainedTime <= 0.0f) {
        OnTimerFinished();
        if (audioSource) audioSource->Stop();
    }
    if (remainedTime <= kWarningSeconds) {
        UpdateTimeDisplay();
        isFlashing = true;
    }
}

void Timer::UpdateTimerText(float time) {
    engine::Text* label = timerText.get();
    if (!label) return;
    // Both parts round down: 75.9 seconds reads 01 : 15, and the last fraction of a second already
    // reads 00 : 00.
    int minutes = static_cast<int>(std::floor(time / 60.0f));
    int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d : %02d", minutes, seconds);
    label->setText(buffer);
}

void Timer::UpdateTimeDisplay() {
    if (!isWarningActive) StartWarning();
    if (engine::Text* label = timerText.get()) {
        // A triangle wave: t grows by 5 a second and wraps at 2, so k rises from 0 to 1 and falls
        // back every 0.4 seconds. At t = 0.5 the colour is halfway, at t = 1 it is the full
        // warning colour.
        float t = static_cast<float>(engine().time().time) * 5.0f;
        float k = 1.0f - std::fabs(std::fmod(t, 2.0f) - 1.0f);
        label->color = engine::Color::Lerp(normalColor, warningColor, k);
    }
}

void Timer::StartWarning() {
    isWarningActive = true;
    if (engine::AudioSource* beep = audioSource.get()) beep->Play();
    beeped = true;
    // The shake loops without end, so its handle is kept for StopWarning to kill, which OnDestroy
    // also calls.
    if (engine::Text* label = timerText.get())
        shakeTween = engine::Tweens::DOShakePosition(label->transform(), 1.0f, 5.0f, 10).SetLoops(-1);
}

void Timer::StopWarning() {
    isWarningActive = false;
    shakeTween.Kill();
    if (engine::Text* label = timerText.get()) label->color = normalColor;
    if (beeped) {
        if (engine::AudioSource* beep = audioSource.get()) beep->Stop();
        beeped = false;
    }
}

void Timer::ExtraTime(int extraSeconds) {
    remainedTime += static_cast<float>(extraSeconds);
    UpdateTimerText(remainedTime);
    if (remainedTime > kWarningSeconds && isFlashing) StopWarning();
}

}  // namespace OnetPuzzle::SamoLD
