#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace Quillo::Minigame::HoriEndless {

// The platformer's camera: trails the chicken with smoothing in each physics step, within optional bounds.
class CameraFollow : public engine::Component {
public:
    bool isBound = false;
    bool isFollowY = false;
    engine::Transform* target = nullptr;
    float smoothFactor = 5.0f;
    engine::Vector3 offset;
    engine::Vector3 minValues;
    engine::Vector3 maxValues;
    bool isFollowing = false;

    void ToggleEnable(bool isOn) { isFollowing = isOn; }
    void MoveTo(engine::Vector3 targetPosition, float duration, std::function<void()> onComplete);
    void FixedUpdate() override;
    // The point the camera heads for when the target stands at `at`.
    engine::Vector3 Desired(engine::Vector3 at) const;

private:
    engine::TweenHandle move_;
};

// A background strip that scrolls left (or right) and wraps at ±boundX.
class BackgroundLooper : public engine::Component {
public:
    float scrollSpeed = 1.0f;
    float boundX = 24.0f;
    bool isForward = false;

    void Update() override;
};

}  // namespace Quillo::Minigame::HoriEndless
