#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace SpeedTap::SamoLD {

// A closing wall: glides to its target over the run time, back to its start at each step change.
class WallController : public engine::Component {
public:
    engine::Vector3 targetPos;
    std::vector<engine::Ref<engine::SpriteRenderer>> blocksSR;
    engine::Ref<engine::AudioSource> movingAudioSource;
    int lastDifficulty = -1;
    bool isPlayingMovingSound = false;
    bool isSoundOn = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StartMoving();
    void ResetMovement();
    void SetSkinDifficultyBlock();

private:
    engine::Routine Moving();
    engine::Vector3 start_;
    engine::TweenHandle move_;
    engine::RoutineHandle routine_;
};

}  // namespace SpeedTap::SamoLD
