/*
 * Wraps purchase data into nested receipt text and unwraps it again. Build turns the purchase data
 * into JSON text, puts it beside the signature in a payload object, and stores the dumped payload
 * as a string in the outer object, so the innermost text ends up escaped twice. Reading takes two
 * calls: Parse opens the outer object and the payload but leaves the purchase data as text, and
 * ParsePurchaseData decodes that text. Both answer nullopt after a warning that tells the kind of
 * problem without quoting the receipt.
 */
#include "engine/sdk/ads/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonInteger.h"

namespace engine::sdk {

std::string StoreReceipt::PurchaseDataToJson(const PurchaseData& data) {
    // ordered_json writes the members in the order listed here; plain json would sort them by
    // name.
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

namespace {

// A member that is text (empty when missing); false for one of another kind.
bool TextMember(const nlohmann::json& object, const char* name, std::string& out) {
    // A missing member leaves out untouched, so it reads as empty only because callers pass a
    // fresh string. An explicit JSON null is not a string and gives false.
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

std::optional<nlohmann::json> ParseObject(const std::string& text) {
    std::string reason;
    std::optional<nlohmann::json> json = TryParseJson(text, reason);
    // Valid JSON that is an array, a number or a string is refused too, so callers can look
    // members up by name.
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

}  // namespace

std::optional<StoreReceipt> StoreReceipt::Parse(const std::string& receipt) {
    std::optional<nlohmann::json> outer = ParseObject(receipt);
    // The contains test must come first: operator[] on a non-const json inserts a null member when
    // the key is missing.
    if (!outer || !outer->contains("Payload") || !(*outer)["Payload"].is_string()) {
        Log::Warning("[Store] receipt is not a store receipt record");
        return std::nullopt;
    }
    std::optional<nlohmann::json> payload = ParseObject((*outer)["Payload"].get<std::string>());
    if (!payload || !payload->contains("json") || !(*payload)["json"].is_string()) {
        Log::Warning("[Store] receipt payload is malformed");
        return std::nullopt;
    }
    StoreReceipt result;
    // Copied without decoding, because parsing and dumping it again could change its spacing or
    // member order, and the signature belongs to the text as received.
    result.purchaseDataJson = (*payload)["json"].get<std::string>();
    if (!TextMember(*outer, "Store", result.store) ||
        !TextMember(*outer, "TransactionID", result.transactionId) ||
        !TextMember(*payload, "signature", result.signature)) {
        Log::Warning("[Store] receipt has a member of the wrong type");
        return std::nullopt;
    }
    return result;
}

std::optional<StoreReceipt::PurchaseData> StoreReceipt::ParsePurchaseData(const std::string& json) {
    std::optional<nlohmann::json> parsed = ParseObject(json);
    if (!parsed) {
        Log::Warning("[Store] purchase data is malformed");
        return std::nullopt;
    }
    const nlohmann::json& inner = *parsed;
    try {
        PurchaseData data;
        // value() falls back only when the member is absent. One that is present with another
        // type, null included, throws and ends in the catch below, so a partly filled record is
        // never returned.
        data.orderId = inner.value("orderId", "");
        data.packageName = inner.value("packageName", "");
        data.productId = inner.value("productId", "");
        data.purchaseTime = JsonInteger(inner, "purchaseTime", int64_t{0});
        data.purchaseState = JsonInteger(inner, "purchaseState", 0);
        data.purchaseToken = inner.value("purchaseToken", "");
        data.quantity = JsonInteger(inner, "quantity", 1);
        data.acknowledged = inner.value("acknowledged", false);
        return data;
    } catch (const nlohmann::json::exception&) {
        Log::Warning("[Store] purchase data has a member of the wrong type");
        return std::nullopt;
    }
}

}  // namespace engine::sdk
