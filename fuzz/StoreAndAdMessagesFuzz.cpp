// What the store and the ad plugins hand over: receipts, the store's kept-purchases file, paid-impression
// messages and attribution callback data.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/ads/SimulatedStore.h"
#include "engine/sdk/ads/StoreReceipt.h"
#include "engine/sdk/platform/AttributionSdk.h"
#include "fuzz/FuzzScratch.h"
#include "services/ads/AdPaidEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzzsupport::QuietLog(), true);
    (void)quiet;
    using namespace engine::sdk;
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Purchase data is parsed twice: as found inside an accepted receipt, and directly from the
    // input. The second call reaches that parser without the input having to form a valid receipt
    // around it.
    if (auto receipt = StoreReceipt::Parse(text))
        (void)StoreReceipt::ParsePurchaseData(receipt->purchaseDataJson);
    (void)StoreReceipt::ParsePurchaseData(text);

    Pelican::AdPaidEvent paid;
    // The revenue is computed only for a message that parsed.
    if (Pelican::AdPaidEvent::TryParse(text, paid)) (void)paid.RevenueMicros();
    (void)AttributionSdk::CallbackDataToTable(text);

    const std::string& folder = fuzzsupport::ScratchFolder();
    // A fresh folder per input, so the store sees only the file written here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fuzzsupport::WriteFile(folder + "/" + SimulatedStore::kFileName, text);
    engine::Clock clock;
    engine::MainThreadDispatcher dispatcher;
    // Created last: the kept-purchases file is in place, and the clock and dispatcher outlive the
    // store.
    SimulatedStore store(dispatcher, folder, clock);
    (void)store.PendingProductIds();
    return 0;
}
