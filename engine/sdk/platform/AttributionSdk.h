#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdk {

// Texts with their insertion order kept (event values, additional data, extra parameters).
using StringTable = std::vector<std::pair<std::string, std::string>>;

// Receives the SDK's attribution callbacks; each takes the JSON text the SDK got (or an error text).
// CallbackDataToTable turns such a text into a table.
struct ConversionListener {
    std::function<void(const std::string& data)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& data)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

struct AdRevenueRecord {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0.0;
};

struct PurchaseRecord {
    std::string productId;
    std::string price;
    std::string currency;
    std::string transactionId;
    std::string receipt;    // the store's purchase data
    std::string signature;  // the store's signature of the purchase data
    std::string publicKey;  // the store's public key for the app; a secret of the build like the keys
};

struct PurchaseValidation {
    bool valid = false;
    std::string response;  // the validator's answer, or the error
};

// The install-attribution SDK. The developer key and app id are secrets of the build: implementations never
// log or record them in full (see MaskSecret).
class AttributionSdk {
public:
    using PurchaseCallback = std::function<void(const PurchaseValidation&)>;

    virtual ~AttributionSdk() = default;

    virtual void SetDebug(bool enabled) = 0;
    virtual void Initialize(const std::string& devKey, const std::string& appId,
                            ConversionListener listener) = 0;
    // Starts tracking; the conversion data reaches the listener later on the main thread.
    virtual void Start() = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const StringTable& values) = 0;
    virtual void SetAdditionalData(const StringTable& data) = 0;
    // The SDK's own id for this install; stable across runs.
    virtual std::string GetAttributionId() = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& revenue, const StringTable& extra) = 0;
    // Records the purchase and answers the validation later on the main thread (the callback may be empty).
    virtual void ValidateAndLogPurchase(const PurchaseRecord& purchase, const StringTable& extra,
                                        PurchaseCallback done) = 0;
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;
    // A line in the SDK's own log (shown when debug logging is on).
    virtual void WriteLog(const std::string& method, const std::string& text) = 0;

    // All but the last four characters replaced by '*'; a text of four characters or fewer is masked whole.
    static std::string MaskSecret(const std::string& secret);
    // The members of a JSON object text as texts (non-text members as their JSON text); an empty table and
    // a logged warning for anything that is not a JSON object.
    static std::map<std::string, std::string> CallbackDataToTable(const std::string& json);
};

}  // namespace engine::sdk
