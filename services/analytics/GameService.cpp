/*
 * Starts the analytics hub, then the remote configuration, and answers configuration reads once
 * both are ready. InitData builds the hub and starts it; its completion is posted to the engine's
 * dispatcher, where OnInitialized begins the fetch, and OnFetched then publishes the outcome.
 * Apart from that chain, the hub's user-properties signal sets FirebaseInitialized and reports a
 * stored ad return. Posted work tests alive_ first, so it does nothing once this object is gone.
 */
#include "services/analytics/GameService.h"

#include <exception>
#include <optional>

#include "core/data/AdInfo.h"
#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/Json.h"
#include "services/analytics/AttributionSettings.h"
#include "services/analytics/TaiChi2.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/DefaultService.h"
#include "services/analytics/runtime/RemoteConfigService.h"
#include "services/analytics/runtime/TextUtils.h"
#include "services/analytics/runtime/appsflyer/AppsFlyerService.h"
#include "services/analytics/runtime/firebase/FirebaseRemoteConfigService.h"
#include "services/analytics/runtime/firebase/FirebaseService.h"

namespace Runtime = Corvid::Analytics::Runtime;

namespace {

// The stored ad type is cast straight to the hub's AdsType, so the values of the two must keep the
// same meaning. Type and source are sent in lower case.
Runtime::CustomParam AdCameBackParam(const Pelican::AdInfo& info) {
    Runtime::ExtraParams body;
    body.emplace_back("location", info.location);
    body.emplace_back(
        "type", Runtime::TextUtils::ToLower(Runtime::EnumName(static_cast<Runtime::AdsType>(info.type))));
    body.emplace_back("source", Runtime::TextUtils::ToLower(info.source));
    body.emplace_back("platform", "max");
    return Runtime::CustomParam("corvid_ad_cameback", std::move(body));
}

}  // namespace

// Both settings are read at construction; a later change to the environment does not reach these
// fields.
GameService::GameService() : DevKey(AttributionSettings::DevKey()), AppIDIOS(AttributionSettings::AppId()) {}

GameService::~GameService() = default;

void GameService::Start() {
    if (isDestroy) return;
    InitData();
}

// An id of 0 means no subscription, and both ids are zeroed, so a second call does nothing. The
// user-properties handler holds a plain this pointer, which makes removing it here necessary
// before the object goes away.
void GameService::OnDestroySingleton() {
    if (tokenSubscription_ != 0) {
        if (engine::Engine* e = engine::Engine::Current())
            e->System<engine::PlatformServices>().analytics().UnsubscribeTokenReceived(tokenSubscription_);
        tokenSubscription_ = 0;
    }
    if (_analyticService && userPropertiesSubscription_ != 0)
        _analyticService->UnsubscribeInitializedUserProperties(userPropertiesSubscription_);
    userPropertiesSubscription_ = 0;
}

void GameService::InitData() {
    // A second run would build another hub and overwrite the subscription id of the first.
    if (initDataDone_) return;
    initDataDone_ = true;

    auto attribution =
        std::make_shared<Runtime::AppsFlyer::AppsFlyerService>(DevKey, AppIDIOS, IsShowDebugAppsFlyer);
    _analyticService = std::make_shared<Runtime::AnalyticService>(attribution);
    // Subscribed before Initialize, so a signal raised during the start-up is not missed.
    userPropertiesSubscription_ =
        _analyticService->SubscribeInitializedUserProperties([this] { OnUserPropertiesReady(); });
    _analyticService->AddService(std::make_shared<Runtime::DefaultService>())
        .AddService(std::make_shared<Corvid::Extensions::Firebase::FirebaseService>());
    engine::Log::Info("GameService: attribution key " + AttributionSettings::Masked(DevKey) + ", app id " +
                      AttributionSettings::Masked(AppIDIOS));

    // A weak copy does not keep the token alive, so it expires together with this object.
    std::weak_ptr<char> alive = alive_;
    try {
        _analyticService->Initialize().Then([this, alive](const Runtime::AsyncTask<>&) {
            // The liveness test sits inside the posted work because the object may go away between
            // posting and running.
            engine::Engine::Current()->dispatcher().Post([this, alive] {
                if (!alive.expired()) OnInitialized();
            });
        });
    } catch (const std::exception& e) {
        // Reached for exceptions thrown by the calls in the try block itself; the hub object stays
        // in place afterwards.
        engine::Log::Error(e.what());
        engine::Log::Error("GameService::InitData: the analytics start-up failed");
    }
}

void GameService::OnUserPropertiesReady() {
    // From here on the direct events in Analytics may go out, and one of the conditions of Ready
    // is met.
    FirebaseInitialized = true;
    if (std::optional<Pelican::AdInfo> info = Pelican::AdInfo::Take(engine().prefs())) LogAdCameBack(*info);
}

// Returns false when there is no hub yet, in which case nothing was logged.
bool GameService::LogAdCameBack(const Pelican::AdInfo& info) {
    if (!_analyticService) return false;
    _analyticService->LogCustomEvent(AdCameBackParam(info), true);
    return true;
}

void GameService::OnInitialized() {
    auto& platform = engine().System<engine::PlatformServices>();
    // Keeps a repeated call from subscribing twice and losing the first id, which
    // OnDestroySingleton needs.
    if (tokenSubscription_ == 0) {
        tokenSubscription_ = platform.analytics().SubscribeTokenReceived([](const std::string& token) {
            // The handler captures nothing and finds the engine anew for each token, so it does
            // not depend on this object's lifetime.
            if (engine::Engine* e = engine::Engine::Current())
                e->System<engine::PlatformServices>().attribution().UpdateServerUninstallToken(token);
        });
    }
    engine::Log::Info("OnInitialized");

    auto backend = std::make_shared<Corvid::Extensions::Firebase::FirebaseRemoteConfigService>(
        engine::TimeSpan{0}, std::nullopt);
    _remoteConfigService = std::make_shared<Runtime::RemoteConfigService>(backend);
    std::weak_ptr<char> alive = alive_;
    _remoteConfigService->Fetch().Then([this, alive](const Runtime::AsyncTask<bool>& fetch) {
        // Result is read only after a success, so a failed fetch counts as false. The plain bool
        // is copied into the posted work, which then needs nothing from the task.
        bool result = fetch.Succeeded() && fetch.Result();
        engine::Engine::Current()->dispatcher().Post([this, alive, result] {
            if (!alive.expired()) OnFetched(result);
        });
    });
}

void GameService::OnFetched(bool result) {
    // Set whatever the result and before the reads below, because Ready would otherwise make them
    // answer their defaults. Ready also needs FirebaseInitialized, so until that is set both reads
    // still give 0 and false.
    IsGetConfigDone = true;
    engine::Log::Info(std::string("Fetch result: ") + (result ? "True" : "False"));
    engine::Log::Info("longValue " + std::to_string(GetLongValue("test_long", 0)));
    bool showMax = GetBoolValue("config_show_max", false);
    // The flag is stored as 1 or 0. Without a player data store it goes straight to the prefs
    // under ShowMaxKey.
    if (Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance())
        store->SetShowMax(showMax ? 1 : 0);
    else
        engine().prefs().SetInt(Pelican::PlayerDataManager::ShowMaxKey, showMax ? 1 : 0);
    // Handed over only after the fetch has ended, so TaiChi2 does not receive the configuration
    // service while its first fetch is pending.
    TaiChi2::SetService(_analyticService, _remoteConfigService);
}

// The three conditions are met at different moments: the end of the fetch, the user-properties
// signal and the creation of the service in OnInitialized. Until all hold, the getters return the
// caller's default.
bool GameService::Ready() const {
    return IsGetConfigDone && FirebaseInitialized && _remoteConfigService;
}

// An exception from the service becomes a warning and the default, so callers need no handler of
// their own for a bad value. The other getters follow the same pattern.
bool GameService::GetBoolValue(const std::string& keyValue, bool valueDefault) const {
    if (!Ready()) return valueDefault;
    try {
        return _remoteConfigService->GetBoolValue(keyValue, valueDefault);
    } catch (const std::exception& e) {
        engine::Log::Warning("GameService: reading \"" + keyValue + "\" failed: " + e.what());
        return valueDefault;
    }
}

long GameService::GetLongValue(const std::string& keyValue, long valueDefault) const {
    if (!Ready()) return valueDefault;
    try {
        // The width of long depends on the platform: 32 bits on Windows, 64 on 64-bit Linux.
        // Remote values should fit the smaller one where both matter.
        return static_cast<long>(_remoteConfigService->GetLongValue(keyValue, valueDefault));
    } catch (const std::exception& e) {
        engine::Log::Warning("GameService: reading \"" + keyValue + "\" failed: " + e.what());
        return valueDefault;
    }
}

double GameService::GetDoubleValue(const std::string& keyValue, double valueDefault) const {
    if (!Ready()) return valueDefault;
    try {
        return _remoteConfigService->GetDoubleValue(keyValue, valueDefault);
    } catch (const std::exception& e) {
        engine::Log::Warning("GameService: reading \"" + keyValue + "\" failed: " + e.what());
        return valueDefault;
    }
}

std::string GameService::GetStringValue(const std::string& keyValue, const std::string& valueDefault) const {
    if (!Ready()) return valueDefault;
    try {
        // Whatever the service returns is passed on unchanged, even an empty text; this method
        // itself uses the default only when not ready or after an exception.
        return _remoteConfigService->GetStringValue(keyValue, valueDefault);
    } catch (const std::exception& e) {
        engine::Log::Warning("GameService: reading \"" + keyValue + "\" failed: " + e.what());
        return valueDefault;
    }
}
