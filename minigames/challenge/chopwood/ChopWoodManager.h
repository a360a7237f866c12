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

namespace Challenge::ChopWood {

// A plank of chop wood: the screw it carries.
class NailWood : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pointNail;
};

// Every tap swings the hammer onto the screw and sinks it a little. Free play sinks screw after screw on
// plank after plank; a challenge asks for a number of blows before the countdown runs out.
class ChopWoodManager : public engine::Component {
public:
    static constexpr float kSinkPerBlow = 0.0136f;

    engine::Ref<ChallengeGame> game;
    engine::Ref<NailWood> nailWoodNow;  // the plank in play
    engine::Ref<NailWood> nailWoodNew;
    std::function<NailWood*(engine::SceneObject* parent)> buildNailWood;
    engine::Ref<engine::SceneObject> pointHammer;
    engine::Ref<engine::SceneObject> pointScrew;
    engine::Ref<engine::SceneObject> pointDadReady;  // carries hammer and screw; sinks with each blow
    engine::Ref<MissionCount> missionCount;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<engine::ParticleSystem> fxMetal;
    bool isStopGame = false;
    bool isGameDone = false;
    int numNow = 0;  // blows of free play

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Reset();
    void ChangeNailWood();
    void WinGame();
    void LoseGame();
    bool IsSwinging() const { return swing_.IsActive(); }

private:
    void Swing();
    void Landed();
    engine::TweenHandle swing_;
    bool freePlay_ = false;
};

}  // namespace Challenge::ChopWood
