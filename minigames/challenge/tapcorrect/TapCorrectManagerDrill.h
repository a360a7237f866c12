#pragma once

#include <functional>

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

// A drill sweeps over a plank; a tap over the screw drills it in. Free play drills plank after plank and
// counts them; a challenge is one screw against the countdown.
class TapCorrectManagerDrill : public engine::Component {
public:
    static constexpr float kTolerance = 0.34f;

    engine::Ref<ChallengeGame> game;
    engine::Ref<NailWood> nailWoodNow;
    engine::Ref<NailWood> nailWoodNew;
    std::function<NailWood*(engine::SceneObject* parent)> buildNailWood;
    engine::Ref<engine::SceneObject> pointDrill;  // the drill, riding on pointMoveUp
    engine::Ref<engine::SceneObject> pointCheck;
    engine::Ref<engine::SceneObject> pointMoveUp;
    engine::Ref<engine::SceneObject> pointMoveDownTrue;   // where a hit stops before drilling
    engine::Ref<engine::SceneObject> pointMoveDownFalse;  // the end of drilling and of a miss
    engine::Ref<engine::SceneObject> pointNail;
    engine::Ref<engine::SceneObject> objFakeSelect;
    engine::Ref<MissionCount> missionCount;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<engine::ParticleSystem> fxKhoan;
    engine::TweenHandle doMoveLoop;
    engine::TweenHandle doVibraDrill;
    float sweepHalfWidth = 2.4f;
    float sweepSeconds = 1.2f;
    bool isStopGame = false;
    bool isGameDone = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeNailWood();
    void WinGame();
    void LoseGame();

private:
    void Tap();
    void Drill();
    void BackUp();
    bool freePlay_ = false;
};

}  // namespace Challenge::TapCorrect
