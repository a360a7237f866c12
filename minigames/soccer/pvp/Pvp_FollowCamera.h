#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Pelican::VintorSoccer {

// A scenery layer that trails the main camera by a share of its movement, so far layers drift slower.
class Pvp_FollowCamera : public engine::Component {
public:
    engine::Ref<engine::SceneObject> cam;  // the soccer's main camera
    float yOffset = 2.0f;                  // not read
    bool isFixedUpdate = false;            // not read
    engine::Vector3 prevCamPos;
    engine::Vector2 parallaxEffectMultiplier{0.5f, 0.5f};
    float zOffset = -14.0f;

    void Start() override;
    void LateUpdate() override;

private:
    bool hasCam_ = false;
};

// A sky strip that scrolls sideways and wraps round between -boundX and boundX.
class LoopSkyBackground : public engine::Component {
public:
    float scrollSpeed = 1.0f;
    float boundX = 24.0f;
    bool isForward = false;

    void Update() override;
};

}  // namespace Pelican::VintorSoccer
