#pragma once

#include <string>
#include <vector>

#include "engine/sdk/ads/StoreService.h"

// One store product of the product list; entry i belongs to the pack with value i.
struct InAppProduct {
    std::string name;
    std::string productId;
    engine::sdk::StoreService::ProductKind productType = engine::sdk::StoreService::ProductKind::Consumable;
    std::string iosAppStoreId;

    // The app's nine products in pack order.
    static const std::vector<InAppProduct>& DefaultList();
};
