#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// Draws a point of the flight (depth forward, height up) on the side-on screen: depth becomes the screen's
// x, height its y.
class SideView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> source;
    engine::Vector2 offset;
    float z = 0.0f;  // the drawn object's own depth

    void LateUpdate() override;
};
