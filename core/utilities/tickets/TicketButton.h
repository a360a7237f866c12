#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Minigame::KirPA {

// Pays for its action with one ticket; does nothing without tickets.
class TicketButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    std::function<void()> action;
    std::string eventName;
    engine::Ref<engine::Text> textDisplay;

    void SetUp(std::function<void()> onUse, const std::string& name);
    void Start() override;
    void OnClick();
};

}  // namespace Minigame::KirPA
