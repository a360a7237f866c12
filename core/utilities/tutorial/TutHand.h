#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
}

// A tutorial hand that loops along the path of listTransPoint at 500 units per second, after `delay`.
class TutHand : public engine::Component {
public:
    static constexpr float kSpeed = 500.0f;

    std::vector<engine::Ref<engine::SceneObject>> listTransPoint;
    engine::Ref<engine::SceneObject> transHands;
    std::vector<engine::Vector3> paths;
    float delay = 0.0f;
    engine::TweenHandle tween;

    void Start() override;
    void OnDisable() override;
};
