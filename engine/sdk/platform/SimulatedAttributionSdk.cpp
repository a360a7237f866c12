/*
 * Stands in for an attribution service by recording each tracked call and answering through
 * delayed callbacks. Initialize stores the listener and has to come before Start, which schedules
 * the conversion answer; the other calls do not check for either. Records with a few small fields
 * go through Record, while those carrying a table or a single id build their line directly and
 * fill it in place. Debug text goes to the engine log separately from the JSON lines.
 */
#include "engine/sdk/platform/SimulatedAttributionSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/sdk/platform/PlatformFiles.h"
#include "engine/sdk/platform/PlatformIds.h"

namespace engine::sdk {
namespace {

void PutTable(nlohmann::ordered_json& object, const StringTable& table) {
    // Made an object up front, so that an empty table is written as {} and not as null.
    object = nlohmann::ordered_json::object();
    object.get_ref<nlohmann::ordered_json::object_t&>().reserve(table.size());
    for (const auto& [key, value] : table) object[key] = value;
}

nlohmann::ordered_json ToJson(const StringTable& table) {
    nlohmann::ordered_json object;
    PutTable(object, table);
    return object;
}

}  // namespace

SimulatedAttributionSdk::SimulatedAttributionSdk(MainThreadDispatcher& dispatcher, const Clock& clock,
                                                 std::string dataFolder)
    : calls_(dispatcher),
      clock_(clock),
      time_(clock),
      dataFolder_(std::move(dataFolder)),
      log_(PlatformFiles::Join(dataFolder_, kLogFileName)) {}

nlohmann::ordered_json SimulatedAttributionSdk::Line(const char* kind, size_t fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line.get_ref<nlohmann::ordered_json::object_t&>().reserve(2 + fields);
    line["kind"] = kind;
    line["time"] = time_.Now();
    return line;
}

// Takes the fields by value, so their contents can be moved into the line. They follow "kind" and
// "time" in their given order; a field with one of those two names would overwrite it.
void SimulatedAttributionSdk::Record(const char* kind, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line = Line(kind, fields.size());
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    log_.Append(std::move(line));
}

void SimulatedAttributionSdk::Debug(const std::string& text) const {
    if (debug_) Log::Info("Attribution SDK: " + text);
}

void SimulatedAttributionSdk::SetDebug(bool enabled) {
    debug_ = enabled;
}

// May be called repeatedly: the newest listener replaces the earlier one, and the count only has
// to be above zero for Start. An empty developer key is warned about but does not stop the setup.
void SimulatedAttributionSdk::Initialize(const std::string& devKey, const std::string& appId,
                                         ConversionListener listener) {
    ++initializeCount_;
    maskedDevKey_ = MaskSecret(devKey);
    listener_ = std::move(listener);
    if (devKey.empty()) Log::Warning("Attribution SDK: initialised without a developer key");
    Record("init", {{"dev_key", maskedDevKey_}, {"app_id", MaskSecret(appId)}});
    Debug("initialised with developer key " + maskedDevKey_ + " and app id " + MaskSecret(appId));
}

void SimulatedAttributionSdk::Start() {
    if (initializeCount_ == 0) {
        Log::Error("Attribution SDK: Start called before Initialize; nothing is tracked");
        return;
    }
    started_ = true;
    Record("start", nlohmann::ordered_json::object());
    Debug("started");
    // The texts are copied now, so changing the knobs during the delay affects the next Start
    // only. listener_ is read at delivery, which means an Initialize in between redirects the
    // answer to its new listener. A non-empty error takes precedence over the data.
    std::string data = conversionData_;
    std::string error = conversionError_;
    calls_.After(latency_, [this, data, error]() {
        if (!error.empty()) {
            if (listener_.onConversionDataFail) listener_.onConversionDataFail(error);
        } else if (listener_.onConversionDataSuccess) {
            listener_.onConversionDataSuccess(data);
        }
    });
}

void SimulatedAttributionSdk::SimulateAppOpenAttribution(const std::string& json) {
    // Does not look at started_: the listener in place after the delay is told even when Start was
    // not called.
    calls_.After(latency_, [this, json]() {
        if (listener_.onAppOpenAttribution) listener_.onAppOpenAttribution(json);
    });
}

void SimulatedAttributionSdk::SimulateAppOpenAttributionFailure(const std::string& error) {
    calls_.After(latency_, [this, error]() {
        if (listener_.onAppOpenAttributionFailure) listener_.onAppOpenAttributionFailure(error);
    });
}

void SimulatedAttributionSdk::SetCustomerUserId(const std::string& id) {
    customerUserId_ = id;
    nlohmann::ordered_json line = Line("customer_user_id", 1);
    line["id"] = id;
    log_.Append(std::move(line));
    Debug("customer user id " + id);
}

void SimulatedAttributionSdk::LogEvent(const std::string& name, const StringTable& values) {
    if (name.empty()) {
        Log::Warning("Attribution SDK: an event without a name is dropped");
        return;
    }
    events_.Add({name, values});
    nlohmann::ordered_json line = Line("event", 2);
    line["name"] = name;
    // Filled directly inside the line, which avoids building the table as a separate object first.
    PutTable(line["values"], values);
    log_.Append(std::move(line));
    Debug("event " + name);
}

void SimulatedAttributionSdk::SetAdditionalData(const StringTable& data) {
    // Replaces the previous table as a whole; nothing is merged.
    additionalData_ = data;
    nlohmann::ordered_json line = Line("additional_data", 1);
    PutTable(line["data"], data);
    log_.Append(std::move(line));
}

std::string SimulatedAttributionSdk::GetAttributionId() {
    if (attributionId_.empty()) {
        // The time is read before the lookup but enters the id only when a new one is generated.
        // At 1700000000000 ms the id is "1700000000000-" followed by 16 hexadecimal digits. It is
        // then kept in memory, so later calls touch neither clock nor file.
        int64_t ms = clock_.UtcNow().ToUnixMilliseconds();
        attributionId_ = PlatformIds::LoadOrCreate(PlatformFiles::Join(dataFolder_, kIdFileName), [ms] {
            return std::to_string(ms) + "-" + PlatformIds::RandomHex(16);
        });
    }
    return attributionId_;
}

void SimulatedAttributionSdk::LogAdRevenue(const AdRevenueRecord& revenue, const StringTable& extra) {
    adRevenues_.Add(revenue);
    Record("ad_revenue", {{"monetization_network", revenue.monetizationNetwork},
                          {"mediation_network", revenue.mediationNetwork},
                          {"currency", revenue.currency},
                          {"revenue", revenue.revenue},
                          {"params", ToJson(extra)}});
    Debug("ad revenue " + std::to_string(revenue.revenue) + " " + revenue.currency);
}

void SimulatedAttributionSdk::ValidateAndLogPurchase(const PurchaseRecord& purchase, const StringTable& extra,
                                                     PurchaseCallback done) {
    purchases_.Add(purchase);
    // The record tells only whether a signature was present, not its text, and holds the public
    // key masked.
    Record("purchase", {{"product_id", purchase.productId},
                        {"price", purchase.price},
                        {"currency", purchase.currency},
                        {"transaction_id", purchase.transactionId},
                        {"signed", !purchase.signature.empty()},
                        {"public_key", MaskSecret(purchase.publicKey)},
                        {"params", ToJson(extra)}});
    Debug("purchase " + purchase.productId);
    // Fixed at the call like the conversion answer. The purchase is already recorded by then, so
    // purchases_ and the file also hold those that are answered as invalid.
    bool valid = purchaseValid_;
    calls_.After(latency_, [valid, done = std::move(done)]() {
        if (!done) return;
        done(valid ? PurchaseValidation{true, R"({"status":"validated"})"}
                   : PurchaseValidation{false, "The purchase could not be validated (simulated failure)"});
    });
}

void SimulatedAttributionSdk::UpdateServerUninstallToken(const std::string& token) {
    uninstallToken_ = token;
    Record("uninstall_token", {{"token", token}});
}

// Reaches the engine log only while debug is on, and adds no line to the attribution file.
void SimulatedAttributionSdk::WriteLog(const std::string& method, const std::string& text) {
    Debug(method + ": " + text);
}

}  // namespace engine::sdk
