#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Challenge::TapCorrect {

class TapCorrectBombManager;

// One fuse of the bomb: a pointer sweeps along it and must be stopped on its mark.
class TapBomb : public engine::Component {
public:
    engine::Ref<TapCorrectBombManager> manager;
    engine::Ref<engine::SceneObject> pointer;  // the sweeping point
    engine::Ref<engine::SceneObject> pointCheck;
    engine::Ref<engine::SceneObject> objTurnOn;
    engine::Ref<engine::ParticleSystem> fxMetal;
    engine::TweenHandle doMovePointer;
    float numCheck = 0.45f;
    float sweepHalfWidth = 2.6f;
    float sweepSeconds = 1.1f;

    void Init();
    void CheckTap();
    void TapTrue();
    void ResetTap();
};

}  // namespace Challenge::TapCorrect
