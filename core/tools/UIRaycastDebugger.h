#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

// A touch probe that logs the collider under each press: 3D first, then 2D. A developer tool: outside
// developer mode it switches itself off.
class UIRaycastDebugger : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Probe(engine::Vector2 screenPoint, const std::string& source);
};
