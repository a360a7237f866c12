#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine::sdk {

// The receipt text a store hands over with a purchase, nested as real stores nest it:
//   {"Store": ..., "TransactionID": ..., "Payload": "<text>"}
// where the payload text is itself JSON, {"json": "<purchase data text>", "signature": ...}, and the purchase
// data text is JSON again with the order id, product id, purchase token and purchase time.
// Receipts and their tokens are secrets: nothing here writes them to the log.
class StoreReceipt {
public:
    struct PurchaseData {
        std::string orderId;
        std::string packageName;
        std::string productId;
        int64_t purchaseTime = 0;  // Unix milliseconds
        int purchaseState = 0;
        std::string purchaseToken;
        int quantity = 1;
        bool acknowledged = false;
    };

    std::string store;
    std::string transactionId;
    std::string purchaseDataJson;  // the "json" member of the payload, kept as the store wrote it
    std::string signature;

    // Builds the outer receipt text.
    static std::string Build(const std::string& store, const std::string& transactionId,
                             const PurchaseData& data, const std::string& signature);
    static std::string PurchaseDataToJson(const PurchaseData& data);
    // Reads the outer receipt and its payload; nullopt (with a logged warning) when either is malformed.
    static std::optional<StoreReceipt> Parse(const std::string& receipt);
    // Reads the purchase data text; nullopt (with a logged warning) when it is malformed.
    static std::optional<PurchaseData> ParsePurchaseData(const std::string& json);
};

}  // namespace engine::sdk
