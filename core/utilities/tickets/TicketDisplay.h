#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace Minigame::KirPA {

// A ticket label that follows TicketChanged (it shows nothing until the first change).
class TicketDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> amountDisplay;

    void UpdateDisplay(int amount);
    void Start() override;
    void OnDestroy() override;

private:
    engine::Event<int>::Token token_ = 0;
};

}  // namespace Minigame::KirPA
