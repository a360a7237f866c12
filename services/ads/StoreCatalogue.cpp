/*
 * Builds the simulated store's catalogue by pairing the default product list with a fixed table of
 * prices and descriptions. Ids and titles come from the products, the rest from the table, and the
 * two are matched by position alone. Install hands the result to a simulated store whose catalogue
 * is empty.
 */
#include "services/ads/StoreCatalogue.h"

#include <iterator>

#include "services/ads/InAppProduct.h"

namespace Pelican {

const std::vector<engine::sdk::SimulatedStore::CatalogueEntry>& StoreCatalogue::Entries() {
    // The price text and the number are separate literals, so a price change has to be made in
    // both.
    struct Listing {
        const char* priceText;
        double price;
        const char* description;
    };
    // In product-list order.
    static const Listing listings[] = {
        {"$2.99", 2.99, "No more advertisements"},
        {"$0.99", 0.99, "No advertisements for 7 days"},
        {"$1.99", 1.99, "No advertisements for 30 days"},
        {"$4.99", 4.99, "No more advertisements, for good"},
        {"$0.99", 0.99, "100 stamps"},
        {"$1.99", 1.99, "300 stamps"},
        {"$3.99", 3.99, "700 stamps"},
        {"$7.99", 7.99, "1500 stamps"},
        {"$19.99", 19.99, "4000 stamps"},
    };
    // Built once, on the first call; later calls return the same vector.
    static const std::vector<engine::sdk::SimulatedStore::CatalogueEntry> entries = [] {
        std::vector<engine::sdk::SimulatedStore::CatalogueEntry> out;
        const std::vector<InAppProduct>& products = InAppProduct::DefaultList();
        // Stops at the shorter list, so a tenth product would get no entry until a tenth row is
        // added. Inserting a product in the middle shifts every later price unless the row goes in
        // at the same index.
        for (size_t i = 0; i < products.size() && i < std::size(listings); ++i) {
            engine::sdk::SimulatedStore::CatalogueEntry e;
            e.storeSpecificId = products[i].productId;
            e.localizedPriceString = listings[i].priceText;
            e.price = listings[i].price;
            e.currencyCode = "USD";
            e.title = products[i].name;
            e.description = listings[i].description;
            out.push_back(e);
        }
        return out;
    }();
    return entries;
}

void StoreCatalogue::Install(engine::sdk::StoreService& store) {
    // The cast gives null for any other kind of store, which is then left alone.
    auto* simulated = dynamic_cast<engine::sdk::SimulatedStore*>(&store);
    if (simulated && simulated->catalogue().empty()) simulated->SetCatalogue(Entries());
}

}  // namespace Pelican
