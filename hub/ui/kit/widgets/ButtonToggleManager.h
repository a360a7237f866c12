#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// A tab bar of at most three tabs: one page per tab, the selected tab with its own sprite and grown taller.
class ButtonToggleManager : public engine::Component {
public:
    static constexpr int kMaxTabs = 3;
    static constexpr float kSelectedHeight = 132.0f;
    static constexpr float kDefaultHeight = 92.0f;
    static constexpr float kHeightDuration = 0.25f;

    std::vector<engine::Ref<engine::Button>> buttonsTab;
    std::vector<engine::Ref<engine::SceneObject>> panels;
    std::vector<engine::Ref<engine::Image>> buttonImages;
    engine::SpriteRef selectedSprite;
    engine::SpriteRef defaultSprite;
    std::vector<engine::TweenHandle> tweenHeight;
    std::vector<float> tmpHeight;

    void TogglePanel(int index, bool isPlaySoundBtn);
    void DeactivateAllPanels();
    void SetHeight(float height, engine::Image* imgInteract, int i);

    void Start() override;

private:
    int TabCount() const;
};
