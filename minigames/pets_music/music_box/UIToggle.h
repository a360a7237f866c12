#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace Minigame::KirPA {

// A toggle that shows its own sprite for on (0) and off (1), also when set without notification.
class UIToggle : public engine::Component {
public:
    std::string sprites[2];
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> image;
    engine::Event<bool> onValueChanged;
    std::function<void()> onEvent;
    std::function<void()> offEvent;
    bool spriteState = false;

    void Awake() override;
    void Setup();
    void UpdateUI(bool forced);
    void SetSprite(const std::string& on, const std::string& off);
    // Shows a sprite that hides which state it stands for, until the state next changes.
    void ShowSprite(const std::string& sprite);
    void Set(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    bool isOn() const;
    void OnValueChanged(bool isOn);

private:
    bool setUp_ = false;
};

}  // namespace Minigame::KirPA
