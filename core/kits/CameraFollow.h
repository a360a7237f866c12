#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// Eases its object's x towards a target's x minus a distance, one step per call.
class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    float distance = 10.0f;
    bool isFollow = true;

    void UpdateInGame();
};
