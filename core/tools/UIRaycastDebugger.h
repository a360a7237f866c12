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
    // The 3D query: the object whose collider the ray hits, or null. The 3D world of a scene plugs it in;
    // without one no 3D collider is ever hit.
    std::function<engine::SceneObject*(const engine::Ray&)> raycast3D;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Probe(engine::Vector2 screenPoint, const std::string& source);
};
