#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Challenge::TapCorrect {

class NailWood;

// One stage of the five-part game: its plank, its tool sweeping over the mark, and the stage's tolerance.
class TapPart : public engine::Component {
public:
    engine::Ref<NailWood> nailWoodNow;
    engine::Ref<engine::SceneObject> pointDrill;  // the tool, riding on pointMoveUp
    engine::Ref<engine::SceneObject> pointCheck;
    engine::Ref<engine::SceneObject> pointMoveDown;
    engine::Ref<engine::SceneObject> pointMoveUp;
    engine::Ref<engine::ParticleSystem> vfxBuff;
    engine::TweenHandle doMoveLoop;
    float disCheck = 0.4f;
    float sweepHalfWidth = 2.0f;
    float sweepSeconds = 1.0f;

    void Start() override;
};

}  // namespace Challenge::TapCorrect
