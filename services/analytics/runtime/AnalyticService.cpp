/*
 * Receives the game's analytics events, updates the player metrics and forwards the events to the
 * registered senders. Initialize starts the senders and, when their tasks are done, posts EndStep
 * to the main thread. EndStep sets _canExecute, sends the user properties, the session start and
 * the senders' ids, and then flushes the cache. Until _canExecute is set, events and user
 * properties go to the cache, while the metrics they affect are counted at once. The session
 * object and this service share one metrics object.
 */
#include "services/analytics/runtime/AnalyticService.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/runtime/DefaultJsonSerializer.h"
#include "services/analytics/runtime/RuntimePlatform.h"
#include "services/analytics/runtime/TextUtils.h"
#include "services/analytics/runtime/tracking/installversions/InstallVersionController.h"
#include "services/analytics/runtime/tracking/userid/UserIdController.h"

namespace Corvid::Analytics::Runtime {

using Tracking::Levels::LevelMetricsController;

AnalyticService::AnalyticService(std::shared_ptr<AppsFlyer::AppsFlyerService> attribution)
    : AnalyticService(std::move(attribution), std::make_shared<DefaultJsonSerializer>()) {}

AnalyticService::AnalyticService(std::shared_ptr<AppsFlyer::AppsFlyerService> attribution,
                                 std::shared_ptr<ISerializer> serializer)
    : _loggers(std::make_shared<ServiceLoggerList>()),
      _levelMetricsController(std::make_shared<LevelMetricsController>()),
      _installVersionHandler(std::make_unique<Tracking::InstallVersions::InstallVersionController>()) {
    // The attribution service becomes a sender like those added through AddService.
    _loggers->Add(std::move(attribution));
    // A null serializer is replaced by the default one, so the converter is built with one in
    // either case.
    _currencyConverter = std::make_unique<Currencies::CurrencyConverter>(
        serializer ? std::move(serializer) : std::make_shared<DefaultJsonSerializer>());
    // The cache manager is given the shared list itself, not a copy of its senders, so additions
    // through AddService show up in the same list.
    _cacheManager = std::make_unique<Cache::CacheManager>(_loggers);
}

AnalyticService::~AnalyticService() = default;

AnalyticService& AnalyticService::AddService(std::shared_ptr<IServiceLogger> logger) {
    _loggers->Add(std::move(logger));
    return *this;
}

// Ids come from a counter and are not handed out again after an unsubscribe, so an old id does not
// remove a later subscriber. A callback added after SendUserProperties has run is not called for
// that start-up.
int AnalyticService::SubscribeInitializedUserProperties(std::function<void()> callback) {
    int id = _nextSubscription++;
    _onInitializedUserProperties[id] = std::move(callback);
    return id;
}

void AnalyticService::UnsubscribeInitializedUserProperties(int subscription) {
    _onInitializedUserProperties.erase(subscription);
}

engine::DateTime AnalyticService::GetCurrentDateUtc() {
    return RuntimePlatform::Engine().clock().UtcNow();
}

AsyncTask<> AnalyticService::Initialize() {
    // A call during or after a successful start gets the first call's task back. After a failed
    // start the state is Failed, so the test does not hold and a new attempt begins.
    if (_startup && (_startState == StartState::Starting || _startState == StartState::Ready)) {
        engine::Log::Info("Analytics: the hub is already started; no second session is begun");
        return *_startup;
    }
    // The stored, captured and returned copies all stand for one task, which the end step below
    // completes.
    AsyncTask<> done;
    _startup = done;
    _startState = StartState::Starting;

    // The rate download runs on its own; nothing waits for it.
    _currencyConverter->LoadCurrencyDataAsync();

    engine::Engine& engine = RuntimePlatform::Engine();
    engine::SceneObject* object = engine.CreateObject("AnalyticObject");
    AnalyticObject* session = object->AddComponent<AnalyticObject>();
    // Sharing the metrics object makes the measured foreground time count in the same figures that
    // SendUserProperties reads.
    session->LevelMetricsController = _levelMetricsController;
    _analyticObject = session;

    // A sender that throws instead of answering an operation counts as one whose start failed: the others
    // start, and it still gets every report.
    std::vector<AsyncTask<>> starts;
    _loggers->ForEach("Initialize", [&](IServiceLogger& logger) { starts.push_back(logger.Initialize()); });
    for (const AsyncTask<>& start : starts) {
        start.Then([](const AsyncTask<>& s) {
            if (s.Failed()) engine::Log::Warning("Analytics: a sender did not start: " + s.Error());
        });
    }

    // The callbacks can run after this service has been destroyed. The weak pointer shows that
    // without prolonging anything's life, and `this` must not be touched once it has expired.
    std::weak_ptr<char> alive = _alive;
    // The combined result is ignored on purpose of the rule above: a sender whose start failed
    // does not hold back the end step.
    WhenAll(starts).Then([this, alive, done](const AsyncTask<>&) {
        // The end step always runs on the main thread, in a later dispatch than the call that started it.
        RuntimePlatform::Dispatcher().Post([this, alive, done]() {
            if (alive.expired()) {
                // Completed even though the service is gone, so code waiting on the task is
                // released.
                done.SetResult();
                return;
            }
            try {
                EndStep();
            } catch (const std::exception& e) {
                FailStartup(e.what());
            } catch (...) {
                FailStartup("unknown error");
            }
            // Reached after success and failure alike, so the task tells a waiter only that
            // start-up has ended; a failure is reported through the log.
            done.SetResult();
        });
    });
    return done;
}

void AnalyticService::FailStartup(const std::string& message) {
    if (AnalyticObject* session = _analyticObject.get())
        RuntimePlatform::Engine().Destroy(session->gameObject());
    _analyticObject.reset();
    // Once EndStep has set _canExecute, a later exception leaves the state at Ready and events
    // keep going to the senders. Only a failure before that point lets Initialize be tried again.
    if (!_canExecute) _startState = StartState::Failed;
    ServiceLoggerList::LogFailure("Analytics start-up failed: " + message, "AnalyticService.Initialize");
}

void AnalyticService::EndStep() {
    // Must come first: otherwise the sends below would land in the cache, and the user id, which
    // SetUserId does not cache, would be dropped.
    _canExecute = true;
    _startState = StartState::Ready;
    SendUserProperties();
    StartSession();
    SendServiceIds();
    // Flushed last, so events logged before start-up ended reach the senders after the user
    // properties and the session start.
    _cacheManager->FlushCache();
}

void AnalyticService::SendUserProperties() {
    // Sent first, so the senders know the user before the properties and events that follow.
    SetUserId(Tracking::UserId::UserIdController::UserId());

    const LevelMetricsController& metrics = *_levelMetricsController;
    int days = _loginDaysController.GetDaysPLaying(GetCurrentDateUtc());
    // Sessions per day is taken before the session start below adds this run's session.
    float sessionsPerDay = metrics.GetSessionPerDay(days);
    const std::pair<const char*, std::string> properties[] = {
        {Tracking::LoginDays::LoginDaysController::DAYS_PLAYING_KEY, TextUtils::Number(days)},
        {"install_version", _installVersionHandler->GetInstallVersion()},
        {Tracking::LevelReaches::LevelReachController::LEVEL_REACH_KEY,
         TextUtils::Number(Tracking::LevelReaches::LevelReachController::LevelReach())},
        {Tracking::UserTypes::UserTypeController::USER_TYPE_KEY, _userTypeController.GetUserType()},
        {Tracking::InstallDate::InstallDateController::DAYS_SINCE_INSTALLS,
         TextUtils::Number(_installDateController.GetDaysSinceInstall())},
        {"sum_watched_rewarded_ads",
         TextUtils::Number(Tracking::RewardedAds::RewardedAdsController::WatchedRewardedAds())},
        {Tracking::RewardedAds::RewardedAdsController::AVG_WATCHED_REWARDED_ADS,
         TextUtils::Number(Tracking::RewardedAds::RewardedAdsController::AverageWatchedRewardedAds())},
        {LevelMetricsController::WIN_RATE, TextUtils::Number(metrics.GetWinRate())},
        {LevelMetricsController::AVG_SECONDS_PER_LEVEL, TextUtils::Number(metrics.GetAverageLevelDuration())},
        {LevelMetricsController::ITEM_USAGE_RATIO, TextUtils::Number(metrics.GetItemUsageRatio())},
        {LevelMetricsController::AVG_SESSION_LENGTH, TextUtils::Number(metrics.GetAverageSessionLength())},
        {LevelMetricsController::SESSIONS_PER_DAY, TextUtils::Number(sessionsPerDay)},
        {LevelMetricsController::TOTAL_IAP_VALUE, TextUtils::Number(LevelMetricsController::TotalIAP())},
    };
    for (const auto& [key, value] : properties) SetUserProperty(key, value);

    // Copied: a subscriber may unsubscribe while being told.
    auto subscribers = _onInitializedUserProperties;
    for (auto& [id, callback] : subscribers) {
        if (!callback) continue;
        // One handler's exception is logged here and does not keep the remaining handlers from
        // being called.
        try {
            callback();
        } catch (const std::exception& e) {
            ServiceLoggerList::LogFailure(
                std::string("Analytics: a user-properties handler failed: ") + e.what(),
                "AnalyticService.OnInitializedUserProperties");
        }
    }
    OnInitializeUserProperties();
}

void AnalyticService::StartSession() {
    LogCustomEvent(CustomParam("corvid_session_start"), true);
    _levelMetricsController->IncreaseSession(1);
}

void AnalyticService::SendServiceIds() {
    std::vector<AsyncTask<ExtraParam>> ids;
    _loggers->ForEach("GetInstallId", [&](IServiceLogger& logger) { ids.push_back(logger.GetInstallId()); });
    // A sender that threw has no identifier to give; without every id the event is not sent.
    bool complete = ids.size() == _loggers->Count();
    std::string userId = Tracking::UserId::UserIdController::UserId();
    std::weak_ptr<char> alive = _alive;
    // Each id writes its outcome here as it completes. The final step reads only these outcomes: holding
    // the id tasks themselves would tie them and the combined task into a cycle that an id which never
    // completes would keep alive for good.
    struct Outcome {
        bool failed = false;
        ExtraParam value;
        std::string error;
    };
    // Sized in full before the callbacks are attached, so each writes to its own fixed slot. The
    // ids then keep the order in which the senders were asked, whichever completes first.
    auto outcomes = std::make_shared<std::vector<Outcome>>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        ids[i].Then([outcomes, i](const AsyncTask<ExtraParam>& id) {
            Outcome& out = (*outcomes)[i];
            out.failed = id.Failed();
            if (out.failed)
                out.error = id.Error();
            else
                out.value = id.Result();
        });
    }
    // The callbacks that fill the outcomes are attached before this step, which relies on a task
    // running its callbacks in the order they were attached.
    WhenAll(ids).Then([this, alive, outcomes, complete, userId](const AsyncTask<>&) {
        if (alive.expired()) return;
        ExtraParams body;
        body.emplace_back("corvid_id", userId);
        for (const Outcome& id : *outcomes) {
            if (id.failed) {
                engine::Log::Warning("Analytics: \"appsflyer_info\" is not sent, an identifier is missing: " +
                                     id.error);
                // One failed id is enough to drop the whole event; a partial list is not sent.
                return;
            }
            body.push_back(id.value);
        }
        if (!complete) {
            engine::Log::Warning("Analytics: \"appsflyer_info\" is not sent, a sender gave no identifier");
            return;
        }
        LogCustomEvent(CustomParam("appsflyer_info", std::move(body)), false);
    });
}

void AnalyticService::LogProgressionEvent(const ProgressParam& param, const ExtraParams& extras) {
    // Only the main mode feeds the level metrics, so other modes do not shift the win rate; their
    // events are still forwarded below.
    if (param.GameMode == MAIN) {
        if (param.Status == StatusType::Start) _levelMetricsController->IncreaseStart(1);
        if (param.Status == StatusType::Win) _levelMetricsController->IncreaseWin(1);
        // The duration counts whatever the status is, so lost and abandoned levels add their time
        // too.
        _levelMetricsController->IncreaseLevelDuration(static_cast<float>(param.Duration));
    }
    // The counting above does not depend on this check, so metrics are up to date even while
    // events are still being cached.
    if (!_canExecute) {
        _cacheManager->Add(param, extras);
        return;
    }
    _loggers->ForEach("SubscribeProgress", [&](IServiceLogger& l) { l.SubscribeProgress(param, extras); });
}

void AnalyticService::LogAdsEvent(const AdsParam& param, const ExtraParams& extras) {
    // Both conditions are needed: a reward reported for another ad type is forwarded but not
    // counted.
    if (param.ActionType == AdsActionType::RewardReceived && param.AdsType == AdsType::Rewarded) {
        _rewardedAdsController.Increase(1);
        int days = _loginDaysController.GetDaysPLaying(GetCurrentDateUtc());
        // Set after the increase, so the average can take in the ad just watched.
        _rewardedAdsController.SetAverage(days);
    }
    if (!_canExecute) {
        _cacheManager->Add(param, extras);
        return;
    }
    _loggers->ForEach("SubscribeAds", [&](IServiceLogger& l) { l.SubscribeAds(param, extras); });
}

void AnalyticService::LogCustomEvent(const CustomParam& param, bool isLower) {
    if (!_canExecute) {
        // The flag is cached with the event, so the caller's choice is still known at the flush.
        _cacheManager->Add(param, isLower);
        return;
    }
    _loggers->ForEach("SubscribeCustom", [&](IServiceLogger& l) { l.SubscribeCustom(param, isLower); });
}

void AnalyticService::LogItemEvent(const ItemParam& param, const ExtraParams& extras) {
    // Earned items are forwarded but are not counted as use.
    if (param.FlowType == FlowType::Spend) _levelMetricsController->IncreaseItemUse(1);
    if (!_canExecute) {
        _cacheManager->Add(param, extras);
        return;
    }
    _loggers->ForEach("SubscribeItem", [&](IServiceLogger& l) { l.SubscribeItem(param, extras); });
}

// Forwards the purchase report and leaves the stored purchase total alone; that total grows
// through IncreaseUserIAPValue, which is a separate call.
void AnalyticService::LogIAPEvent(const IAPParam& param, const ExtraParams& extras) {
    if (!_canExecute) {
        _cacheManager->Add(param, extras);
        return;
    }
    _loggers->ForEach("SubscribeIAP", [&](IServiceLogger& l) { l.SubscribeIAP(param, extras); });
}

void AnalyticService::SetUserProperty(const std::string& key, const std::string& value) {
    if (!_canExecute) {
        _cacheManager->Add(key, value);
        return;
    }
    // Built once outside the lambda, so the senders are all handed the same pair.
    const std::pair<std::string, std::string> property(key, value);
    _loggers->ForEach("SubscribeUserProperties",
                      [&](IServiceLogger& l) { l.SubscribeUserProperties(property); });
}

void AnalyticService::SetUserId(const std::string& userId) {
    // An id given before start-up has ended is dropped rather than cached; SendUserProperties then
    // sends the one held by UserIdController.
    if (!_canExecute) return;
    _loggers->ForEach("SetUserId", [&](IServiceLogger& l) { l.SetUserId(userId); });
}

void AnalyticService::UpdateLevelReach(int next) {
    // When UpdateLevel answers false, no property is sent.
    if (!_levelReachController.UpdateLevel(next)) return;
    // The value is read back from the controller instead of using `next`, so the senders get what
    // is actually stored.
    SetUserProperty(Tracking::LevelReaches::LevelReachController::LEVEL_REACH_KEY,
                    TextUtils::Number(Tracking::LevelReaches::LevelReachController::LevelReach()));
}

void AnalyticService::IncreaseUserIAPValue(const std::string& currencyCode, float amount) {
    // Converted at the time of the call, so amounts in different currencies add up in one US
    // dollar total. Initialize does not wait for the rate download, so this can run before that
    // has finished.
    float usd = _currencyConverter->ConvertToUSD(currencyCode, amount);
    _levelMetricsController->IncreaseIAP(usd);
}

}  // namespace Corvid::Analytics::Runtime
