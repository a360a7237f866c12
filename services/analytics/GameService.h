#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace Pelican {
struct AdInfo;
}

namespace Corvid::Analytics::Runtime {
class AnalyticService;
class RemoteConfigService;
}  // namespace Corvid::Analytics::Runtime

// Owner of the analytics layer's start-up and of the remote configuration, with typed getters by key and
// default: every getter answers the coded default until both the hub has sent its user properties and the
// remote fetch is done, and on any error.
class GameService : public Singleton<GameService> {
public:
    static SingletonAttribute Attribute() { return {"GameService", true}; }
    static constexpr const char* kTypeName = "GameService";

    GameService();
    ~GameService() override;

    // Set when the hub reports its user properties ready; never cleared.
    bool FirebaseInitialized = false;
    // Set when the remote fetch has completed, whatever its result; never cleared.
    bool IsGetConfigDone = false;
    // The attribution service's settings (see AttributionSettings); never logged in full.
    std::string DevKey;
    std::string AppIDIOS;
    bool IsShowDebugAppsFlyer = false;

    Corvid::Analytics::Runtime::AnalyticService* AnalyticService() const { return _analyticService.get(); }
    Corvid::Analytics::Runtime::RemoteConfigService* RemoteConfigService() const {
        return _remoteConfigService.get();
    }
    std::shared_ptr<Corvid::Analytics::Runtime::AnalyticService> SharedAnalyticService() const {
        return _analyticService;
    }
    std::shared_ptr<Corvid::Analytics::Runtime::RemoteConfigService> SharedRemoteConfigService() const {
        return _remoteConfigService;
    }

    void Start() override;
    void OnDestroySingleton() override;

    // Builds the hub with its three senders and starts it; runs once, when the object first runs.
    void InitData();

    bool GetBoolValue(const std::string& keyValue, bool valueDefault) const;
    long GetLongValue(const std::string& keyValue, long valueDefault) const;
    double GetDoubleValue(const std::string& keyValue, double valueDefault) const;
    std::string GetStringValue(const std::string& keyValue, const std::string& valueDefault) const;

    // Sends "corvid_ad_cameback" for the advertisement that was on screen (location, type name and source
    // in lower case, platform "max"); false when the hub is not built yet.
    bool LogAdCameBack(const Pelican::AdInfo& info);

private:
    bool Ready() const;
    void OnUserPropertiesReady();
    void OnInitialized();
    void OnFetched(bool result);

    std::shared_ptr<Corvid::Analytics::Runtime::AnalyticService> _analyticService;
    std::shared_ptr<Corvid::Analytics::Runtime::RemoteConfigService> _remoteConfigService;
    bool initDataDone_ = false;
    int userPropertiesSubscription_ = 0;
    int tokenSubscription_ = 0;
    // Continuations that outlive the service check this and drop out.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
