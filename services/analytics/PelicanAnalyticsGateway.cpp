/*
 * Forwards the core's analytics calls to three places: the Analytics facade for named events and
 * user properties, GameService for remote booleans and for the hub behind select-content events,
 * and SDKManager for level events. GameService and SDKManager are looked up again on each call, so
 * the gateway holds no pointer that could outlive them. While one of them is absent, an event
 * meant for it is dropped silently and a boolean query answers the caller's default.
 */
#include "services/analytics/PelicanAnalyticsGateway.h"

#include "services/analytics/Analytics.h"
#include "services/analytics/GameService.h"
#include "services/analytics/SDKManager.h"
#include "services/analytics/runtime/helpers/SelectContentHelper.h"

namespace Pelican {

namespace {

class Gateway final : public AnalyticsGateway {
public:
    void LogEventByName(const std::string& name) override { Analytics::LogEventByName(name); }
    void LogEventByNameMKT(const std::string& name) override { Analytics::LogEventByNameMKT(name); }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        Analytics::SetUserProperty(key, value);
    }
    void LogSelectContent(const std::string& contentId, const std::string& contentType) override {
        // Both the game service and its hub must exist; the hub pointer stays null until the
        // service has built it.
        if (GameService* service = GameService::Instance())
            if (auto* hub = service->AnalyticService())
                Corvid::Analytics::Runtime::Helpers::SelectContentHelper::LogSelectContent(*hub, contentId,
                                                                                           contentType, "");
    }
    bool GetBoolValue(const std::string& key, bool defaultValue) override {
        GameService* service = GameService::Instance();
        return service ? service->GetBoolValue(key, defaultValue) : defaultValue;
    }
    void StartLevelEvent(int level, bool isLeveling) override {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->StartLevelEvent(level, isLeveling);
    }
    void WinLevelEvent(int level) override {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->WinLevelEvent(level);
    }
    void LoseLevelEvent(int level, REASON_LOSE reason) override {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->LoseLevelEvent(level, reason);
    }
};

}  // namespace

AnalyticsGateway& PelicanAnalyticsGateway() {
    static Gateway gateway;
    return gateway;
}

}  // namespace Pelican
