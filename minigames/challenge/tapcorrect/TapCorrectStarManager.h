#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine
class MissionCount;
class SoundAll;

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::TapCorrect {

class NailWood;

// A tool sweeps over a plank; one tap drops it. A stop over the mark drives the nail in. Free play strikes
// plank after plank and counts the hits; a challenge is one strike against the countdown.
class TapCorrectStarManager : public engine::Component {
public:
    engine::Ref<ChallengeGame> game;
    engine::Ref<NailWood> nailWoodNow;
    engine::Ref<NailWood> nailWoodNew;
    std::function<NailWood*(engine::SceneObject* parent)> buildNailWood;  // a fresh plank from the template
    engine::Ref<engine::SceneObject> pointDrill;                          // the tool, riding on pointMoveUp
    engine::Ref<engine::SceneObject> pointCheck;
    engine::Ref<engine::SceneObject> pointMoveUp;  // the tool's resting point: it sweeps
    engine::Ref<engine::SceneObject> pointMoveDown;
    engine::Ref<engine::SceneObject> objFakeSelect;
    engine::Ref<MissionCount> missionCount;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<engine::ParticleSystem> vfxBuff;
    engine::TweenHandle doMoveLoop;
    float sweepHalfWidth = 5.0f;  // the sweep runs from -x to x, local
    float sweepSeconds = 1.6f;    // one way
    float disCheck = 0.45f;
    bool isNeedle = false;
    bool isStopGame = false;
    bool isGameDone = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeNailWood();
    void ChangeNeedle();
    void WinGame();
    void LoseGame();
    void LoseTime();

private:
    void Tap();
    void ChangePiece(engine::Vector3 offset, engine::Vector3 spawn);
    bool freePlay_ = false;
};

}  // namespace Challenge::TapCorrect
