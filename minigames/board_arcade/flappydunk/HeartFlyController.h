#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace FlappyDunk::SamoLD {

// A heart that trails the ball, easing toward a point 2 units behind and 1 unit above it.
class HeartFlyController : public engine::Component {
public:
    static constexpr float kBehind = 2.0f;
    static constexpr float kAbove = 1.0f;

    engine::Ref<engine::SceneObject> ballTarget;  // the ball, whose transform it follows
    float smoothTime = 0.3f;
    engine::Vector3 velocity;

    void Update() override;
};

}  // namespace FlappyDunk::SamoLD
