#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace MiniGame::HorseRacing {

// The target egg of baseball: the first hit cracks it, the second sends the top shell flying, the third
// drops the bottom one; from then on every hit spins what is left with a burst.
class Star : public engine::Component {
public:
    float duration = 2.0f;
    engine::Ref<engine::ParticleSystem> boomEffect;
    engine::Ref<engine::SceneObject> baseEgg;
    engine::Ref<engine::SceneObject> brokenEgg;
    engine::Ref<engine::SceneObject> upperHalf;
    engine::Ref<engine::SceneObject> downHalf;
    int hitCount = 0;
    bool isBreaking = false;

    void OnTriggerEnter(engine::Collider3D* other) override;
    void OnHit();
    void Xoay();
    void BreakEgg();
    void FlyTopShell();
    void FlyDownShell();
};

}  // namespace MiniGame::HorseRacing
