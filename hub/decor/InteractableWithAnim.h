#pragma once

#include <vector>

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

    void Awake() override;
    void Start() override;
    void OnClick() override;
    void OnRelease() override {}

private:
    int isTouch = 0;
    int idleFactor = 0;
    int touchFactor = 0;
};

}  // namespace Quillo::Minigame::LobbyDecoration
