#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

// A background layer that follows the camera sideways by a share of its movement.
class Parallaxing : public engine::Component {
public:
    engine::Ref<engine::SceneObject> cam;
    engine::Vector3 prevCamPos;
    float parallaxEffectMultiplier = 0.0f;

    void Awake() override;
    void LateUpdate() override;

private:
    bool hasPrev_ = false;
};
