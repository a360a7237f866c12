#include "engine/sdk/ads/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::sdk {

std::string StoreReceipt::PurchaseDataToJson(const PurchaseData& data) {
    nlohmann::ordered_json inner = {
        {"orderId", data.orderId},
        {"packageName", data.packageName},
        {"productId", data.productId},
        {"purchaseTime", data.purchaseTime},
        {"purchaseState", data.purchaseState},
        {"purchaseToken", data.purchaseToken},
        {"quantity", data.quantity},
        {"acknowledged", data.acknowledged},
    };
    return inner.dump();
}

std::string StoreReceipt::Build(const std::string& store, const std::string& transactionId,
                                const PurchaseData& data, const std::string& signature) {
    nlohmann::ordered_json payload = {{"json", PurchaseDataToJson(data)}, {"signature", signature}};
    nlohmann::ordered_json outer = {
        {"Store", store}, {"TransactionID", transactionId}, {"Payload", payload.dump()}};
    return outer.dump();
}

std::optional<StoreReceipt> StoreReceipt::Parse(const std::string& receipt) {
    nlohmann::json outer = nlohmann::json::parse(receipt, nullptr, false);
    if (!outer.is_object() || !outer.contains("Payload") || !outer["Payload"].is_string()) {
        Log::Warning("[Store] receipt is not a store receipt record");
        return std::nullopt;
    }
    nlohmann::json payload = nlohmann::json::parse(outer["Payload"].get<std::string>(), nullptr, false);
    if (!payload.is_object() || !payload.contains("json") || !payload["json"].is_string()) {
        Log::Warning("[Store] receipt payload is malformed");
        return std::nullopt;
    }
    StoreReceipt result;
    result.store = outer.value("Store", "");
    result.transactionId = outer.value("TransactionID", "");
    result.purchaseDataJson = payload["json"].get<std::string>();
    result.signature = payload.value("signature", "");
    return result;
}

std::optional<StoreReceipt::PurchaseData> StoreReceipt::ParsePurchaseData(const std::string& json) {
    nlohmann::json inner = nlohmann::json::parse(json, nullptr, false);
    if (!inner.is_object()) {
        Log::Warning("[Store] purchase data is malformed");
        return std::nullopt;
    }
    try {
        PurchaseData data;
        data.orderId = inner.value("orderId", "");
        data.packageName = inner.value("packageName", "");
        data.productId = inner.value("productId", "");
        data.purchaseTime = inner.value("purchaseTime", int64_t{0});
        data.purchaseState = inner.value("purchaseState", 0);
        data.purchaseToken = inner.value("purchaseToken", "");
        data.quantity = inner.value("quantity", 1);
        data.acknowledged = inner.value("acknowledged", false);
        return data;
    } catch (const nlohmann::json::exception&) {
        Log::Warning("[Store] purchase data has a member of the wrong type");
        return std::nullopt;
    }
}

}  // namespace engine::sdk
