#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/board_arcade/onet/OnetTimer.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace OnetPuzzle::SamoLD {

class GameManager;

// The level clock: counts down while playing, beeps and shakes its label in the last 10 seconds and
// reports the time-out every frame it stays at zero.
class Timer : public Onet::OnetTimer {
public:
    static constexpr float kWarningSeconds = 10.0f;

    engine::Ref<GameManager> gameManager;
    float timeInRound = 60.0f;
    engine::Ref<engine::Text> timerText;
    bool isFlashing = false;
    bool isWarningActive = false;
    bool beeped = false;
    engine::TweenHandle shakeTween;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Color normalColor = engine::Color::white();
    engine::Color warningColor{1, 0, 0, 1};
    engine::Event<> OnTimerFinished;

    void ResetTimer();
    void ExtraTime(int extraSeconds) override;
    void UpdateTimerText(float time);
    void UpdateTimeDisplay();
    void StartWarning();
    void StopWarning();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Event<>::Token start_ = 0;
};

}  // namespace OnetPuzzle::SamoLD
