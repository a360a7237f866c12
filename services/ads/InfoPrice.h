#pragma once

#include <optional>
#include <string>

#include "engine/sdk/ads/StoreService.h"

// The displayed price of one pack: "?" until the store has answered with its metadata.
struct InfoPrice {
    std::string priceDefault = "?";
    std::optional<engine::sdk::StoreService::ProductMetadata> Metadata;

    std::string localizedPrice() const { return Metadata ? Metadata->localizedPriceString : priceDefault; }
};
