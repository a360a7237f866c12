#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Minigame::KirPA {

// One day of a daily-reward panel (layout only).
class DailyRewardSlot : public engine::Component {
public:
    engine::Ref<engine::Image> displayImage;
    engine::Ref<engine::Text> amountDisplay;
};

}  // namespace Minigame::KirPA
