#pragma once

#include "engine/scene/Object.h"
#include "minigames/challenge/tapcorrect/TapSweepManager.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Challenge::TapCorrect {

// A tool sweeps over a plank; one tap drops it. A stop over the mark drives the nail in. Free play strikes
// plank after plank and counts the hits; a challenge is one strike against the countdown.
class TapCorrectStarManager : public TapSweepManager {
public:
    engine::Ref<engine::SceneObject> pointMoveDown;
    engine::Ref<engine::ParticleSystem> vfxBuff;
    float disCheck = 0.45f;
    bool isNeedle = false;

    void ChangeNailWood();
    void ChangeNeedle();
    void WinGame();
    void LoseGame();
    void LoseTime();

protected:
    void TimeUp() override { LoseTime(); }
    void Tap() override;

private:
    // The tool comes back, growing, over the fresh plank.
    void ToolBack();
};

}  // namespace Challenge::TapCorrect
