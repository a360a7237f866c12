#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Object.h"
#include "services/analytics/runtime/AnalyticObject.h"
#include "services/analytics/runtime/AsyncTask.h"
#include "services/analytics/runtime/ISerializer.h"
#include "services/analytics/runtime/IServiceLogger.h"
#include "services/analytics/runtime/ServiceLoggerList.h"
#include "services/analytics/runtime/appsflyer/AppsFlyerService.h"
#include "services/analytics/runtime/cache/CacheManager.h"
#include "services/analytics/runtime/currencies/CurrencyConverter.h"
#include "services/analytics/runtime/tracking/installdate/InstallDateController.h"
#include "services/analytics/runtime/tracking/installversions/IInstallVersion.h"
#include "services/analytics/runtime/tracking/levelreaches/LevelReachController.h"
#include "services/analytics/runtime/tracking/levels/LevelMetricsController.h"
#include "services/analytics/runtime/tracking/logindays/LoginDaysController.h"
#include "services/analytics/runtime/tracking/rewardedads/RewardedAdsController.h"
#include "services/analytics/runtime/tracking/usertypes/UserTypeController.h"

namespace Corvid::Analytics::Runtime {

// The analytics layer's single entry point. Reports update the trackers and fan out, in sender order
// (attribution, console, analytics service), to every sender; reports made before the start-up has ended
// are cached and flushed afterwards. One hub per app run, used on the main thread.
class AnalyticService {
public:
    static constexpr const char* MAIN = "main";

    explicit AnalyticService(std::shared_ptr<AppsFlyer::AppsFlyerService> attribution);
    AnalyticService(std::shared_ptr<AppsFlyer::AppsFlyerService> attribution,
                    std::shared_ptr<ISerializer> serializer);
    virtual ~AnalyticService();
    AnalyticService(const AnalyticService&) = delete;
    AnalyticService& operator=(const AnalyticService&) = delete;

    // Appends a sender; returns the hub for chaining.
    AnalyticService& AddService(std::shared_ptr<IServiceLogger> logger);

    // Raised each time the start-up has sent the user properties. Answers an id for unsubscribing.
    int SubscribeInitializedUserProperties(std::function<void()> callback);
    void UnsubscribeInitializedUserProperties(int subscription);

    // Starts the asynchronous start-up; the operation completes when it has ended, failed or not. A
    // further call while it runs or after it succeeded starts nothing new (no second session, no second
    // set of user properties) and answers the same operation; only a start-up that ended before the hub
    // became ready is run again.
    AsyncTask<> Initialize();

    void LogProgressionEvent(const ProgressParam& param, const ExtraParams& extras = {});
    void LogAdsEvent(const AdsParam& param, const ExtraParams& extras = {});
    void LogCustomEvent(const CustomParam& param, bool isLower);
    void LogItemEvent(const ItemParam& param, const ExtraParams& extras = {});
    void LogIAPEvent(const IAPParam& param, const ExtraParams& extras = {});
    void SetUserProperty(const std::string& key, const std::string& value);
    // Ignored until the hub is ready.
    void SetUserId(const std::string& userId);
    // Raises the stored highest level and sends "level_reach" when `next` is above it.
    void UpdateLevelReach(int next);
    // Adds the price, converted to US dollars, to the stored purchase total (0 without a usable rate).
    void IncreaseUserIAPValue(const std::string& currencyCode, float amount);

    bool IsInitialized() const { return _canExecute; }
    const ServiceLoggerList& Loggers() const { return *_loggers; }
    Currencies::CurrencyConverter& CurrencyConverter() { return *_currencyConverter; }
    Cache::CacheManager& CacheManager() { return *_cacheManager; }
    // The session object of the start-up; null before it and after a failed start-up.
    AnalyticObject* SessionObject() const { return _analyticObject.get(); }

protected:
    // Called at the end of the user-property step of every start-up.
    virtual void OnInitializeUserProperties() {}
    // The current UTC time; the days-playing arithmetic takes it from here.
    virtual engine::DateTime GetCurrentDateUtc();

private:
    enum class StartState { NotStarted, Starting, Ready, Failed };

    void EndStep();
    void SendUserProperties();
    void StartSession();
    void SendServiceIds();
    void FailStartup(const std::string& message);

    bool _canExecute = false;
    StartState _startState = StartState::NotStarted;
    std::optional<AsyncTask<>> _startup;
    std::shared_ptr<ServiceLoggerList> _loggers;
    Tracking::LoginDays::LoginDaysController _loginDaysController;
    Tracking::LevelReaches::LevelReachController _levelReachController;
    Tracking::UserTypes::UserTypeController _userTypeController;
    Tracking::InstallDate::InstallDateController _installDateController;
    Tracking::RewardedAds::RewardedAdsController _rewardedAdsController;
    std::shared_ptr<Tracking::Levels::LevelMetricsController> _levelMetricsController;
    std::unique_ptr<Tracking::InstallVersions::IInstallVersion> _installVersionHandler;
    std::unique_ptr<Currencies::CurrencyConverter> _currencyConverter;
    std::unique_ptr<Cache::CacheManager> _cacheManager;
    engine::Ref<AnalyticObject> _analyticObject;
    std::map<int, std::function<void()>> _onInitializedUserProperties;
    int _nextSubscription = 1;
    // Continuations that outlive the hub check this and drop out.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Corvid::Analytics::Runtime
