#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace Pelican {

// A toggle that shows its on or off sprite and runs the owning screen's action for the new value.
class UIToggleGroup : public engine::Component {
public:
    std::vector<engine::SpriteRef> sprites;  // 0 = on look, 1 = off look
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> image;
    std::function<void()> actionOn;
    std::function<void()> ActionOff;

    void Start() override;

private:
    void Changed(bool isOn);
};

}  // namespace Pelican
