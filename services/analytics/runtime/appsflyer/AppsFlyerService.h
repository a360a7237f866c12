#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/sdk/platform/AttributionSdk.h"
#include "services/analytics/runtime/EventCatalogue.h"
#include "services/analytics/runtime/IServiceLogger.h"
#include "services/analytics/runtime/appsflyer/AppsFlyerObject.h"

namespace Corvid::Analytics::Runtime::AppsFlyer {

// The attribution sender: starts the attribution SDK, hands it the user id and the user properties, and
// turns reports into attribution events (all values as text, the known user properties in front), sent
// only while the config in force (DefaultConfig) lets them through.
class AppsFlyerService : public IServiceLogger {
public:
    using DataCallback = AppsFlyerObject::DataCallback;
    using ErrorCallback = AppsFlyerObject::ErrorCallback;

    // The developer key and app id are settings of the build; they reach the SDK only and are never
    // logged here.
    AppsFlyerService(std::string devKey, std::string appId, bool isDebug);

    std::string AppsFlyerId() const;
    // Starts the SDK: debug logging, a new listener object, initialisation, customer user id, start.
    // The sender's Initialize runs it.
    void InitializeSdk();
    AppsFlyerObject* CreateAppsflyerObject();
    // Whether the config in force lets the event through.
    bool CheckEnable(const std::string& eventName) const;

    AsyncTask<> Initialize() override;
    AsyncTask<ExtraParam> GetInstallId() override;
    void SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) override;
    void SubscribeResource(const ResourceParam& param, const ExtraParams& extras) override;
    void SubscribeAds(const AdsParam& param, const ExtraParams& extras) override;
    void SubscribeCustom(const CustomParam& param, bool isLower) override;
    void SubscribeUserProperties(const std::pair<std::string, std::string>& property) override;
    void SubscribeIAP(const IAPParam& param, const ExtraParams& extras) override;
    void SubscribeTutorial(const TutorialParam& param, const ExtraParams& extras) override;
    void SubscribeItem(const ItemParam& param, const ExtraParams& extras) override;
    void SetUserId(const std::string& userId) override;
    void SubscribeShop(const ShopParam& param, const ExtraParams& extras) override;

    bool IsInitialized() const { return _initialized; }
    const engine::sdk::StringTable& UserProperties() const { return _userProperties; }

    DataCallback OnConversionDataSuccess;
    ErrorCallback OnConversionDataFail;
    DataCallback OnAppOpenAttribution;
    ErrorCallback OnAppOpenAttributionFailure;

private:
    void ResetParameters();
    // Throws std::invalid_argument for a name that is already in the event's table.
    void Add(const std::string& name, std::string value);
    void AddFields(const EventSpec& eventDef);
    void AddExtras(const ExtraParams& extras);
    void SendSpec(const EventSpec& eventDef, const ExtraParams& extras);
    // Throws as Add would for the table of an event that is not sent, without building it.
    void CheckNames(const EventSpec* eventDef, const ExtraParams& extras) const;

    std::string _devKey;
    std::string _appID;
    bool _isDebug = false;
    bool _initialized = false;
    engine::sdk::StringTable _parameters;
    engine::sdk::StringTable _userProperties;
    // Lets listener objects that outlive the service drop their callbacks.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Corvid::Analytics::Runtime::AppsFlyer
