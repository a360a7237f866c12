#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// One tab of the hub's bottom bar with its normal, selected and locked looks.
class NavBarButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> imgInteract;
    engine::Ref<engine::SceneObject> activeObject;
    engine::Ref<engine::SceneObject> inactiveObject;
    engine::Ref<engine::SceneObject> lockObject;
    float tmpHeight = 0.0f;
    engine::TweenHandle tweenHeight;

    // The selected tab is the one that is not interactable.
    void ToggleInteractable(bool isOn);
    void SetHeight(float height);
    void ChangeImageInteract(const engine::SpriteRef& sprite);
    void ChangeLockStage();
    void BackNormal();
};
