#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "hub/unlock/DataLuckyWheel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pelican::UI {

// One slot of the lucky wheel: its gold amount or its skin, kept upright while the wheel turns.
class RewardLuckyWheel : public engine::Component {
public:
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::Text> txtNumberCoin;

    void Init(const DataRewardLuckyWheel& data);
    // After the frame's tweens have turned the wheel, so the picture and label are drawn level.
    void LateUpdate() override;
};

}  // namespace Pelican::UI
