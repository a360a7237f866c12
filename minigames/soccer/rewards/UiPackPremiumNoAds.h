#pragma once

#include <vector>

#include "minigames/soccer/rewards/UiIapPack.h"

namespace Pelican::VintorSoccer {

// The premium no-ads pack: one item per reward except the ad removal, which the pack's name already says.
class UiPackPremiumNoAds : public UiIapPack {
public:
    std::vector<engine::Ref<ItemDisplayIapReward>> arrItems;

    void Init() override;
    void OnPurchaseSucceeded() override { ShowReceivedRewards(); }
};

}  // namespace Pelican::VintorSoccer
