#pragma once

#include <vector>

#include "minigames/soccer/rewards/UiIapPack.h"

namespace Pelican::VintorSoccer {

// A pack shown with one item per reward.
class UiPackSkin : public UiIapPack {
public:
    std::vector<engine::Ref<ItemDisplayIapReward>> arrItems;

    void Init() override;
    void Init(IdPack pack);
    void OnPurchaseSucceeded() override { ShowReceivedRewards(); }
};

}  // namespace Pelican::VintorSoccer
