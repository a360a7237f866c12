#pragma once

#include <string>

#include "services/ads/IdPack.h"

namespace Pelican {
class IapController;

// The purchase controller of the master scene and the price texts the popups show.
class IapPrices {
public:
    static IapController* Controller();
    // The pack's localized price, or "?" while the store has not answered.
    static std::string Price(IdPack pack);
    // The crossed-out price before a sale of salePercent, or "?".
    static std::string FakePrice(IdPack pack, float salePercent);
    static void PlayButton();
    static void PlayReward();
};

}  // namespace Pelican
