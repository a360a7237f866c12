#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "hub/decor/InteractableObject.h"

namespace engine {
class Animator;
}

namespace Quillo::Minigame::LobbyDecoration {

// A piece of furniture or a character whose animators play their touch animation on a tap.
class InteractableWithAnim : public InteractableObject {
public:
    std::vector<engine::Ref<engine::Animator>> arrAnimators;
    float animIdleSpeed = 1.0f;
    float animTouchSpeed = 1.0f;
    // Animator poses are not drawn: an animated picture hops (a scale punch) as its touch animation plays.
    static constexpr float kTouchHop = 0.6f;  // seconds at touch speed 1

    void Awake() override;
    void Start() override;
    void OnClick() override;
    void OnRelease() override {}

private:
    int isTouch = 0;
    int idleFactor = 0;
    int touchFactor = 0;
    std::vector<engine::Vector3> restScale_;
    std::vector<engine::TweenHandle> hops_;
};

}  // namespace Quillo::Minigame::LobbyDecoration
