/*
 * Pairs an icon image with a background image, both set together by one Display call, so a slot
 * can be reused for another reward.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

namespace Quillo::Minigame::UserLevel {

// One reward picture with its background.
class ItemDisplayReward : public engine::Component {
public:
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgIcon;

    void Display(const std::string& icon, const std::string& background);
};

}  // namespace Quillo::Minigame::UserLevel
