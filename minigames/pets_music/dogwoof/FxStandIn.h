#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Minigame::DogWoof {

// What the desktop window shows of a particle effect on the screens, whose particles it does not draw: an
// object that is up while the effect emits.
class FxStandIn : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> fx;
    engine::Ref<engine::SceneObject> shown;

    void LateUpdate() override;
};

}  // namespace Minigame::DogWoof
