#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace FlappyDunk::SamoLD {

// Keeps the game's camera 3 units ahead of the ball at a fixed height; the ground and the sky edge go
// with it.
class CameraController : public engine::Component {
public:
    static constexpr float kAhead = 3.0f;

    engine::Ref<engine::SceneObject> target;
    float fixedY = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> followers;

    void LateUpdate() override;
};

}  // namespace FlappyDunk::SamoLD
