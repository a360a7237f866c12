#pragma once

#include "minigames/soccer/rewards/UiIapPack.h"

namespace Pelican::VintorSoccer {

// The plain no-ads pack: its price and purchase button, no reward items of its own.
class UiPackBasicNoAds : public UiIapPack {
public:
    void Init() override { ShowPrice(); }
    void OnPurchaseSucceeded() override { ShowReceivedRewards(); }
};

}  // namespace Pelican::VintorSoccer
