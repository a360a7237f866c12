#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Minigame::KirPA {

// Pays for its action with a rewarded video of placement eventName.
class AdsButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    std::function<void()> action;
    std::string eventName;

    void SetUp(std::function<void()> onRewarded, const std::string& placement);
    void Start() override;
    void OnClick();
};

}  // namespace Minigame::KirPA
