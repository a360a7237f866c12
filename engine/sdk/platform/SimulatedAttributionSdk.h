#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/platform/AttributionSdk.h"
#include "engine/sdk/platform/DelayedCalls.h"
#include "engine/sdk/platform/JsonLinesFile.h"
#include "engine/sdk/platform/RecentRecords.h"
#include "engine/sdk/platform/RecordTime.h"

namespace engine::sdk {

// The attribution SDK without a network. Every call it would send is a line of "attribution.jsonl" in the
// data folder ({"kind":"event","time":...,"name":...,"values":{...}} and likewise "init", "start",
// "customer_user_id", "additional_data", "ad_revenue", "purchase", "uninstall_token"). The developer key and
// app id appear masked only.
class SimulatedAttributionSdk : public AttributionSdk {
public:
    static constexpr const char* kLogFileName = "attribution.jsonl";
    static constexpr const char* kIdFileName = "attribution_id.txt";

    struct LoggedEvent {
        std::string name;
        StringTable values;
    };

    SimulatedAttributionSdk(MainThreadDispatcher& dispatcher, const Clock& clock, std::string dataFolder);

    void SetDebug(bool enabled) override;
    void Initialize(const std::string& devKey, const std::string& appId,
                    ConversionListener listener) override;
    void Start() override;
    void SetCustomerUserId(const std::string& id) override;
    void LogEvent(const std::string& name, const StringTable& values) override;
    void SetAdditionalData(const StringTable& data) override;
    std::string GetAttributionId() override;
    void LogAdRevenue(const AdRevenueRecord& revenue, const StringTable& extra) override;
    void ValidateAndLogPurchase(const PurchaseRecord& purchase, const StringTable& extra,
                                PurchaseCallback done) override;
    void UpdateServerUninstallToken(const std::string& token) override;
    void WriteLog(const std::string& method, const std::string& text) override;

    // Knobs.
    void SetLatency(double seconds) { latency_ = seconds; }
    // The conversion data each Start delivers; an error text makes it deliver the failure instead.
    void SetConversionData(std::string json) { conversionData_ = std::move(json); }
    void SetConversionError(std::string error) { conversionError_ = std::move(error); }
    void SetPurchaseValid(bool valid) { purchaseValid_ = valid; }
    // Delivers an app-open attribution (a deep link) or its failure to the listener.
    void SimulateAppOpenAttribution(const std::string& json);
    void SimulateAppOpenAttributionFailure(const std::string& error);

    // What was sent, for tests (the most recent of the events, ad revenues and purchases; the file keeps
    // every one).
    bool IsDebug() const { return debug_; }
    bool IsStarted() const { return started_; }
    int InitializeCount() const { return initializeCount_; }
    const std::string& CustomerUserId() const { return customerUserId_; }
    const RecentRecords<LoggedEvent>& Events() const { return events_; }
    const StringTable& AdditionalData() const { return additionalData_; }
    const RecentRecords<AdRevenueRecord>& AdRevenues() const { return adRevenues_; }
    const RecentRecords<PurchaseRecord>& Purchases() const { return purchases_; }
    const std::string& UninstallToken() const { return uninstallToken_; }
    const std::string& LogPath() const { return log_.Path(); }
    // Waits until every record sent is in the file at LogPath: readers of the file call it first.
    void FlushLog() const { JsonLinesFile::FlushAll(); }

private:
    // A record's line with its "kind" and "time", room made for `fields` more members.
    nlohmann::ordered_json Line(const char* kind, size_t fields);
    void Record(const char* kind, nlohmann::ordered_json fields);
    void Debug(const std::string& text) const;

    DelayedCalls calls_;
    const Clock& clock_;
    RecordTime time_;
    std::string dataFolder_;
    JsonLinesFile log_;

    double latency_ = 0.2;
    std::string conversionData_ = R"({"af_status":"Organic","is_first_launch":true})";
    std::string conversionError_;
    bool purchaseValid_ = true;

    bool debug_ = false;
    bool started_ = false;
    int initializeCount_ = 0;
    std::string maskedDevKey_;
    ConversionListener listener_;
    std::string customerUserId_;
    RecentRecords<LoggedEvent> events_;
    StringTable additionalData_;
    RecentRecords<AdRevenueRecord> adRevenues_;
    RecentRecords<PurchaseRecord> purchases_;
    std::string uninstallToken_;
    std::string attributionId_;
};

}  // namespace engine::sdk
