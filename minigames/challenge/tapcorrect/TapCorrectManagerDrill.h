#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/challenge/tapcorrect/TapSweepManager.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Challenge::TapCorrect {

// A drill sweeps over a plank; a tap over the screw drills it in. Free play drills plank after plank and
// counts them; a challenge is one screw against the countdown.
class TapCorrectManagerDrill : public TapSweepManager {
public:
    static constexpr float kTolerance = 0.34f;

    engine::Ref<engine::SceneObject> pointMoveDownTrue;   // where a hit stops before drilling
    engine::Ref<engine::SceneObject> pointMoveDownFalse;  // the end of drilling and of a miss
    engine::Ref<engine::SceneObject> pointNail;
    engine::Ref<engine::ParticleSystem> fxKhoan;
    engine::TweenHandle doVibraDrill;

    TapCorrectManagerDrill() {
        sweepHalfWidth = 2.4f;
        sweepSeconds = 1.2f;
    }

    void ChangeNailWood();
    void WinGame();
    void LoseGame();

protected:
    void TimeUp() override { LoseGame(); }
    void Tap() override;

private:
    void Drill();
    void BackUp();
};

}  // namespace Challenge::TapCorrect
