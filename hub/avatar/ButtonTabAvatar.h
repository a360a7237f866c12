#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// One tab button of the avatar and profile screens: [0] its normal look, [1] its selected look.
struct ButtonTabAvatar {
    engine::Ref<engine::Button> buttonChoose;
    std::vector<engine::Ref<engine::SceneObject>> arrVisuals;

    // Interactable in the normal look; not interactable in the selected look.
    void ToggleInteractable(bool isOn) const;
};
