#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace TobiRK::Minigame::ChickenRoad {

// The chicken road's camera: eases towards the target plus an offset and turns to look at it.
class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Vector3 offset{0, 3, -5};
    engine::Vector3 lookOffset{0, 1.5f, 0};
    float followSpeed = 5.0f;
    float rotationSpeed = 5.0f;

    void FixedUpdate() override;
};

}  // namespace TobiRK::Minigame::ChickenRoad
