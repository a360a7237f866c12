#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "hub/unlock/DataLuckyWheel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pelican {

// One free-reward milestone on the lucky wheel's progress bar; a reached milestone grants its skin.
class ItemFreeReward : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtNumberSpin;
    engine::Ref<engine::Image> imgBg;
    std::vector<std::string> listSprBg;  // 0 received, 1 not yet reached
    float WidthBar = 755.0f;

    void Init(const RewardEndGame& data);

private:
    void ShowReceived();
};

}  // namespace Pelican
