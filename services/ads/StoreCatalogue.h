#pragma once

#include <vector>

#include "engine/sdk/ads/SimulatedStore.h"

namespace engine::sdk {
class StoreService;
}

namespace Pelican {

// The app's listing in the store: the title, description and price of each product of the product list, as
// the store's purchase sheet and the shops show them.
class StoreCatalogue {
public:
    static const std::vector<engine::sdk::SimulatedStore::CatalogueEntry>& Entries();
    // Hands the listing to a simulated store that sells from no catalogue of its own yet; any other store
    // (a real one, or one a test has filled) is left as it is.
    static void Install(engine::sdk::StoreService& store);
};

}  // namespace Pelican
