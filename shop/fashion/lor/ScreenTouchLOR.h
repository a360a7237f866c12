#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Pelican::LeftOrRight {

// A short-lived effect wherever the screen is pressed.
class ScreenTouchLOR : public engine::Component {
public:
    // Makes one effect under the parent (the effect template).
    std::function<engine::SceneObject*(engine::SceneObject* parent)> fxPrefab;
    float fxLifeTime = 0.6f;

    void Update() override;
    engine::SceneObject* SpawnFx(engine::Vector3 position);
};

}  // namespace Pelican::LeftOrRight
