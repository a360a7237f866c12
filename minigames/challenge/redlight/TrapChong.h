#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Challenge::RedLight {

// A spinning spike trap (tag "Missile"): it turns once when a runner steps on it and then shows its
// sprung look.
class TrapChong : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objTurnOn;
    engine::Ref<engine::SceneObject> objTurnOff;
    float turnSeconds = 0.5f;

    void Turn();
    bool IsSprung() const;
};

}  // namespace Challenge::RedLight
