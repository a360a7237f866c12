#pragma once

#include <functional>
#include <vector>

#include "engine/sdk/platform/AnalyticsBackend.h"
#include "services/analytics/runtime/EventCatalogue.h"
#include "services/analytics/runtime/IServiceLogger.h"

namespace Corvid::Extensions::Firebase {

namespace Runtime = Corvid::Analytics::Runtime;

// The analytics-service sender: reports become backend events with typed parameters (integers, doubles,
// texts), user properties and the user id go to the backend, and paid impressions become impression
// events with revenue thresholds.
class FirebaseService : public Runtime::IServiceLogger {
public:
    std::function<void()> OnInitialized;

    // Checks the backend's dependencies; fails when they are not available (reports still go out).
    Runtime::AsyncTask<> Initialize() override;
    // The backend's installation id as "installation_id"; fails when the request fails.
    Runtime::AsyncTask<Runtime::ExtraParam> GetInstallId() override;
    void SubscribeProgress(const Runtime::ProgressParam& param, const Runtime::ExtraParams& extras) override;
    void SubscribeResource(const Runtime::ResourceParam& param, const Runtime::ExtraParams& extras) override;
    void SubscribeAds(const Runtime::AdsParam& param, const Runtime::ExtraParams& extras) override;
    void SubscribeCustom(const Runtime::CustomParam& param, bool isLower) override;
    void SubscribeUserProperties(const std::pair<std::string, std::string>& property) override;
    void SubscribeIAP(const Runtime::IAPParam& param, const Runtime::ExtraParams& extras) override;
    void SubscribeTutorial(const Runtime::TutorialParam& param, const Runtime::ExtraParams& extras) override;
    void SubscribeItem(const Runtime::ItemParam& param, const Runtime::ExtraParams& extras) override;
    void SetUserId(const std::string& userId) override;
    void SubscribeShop(const Runtime::ShopParam& param, const Runtime::ExtraParams& extras) override;

    void LogAdImpression(const Runtime::AdsParam& param, const Runtime::ExtraParams& extras);
    void AddFromExtra(const Runtime::ExtraParam& extra, bool isLower);
    void AddFromExtra(const Runtime::ExtraParams& extras, bool isLower);
    static bool Continuation(engine::sdk::DependencyStatus status);

    bool IsInitialized() const { return _initialized; }

private:
    // Moves the fields' names and values into the parameters; the event's name stays.
    void AddFields(Runtime::EventSpec& eventDef);
    void Log(const std::string& name);

    std::vector<engine::sdk::AnalyticsParameter> _parameters;
    bool _initialized = false;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Corvid::Extensions::Firebase
