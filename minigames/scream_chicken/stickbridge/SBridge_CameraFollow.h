#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::StickBridge {

// The scene camera: moves to its target (the current platform) with an offset, within bounds.
class SBridge_CameraFollow : public engine::Component {
public:
    bool isBound = false;
    bool isFollowY = false;
    engine::Ref<engine::SceneObject> target;
    float smoothFactor = 5.0f;
    engine::Vector3 offset{3.5f, 0, 0};
    engine::Vector3 minValues{-1000, -1000, -1000};
    engine::Vector3 maxValues{1000, 1000, 1000};
    bool isFollowing = true;

    void MoveToPlayer(std::function<void()> onComplete, float timeToMove);
    void SetFollow(engine::SceneObject* value) { target = value; }
    void ToggleEnable(bool on) { isFollowing = on; }
    // Where the camera wants to be for its target.
    engine::Vector3 WantedPosition() const;

    void FixedUpdate() override;
};

}  // namespace Quillo::Minigame::StickBridge
