#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/board_arcade/onet/OnetTimer.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace OnetPuzzleClassic::SamoLD {

class GameManager;

// The classic time bar: it empties over the level's seconds, shakes its clock below a fifth, and reports
// once when it runs out; added time starts a finished bar again.
class Timer : public Onet::OnetTimer {
public:
    engine::Ref<GameManager> gameManager;
    int minutesInRound = 3;
    engine::Ref<engine::Image> image;
    bool timerFinished = false;
    engine::Ref<engine::SceneObject> clockIcon;
    float warningThreshold = 0.2f;
    bool isShaking = false;
    engine::TweenHandle shakeTween;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Event<> OnTimerFinished;

    float Seconds() const { return seconds_; }
    float Fill() const { return fill_; }

    void ResetTimer();
    void ExtraTime(int time) override;
    void StartShaking();
    void StopShaking();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetFill(float fill);
    float seconds_ = 180.0f;
    float fill_ = 1.0f;
    engine::Event<>::Token start_ = 0;
};

}  // namespace OnetPuzzleClassic::SamoLD
