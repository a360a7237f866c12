#pragma once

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

namespace Challenge::ChopScrew {

class DadNails;

// A plank with a row of nails slides under a fixed hammer; each tap hammers the nail under it. The target
// number of nails must be reached within nine seconds, in free play as in a challenge.
class ChopScrewManager : public engine::Component {
public:
    static constexpr float kLoseAfter = 9.0f;
    static constexpr float kSlideTo = -40.0f;
    static constexpr float kSlideSeconds = 10.0f;

    engine::Ref<ChallengeGame> game;
    engine::Ref<engine::SceneObject> pointHammer;
    engine::Ref<DadNails> dadNails;
    engine::Ref<engine::SceneObject> pointCheckNails;  // the hammer's striking spot
    engine::Ref<MissionCount> missionCount;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<engine::ParticleSystem> fxMetal;
    bool isStopGame = false;
    bool isGameDone = false;

    void Start() override;
    void Update() override;

    void NailStruck();
    void WinGame();
    bool IsSwinging() const { return swing_.IsActive(); }

private:
    void LoseCheck();
    engine::TweenHandle swing_;
};

}  // namespace Challenge::ChopScrew
