#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/ads/DataElementGift.h"
#include "services/ads/IdPack.h"

// One pack's name and its reward list.
struct InfoPackage {
    std::string name;
    std::vector<DataElementGift> listRewardPack;
};

// The reward table of the purchase packs.
struct DataShopIap {
    std::map<IdPack, InfoPackage> dictInfoPackage;

    // The app's table: the four no-ads passes and the five star packs.
    static const DataShopIap& Default();
};
