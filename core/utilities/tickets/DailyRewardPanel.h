#pragma once

#include <vector>

#include "core/utilities/tickets/DailyRewardSlot.h"

namespace engine {
class Button;
}

namespace Minigame::KirPA {

// A daily-reward panel (layout only).
class DailyRewardPanel : public engine::Component {
public:
    std::vector<engine::Ref<DailyRewardSlot>> slots;
    engine::Ref<engine::Button> claimBtn;
};

}  // namespace Minigame::KirPA
